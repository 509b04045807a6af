// Map 12: the Long Flame Spear. Lady Zhurong’s price lies at the far end of a maze of caves.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_12 {

// Registers the scenes and teleports of a cave maze, from the bargain at its mouth on (10, 7) to
// the guardian on (15, 9) and his defeat. Everything is handed to the story object in one pass;
// after that a cell or the success condition decides what plays. Between the two ends the party
// jumps to (10, 3), (6, 4), (10, 10), (14, 12) or (14, 9), or is thrown back to the start. No
// landing is also a departure cell, so one jump cannot run straight into another.
constexpr const char* closer = "You’re closer to the target. ";

// Keeps no state of its own, so the link between a teleport, the hint on its landing and the scene
// beyond it is nothing but equal coordinates. Move a landing and its hint has to move too.
void script(Story& story) {
  // Lady Zhurong names her price.
  story.on(ROUND_BEGIN, ConditionPosition{10, 7}, {
      EventText{"Zhang Lu’s directions bring you south, over the fever river and into forest where the noon is green. A throwing knife thuds into your standard, a finger’s width above the bearer’s hand."},
      EventDialog{ROLE_ZHURONG, "That one missed because I told it to. I am Zhurong, the chieftain’s wife, and northern armies stop where I am standing."},
      player("We want none of your land, lady. We’re hunting the points of the Blood Formation: a dragon’s seal, black as a bruise, and people dying all around it."),
      EventDialog{ROLE_ZHURONG, "Something of that kind crossed my hills in the rains, and my hunters tracked it for nine days. I know just where it went. What will you give me?"},
      player("It means to swallow Heaven, earth and the underworld, your hills included. I had hoped that might bring the price down."),
      EventDialog{ROLE_ZHURONG, "It puts the price up, since you cannot go home without buying. I want the long flame spear, which my forefather the fire god left in the caves behind me."},
      player("You have five knives and an elephant. Why haven’t you fetched it yourself?"),
      EventDialog{ROLE_ZHURONG, "The caves are forbidden to all our tribes. The elders, in their wisdom, forgot to mention foreigners."},
      EventDialog{ROLE_ZHURONG, "Oh, and my husband went in regardless, to sulk over a war he lost. If you hear snoring, you are close."},
      player("One spear for one true answer, then. Keep our horses, and I shall count them when I come out."),
      EventText{"Warm air breathes from the cave mouth. Inside, the tunnels cheat: one step can fling you across the mountain, and seven of the turnings lead straight back to this spot."},
      EventText{"Lady Zhurong lights a coil of incense and sits down to watch it burn. Every wrong turning costs you rounds, and her offer will go out with the ember. Hurry."},
  });

  // The maze. Every teleport is one-way.
  story.on(ROUND_BEGIN, ConditionPosition{10, 6}, {EventDeliver{10, 3}});
  // The start has two kinds of exit: this one goes to (6, 4), while (10, 6) and (9, 7) go to (10,
  // 3). Neither is a dead end, because (6, 5) and (9, 2) both lead on to (10, 10).
  story.on(ROUND_BEGIN, ConditionPosition{11, 8}, {EventDeliver{6, 4}});
  story.on(ROUND_BEGIN, ConditionPosition{9, 7}, {EventDeliver{10, 3}});
  story.on(ROUND_BEGIN, ConditionPosition{8, 3}, {EventDeliver{6, 4}});
  story.on(ROUND_BEGIN, ConditionPosition{9, 2}, {EventDeliver{10, 10}});
  story.on(ROUND_BEGIN, ConditionPosition{10, 4}, {EventDeliver{6, 4}});
  // Of the three cells around (6, 4), this one returns to the start, (5, 3) crosses over to (10,
  // 3), and (6, 5) makes progress.
  story.on(ROUND_BEGIN, ConditionPosition{4, 4}, {EventDeliver{10, 7}});
  story.on(ROUND_BEGIN, ConditionPosition{5, 3}, {EventDeliver{10, 3}});
  story.on(ROUND_BEGIN, ConditionPosition{6, 5}, {EventDeliver{10, 10}});
  story.on(ROUND_BEGIN, ConditionPosition{8, 10}, {EventDeliver{10, 7}});
  story.on(ROUND_BEGIN, ConditionPosition{9, 9}, {EventDeliver{10, 7}});
  // The way on from (10, 10). Its neighbours (8, 10) and (9, 9) both lose the party all its
  // ground.
  story.on(ROUND_BEGIN, ConditionPosition{10, 11}, {EventDeliver{14, 12}});
  story.on(ROUND_BEGIN, ConditionPosition{12, 12}, {EventDeliver{6, 4}});
  story.on(ROUND_BEGIN, ConditionPosition{13, 11}, {EventDeliver{10, 7}});
  // Last useful jump. A full run is (10, 6) to (10, 3), (9, 2) to (10, 10), (10, 11) to (14, 12),
  // then this cell to (14, 9), one column short of the guardian.
  story.on(ROUND_BEGIN, ConditionPosition{14, 13}, {EventDeliver{14, 9}});
  story.on(ROUND_BEGIN, ConditionPosition{15, 10}, {EventDeliver{10, 7}});
  story.on(ROUND_BEGIN, ConditionPosition{13, 9}, {EventDeliver{10, 7}});
  // Seventh cell that returns to (10, 7), after (4, 4), (8, 10), (9, 9), (13, 11), (15, 10) and
  // (13, 9). The opening text promises seven such turnings, so changing a target here means
  // changing that line.
  story.on(ROUND_BEGIN, ConditionPosition{14, 8}, {EventDeliver{10, 7}});

  // Hints on the landing cells. The trailing blanks and the spelling “Spare” stay as they are.
  story.on(ROUND_BEGIN, ConditionPosition{10, 3}, {EventMessage{closer}});
  // Shares its wording with (10, 3), since both landings are one good jump away from (10, 10).
  story.on(ROUND_BEGIN, ConditionPosition{6, 4}, {EventMessage{closer}});
  story.on(ROUND_BEGIN, ConditionPosition{10, 10}, {EventMessage{"You can feel the power of the weapon. "}});
  // The strongest hint, on the last landing that has one; from (14, 9) the guardian’s own scene
  // takes over.
  story.on(ROUND_BEGIN, ConditionPosition{14, 12}, {EventMessage{"Long Flame Spare is in your sight. "}});

  // The guardian wakes.
  story.on(ROUND_BEGIN, ConditionPosition{15, 9}, {
      EventDialog{ROLE_MENGHUO, "Who… brings torches… where Meng Huo sleeps? The spear has made me its guardian. Go back, while you have legs to go on."},
      player("Your wife sent us for it. I’ve met her and now I’ve met you, and I’ll take my chances in here."),
      EventDialog{ROLE_MENGHUO, "Seven times the northerners caught me, and every time by a trick. There is no room for tricks in this cave. Touch the spear, and I bring the roof down on you."},
  });

  // He gives up the spear.
  story.on(ROUND_BEGIN, success, {
      EventDialog{ROLE_MENGHUO, "No pit… no net… You only hit me harder. That is all I ever asked of anyone. Take the spear, and I can go home."},
      player("He’s gone, like smoke through thatch, and the shaft is still warm from his hand. Wrap it in wet hides and bring it along. The lady owes us an answer."),
  });
}

}  // namespace warscript::instance2::map_12
