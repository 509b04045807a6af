// Map 2: the Winter Cocoon. Vermin have taken a snowy valley, and their keeper is sealing its lord in, door by door.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_2 {

// Runs a race against closing doors. A pair of doors shuts as each of rounds 2 to 7 begins, one by
// the western spindle at 7,7 and one by the southeastern spindle at 13,9, while three separate
// feats each open a way to the tower at 10,7: ending a round on either spindle, or defeating the
// keeper at 9,1. The closings test only the round number and the spindles only the position, so
// the two sides meet just in the doors that both name. This label is shown with every closing and
// states its count, so a round that shut one door or three would need another.
constexpr const char* doorsClosed = "Closed 2 doors";

// The order of registration is not the order of play: the lights for 11,14 stand near the end but
// belong to the beginning of that round, while the opening talk, registered first, waits for its
// end. The talk also repeats numbers that the schedule below holds: six doors to a spindle, one of
// each six closing at a time, six rounds to get in. A change to the schedule has to be carried
// into those sentences, and into the keeper's boast of twelve doors.
void script(Story& story) {
  // The valley, and the spell that is closing over it.
  story.on(ROUND_END, ConditionPosition{11, 14}, {
      EventText{"The trail ends in Gongsun Zan’s valley. His famous white horses stand unfed in the drifts, and in the village below, every head turns toward you at the same moment."},
      player("That woman is barefoot in the snow, and smiling. What is the matter with these people?"),
      EventDialog{ROLE_SIMING, "Vermin, no bigger than a grain of rice. They go in at the ear, curl up behind the eyes, and do your wanting for you."},
      player("Hoods up, everyone, and tie them tight. Where is Gongsun Zan? He used to ride down raiders for stealing one sheep."),
      EventDialog{ROLE_SIMING, "In his tower, behind an iron door, having his letters hauled up on a rope. They took him first."},
      player("Grubs don’t plan a campaign. Somebody carried them here."),
      EventDialog{ROLE_SIMING, "They have a keeper, and he has seen us, for he has begun spinning a trap spell round the tower. It is slow magic, my lord, but it never stops to rest."},
      player("Then it’s a race, and I’d sooner run than stand about in this cold. Show me the course."),
      EventFocus{10, 7},
      EventText{"[fill=0Xffffff]Grey threads are winding round Gongsun Zan’s tower, fine as frost and hard as wire. This is the keeper’s spell, the [fill=0Xff0000]Winter Cocoon."},
      EventText{"It hangs from two spindles, one west of the tower and one to the southeast. Six doors lead to each spindle, and as every round begins, one of each six will close."},
      EventText{"End a round at either spindle, and the spell will break and let you through to the tower. Defeating the keeper will do the same; he lurks at the far north end of the valley."},
      EventText{"[fill=0Xff0000]Beware![fill=0Xffffff] You have [fill=0Xff0000]six rounds[fill=0Xffffff] to break in before the last doors shut on the spindles."},
      EventFocus{11, 13},
  });

  // Each round closes a door at either spindle, whatever the army has done, and even one that a spindle has opened.
  story.on(ROUND_BEGIN, ConditionRound{2}, {
      EventMessage{doorsClosed},
      EventCloseBlock{7, 8},
      EventCloseBlock{12, 9},
  });
  // The doors go round each spindle in a circle. From 7,7 the offsets are (0,1), (-1,0), (-1,-1),
  // (0,-1), (1,0) and (1,1) for rounds 2 to 7; the circle about 13,9 runs the same way but starts
  // one place ahead, at (-1,0). So in round 3 the doors are 7,7 plus (-1,0), which is 6,7, and
  // 13,9 plus (-1,-1), which is 12,8.
  story.on(ROUND_BEGIN, ConditionRound{3}, {
      EventMessage{doorsClosed},
      EventCloseBlock{6, 7},
      EventCloseBlock{12, 8},
  });
  // The southeastern spindle opens 13,8 and 12,8. Reached at the end of round 2, it opens both,
  // but 12,8 shuts again as round 3 begins and 13,8 as round 4 does. Reached at the end of round 4
  // or later, its doors are not closed again.
  story.on(ROUND_BEGIN, ConditionRound{4}, {
      EventMessage{doorsClosed},
      EventCloseBlock{6, 6},
      EventCloseBlock{13, 8},
  });
  // The western spindle opens 7,6 and 8,7, which close later than their southeastern counterparts.
  // If the army ends round 4 there, 7,6 shuts at once as round 5 begins, but 8,7, on the road east
  // to the tower, holds until round 6 begins.
  story.on(ROUND_BEGIN, ConditionRound{5}, {
      EventMessage{doorsClosed},
      EventCloseBlock{7, 6},
      EventCloseBlock{14, 9},
  });
  story.on(ROUND_BEGIN, ConditionRound{6}, {
      EventMessage{doorsClosed},
      EventCloseBlock{8, 7},
      EventCloseBlock{14, 10},
  });
  // The last pair, so round 6 is the last to begin with a door by either spindle still waiting to
  // be shut. There is no closing for round 8, and a door that a spindle opens from here on stays
  // open as far as this schedule goes.
  story.on(ROUND_BEGIN, ConditionRound{7}, {
      EventMessage{doorsClosed},
      EventCloseBlock{8, 8},
      EventCloseBlock{13, 10},
  });

  // The spindles. Either of them or the keeper may come first, and the army may take all three.
  story.on(ROUND_END, ConditionPosition{7, 7}, {
      EventText{"One axe stroke splits the western spindle. On this side the spell lies broken, and a road runs east through the fallen threads to the tower."},
      EventOpenBlock{7, 6},
      EventOpenBlock{8, 7},
      EventOpenBlock{9, 7},
  });
  // 13,8 and 12,8 are on the closing schedule, for rounds 4 and 3, while 11,7, next to the tower,
  // is not; 9,7 plays the same part in the west. An army that arrives at the end of round 5, by
  // 14,10 or 13,10, finds the first two shut already, and needs them opened here to go on
  // northwest.
  story.on(ROUND_END, ConditionPosition{13, 9}, {
      EventText{"You put a torch to the southeastern spindle. Fire races along every thread it spun, breaking the spell as it goes, and melts you a path northwest to the tower."},
      EventOpenBlock{13, 8},
      EventOpenBlock{12, 8},
      EventOpenBlock{11, 7},
  });

  // The short cut to the keeper.
  story.on(ROUND_BEGIN, ConditionPosition{5, 5}, {EventDeliver{9, 4}});

  // The keeper.
  story.on(ROUND_BEGIN, ConditionPosition{9, 1}, {
      EventDialog{ROLE_SHIFA, "You have seen my Cocoon, I trust? Twelve doors, and every one my own design. There is not another adept under Heaven who could have spun it."},
      player("It’s a lot of knitting for a man who hides at the far end of the valley."),
      EventDialog{ROLE_SIMING, "He hides because it is all he has. Last spring this great adept was a silkworm farmer, until something crawled out of his trays and told him he was a genius."},
      EventDialog{ROLE_SHIFA, "It recognised me! Nobody else ever had! Up, my darlings, up, and mind you leave the ears whole."},
  });
  // Neither spindle opens 10,6 and no round closes it, so this way into the tower stands outside
  // the race however late the keeper falls. The focus goes to the gate before it opens and then
  // returns to 9,1, where he fell.
  story.on(ROUND_END, elites({{9, 1}}), {
      EventDialog{ROLE_SHIFA, "My lovely brood, all trampled… Go to the tower, then. The lord of all vermin is awake by now, and he will wear you like a mitten."},
      EventDialog{ROLE_SIMING, "So he was only the nursemaid. See, the threads he held are sliding off his fingers."},
      player("Then we’ll call on the head of the family. Someone leave this fool a blanket."),
      EventFocus{10, 6},
      EventText{"With no hand to hold it, the keeper’s own strand of the spell snaps. The north gate of the tower sags open in a shower of ice."},
      EventOpenBlock{10, 6},
      EventFocus{9, 1},
  });

  // Lit from the start: the spindles, their doors, the keeper, the tower and a cell beyond either spindle.
  story.on(ROUND_BEGIN, ConditionPosition{11, 14}, {
      EventLightGrid{7, 7},
      EventLightGrid{13, 9},
      EventLightGrid{6, 6},
      EventLightGrid{6, 7},
      EventLightGrid{7, 8},
      EventLightGrid{8, 8},
      EventLightGrid{8, 7},
      EventLightGrid{7, 6},
      EventLightGrid{12, 8},
      EventLightGrid{12, 9},
      EventLightGrid{13, 10},
      EventLightGrid{14, 10},
      EventLightGrid{14, 9},
      EventLightGrid{13, 8},
      EventLightGrid{9, 1},
      EventLightGrid{10, 7},
      EventLightGrid{7, 5},
      EventLightGrid{13, 7},
  });

  // In the tower.
  story.on(ROUND_BEGIN, ConditionPosition{10, 7}, {
      EventDialog{ROLE_GONGSUNZAN, "Visitors, and so warm. We crawled a long way to find this body, from where the sky is torn in the southeast, and already it is getting crowded."},
      EventTrainDialog{"~~~", "General, we’ve come to get you out. Who is “we”? Siming, something just moved under his face.", true},
      EventDialog{ROLE_SIMING, "The lord of the vermin, and there is very little left of the lord of the valley. Kill it and every grub in the village dies too. Afterwards I want to see this torn sky."},
      EventTrainDialog{"~~~", "He held the frontier for twenty years, and he deserves a better end than this. Stand back, all of you. This one is mine.", true},
  });
}

}  // namespace warscript::instance2::map_2
