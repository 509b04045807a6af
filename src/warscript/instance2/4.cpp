// Map 4: the False Emperor’s Palace. Yuan Shu is dead, hungry and still holding court.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_4 {

// Shared by the two guard-post handlers below. The cellar doors and the palace gate tell their
// news through dialogue or EventText instead.
constexpr const char* doorOpened = "The door is opened...";

// Lays out the palace as strands that run side by side: scenes tied to cells, false floors that
// move the army about, and doors that answer to a cell or to fallen elites. The strands meet
// through bare coordinates. A false floor's target may also be a scene's cell, and an elite's cell
// may appear in a scene, a light and a door rule, so moving one of these means changing every
// handler that names it.
void script(Story& story) {
  // The same cell, 4,5, has a second handler below for ROUND_END. The lights therefore come up as
  // the round begins, before the long entrance scene. Two of them, 9,2 and 9,4, mark the cells
  // where Yuan Shu and Ji Ling speak later on.
  story.on(ROUND_BEGIN, ConditionPosition{4, 5}, {
      EventLightGrid{9, 2},
      EventLightGrid{9, 4},
      EventLightGrid{12, 6},
      EventLightGrid{13, 7},
  });

  // The party enters the palace. Out of its hearing, the demon lord takes his leave.
  story.on(ROUND_END, ConditionPosition{4, 5}, {
      EventText{"At Shouchun, Yuan Shu called himself emperor and built a palace to prove it. Looters have had the gilding, the bells and the very hinges, yet tonight there is a green light in every window."},
      EventDialog{ROLE_SIMING, "We cleared the rift and still it gapes, and every cart of stolen souls has left its ruts at this door. Whoever gives the orders has been here."},
      player("It can’t be Yuan Shu. He died on a bare cot, calling for honey water, with nothing in the kitchen but chaff."),
      EventDialog{ROLE_SIMING, "He did, and he has yet to report to me. I smell him in there, and something far older beside him."},
      player("Then wipe your boots, everyone. We’re going to court."),
      EventFocus{9, 4},
      EventDialog{ROLE_MOLVBU, "There are mortals in the yard, and I have business at Xiapi. Keep the palace, little emperor. You may eat whatever comes into it."},
      EventDialog{ROLE_YUANSHU, "We graciously accept what was ours already. Living souls, at last! We are told that they taste of honey."},
      EventDialog{ROLE_YUANSHU, "Ji Ling! Stop gnawing that pillar and attend your sovereign."},
      EventDialog{ROLE_JILING, "Here, Majesty. Forgive me. I have been hungry ever since Zhang Fei’s spear went through me, and nothing seems to stay in."},
      EventDialog{ROLE_YUANSHU, "Then hold the palace gate, and you shall have the foot soldiers. The officers are to be sent up to us on a dish."},
      EventDialog{ROLE_MOLVBU, "Share them as you like. But if they walk out of here and trouble me, I shall remember that you are a soul yourself, and a plump one."},
      EventDialog{ROLE_YUANSHU, "He has gone, and without bowing. Nobody is to leave this palace alive, do you hear? We were not in the least alarmed."},
      EventDialog{ROLE_JILING, "Nobody, Majesty. I can smell them from here, and one of them has been running."},
      EventFocus{4, 5},
  });

  // Ji Ling at the palace gate.
  story.on(ROUND_BEGIN, ConditionPosition{9, 4}, {
      EventDialog{ROLE_JILING, "One more step. One more… there, just under the arch. Look up, supper!"},
      player("Shields overhead! I know that three-pointed blade, it’s Ji Ling’s. He never used to have so many teeth."),
      EventDialog{ROLE_SIMING, "He followed his master into the grave, and they made a demon of him for it. The loyalty is all that is left of the man."},
      EventDialog{ROLE_JILING, "And the arm. It stood thirty bouts against Guan Yu, and in those days it used to get tired."},
  });
  // No block opens with this gate.
  story.on(ROUND_END, elites({{9, 4}}), {
      EventText{"Ji Ling dies a second time, still facing outward from his post. His armour settles in an empty heap, and behind it the palace gate groans open."},
  });

  // Yuan Shu, whether or not his general still stands: from behind the throne, and face to face.
  story.on(ROUND_END, ConditionPosition{10, 1}, {
      EventDialog{ROLE_YUANSHU, "What are you doing behind the throne? There is a gate! Petitioners come in by the gate, on their knees!"},
      player("We took the servants’ way. It was quite clear, as they’ve all left."),
      EventDialog{ROLE_YUANSHU, "Then you shall replace them. We will draw out your souls one by one, and such as we cannot finish may sweep."},
  });
  // Nothing links this scene to the one at 10,1. Each has its own cell and its own moment,
  // ROUND_BEGIN here and ROUND_END there, so an army that comes in from behind and then moves
  // round to 9,2 can meet both.
  story.on(ROUND_BEGIN, ConditionPosition{9, 2}, {
      EventDialog{ROLE_YUANSHU, "One gate we gave Ji Ling to keep, and here you stand. Useless alive and useless dead! Must we do our own killing, while our patron takes his ease at Xiapi?"},
      EventDialog{ROLE_SIMING, "Xiapi. Remember that, my lord, and do not laugh at him. He has swallowed whole cartloads of soldiers, and he has the strength of every one."},
      player("He starved a province to fill his table, and he’s still eating. Lock shields and dig in your heels. This will be long work."),
  });

  // The palace’s false floors.
  story.on(ROUND_BEGIN, ConditionPosition{7, 8}, {EventDeliver{11, 12}});
  // Leads to 15,11, which differs by one in the second coordinate from the winch at 15,10. An army
  // that falls here skips the scene at 11,12 and lands close to the way out.
  story.on(ROUND_BEGIN, ConditionPosition{13, 12}, {EventDeliver{15, 11}});
  // This is the servants' way that the scene behind the throne speaks of. The army is moved to
  // 10,1 as the round begins, and if it is still there when the round ends, Yuan Shu's outburst
  // follows. Change the target and that scene loses this route to it.
  story.on(ROUND_BEGIN, ConditionPosition{15, 9}, {EventDeliver{10, 1}});
  // Shares its target with the floor at 7,8. Both drop the army on 11,12, where the cellar scene
  // plays at the end of the round.
  story.on(ROUND_BEGIN, ConditionPosition{14, 11}, {EventDeliver{11, 12}});
  // Shares its target with the floor at 13,12. It lies beside two cells lit at the start, 12,6 and
  // 13,7 by their coordinates, but is not lit itself.
  story.on(ROUND_BEGIN, ConditionPosition{13, 6}, {EventDeliver{15, 11}});

  // Trapped in the cellars.
  story.on(ROUND_END, ConditionPosition{11, 12}, {
      player("A moment ago there was a floor. Now there’s a cellar, two barred doors, and no sign of the way we came."),
      EventDialog{ROLE_SIMING, "There is none; it was built for guests who were not expected to leave. The draught comes from the east, so I suggest we follow it."},
  });
  // No other handler in this script opens 10,11 or 10,12, so the doors depend on the army ending a
  // round on this cell. The opening events come last in the list, after the talk that leads up to
  // them.
  story.on(ROUND_END, ConditionPosition{15, 10}, {
      EventDialog{ROLE_SIMING, "Here is a winch, and its chain runs west to those two cellar doors. That is our way back."},
      player("Heave, then! There, it turns as sweetly as a millwheel. Our luck is changing."),
      EventDialog{ROLE_SIMING, "Everything else in this palace has rusted solid, and somebody has oiled this. Go through those doors with your sword out."},
      EventOpenBlock{10, 11},
      EventOpenBlock{10, 12},
  });
  // Shuts just one of the two doors that the winch opened. After a stop at 15,10 and then one
  // here, 10,11 is closed and 10,12 is still open, which is why the line speaks of a single door.
  story.on(ROUND_END, ConditionPosition{10, 10}, {
      player("That door is swinging shut again behind us. Who touched it?"),
      EventDialog{ROLE_SIMING, "Nobody. It is weighted to close by itself, which is a great deal of trouble to take over an empty cellar."},
      player("So there’s something down here that the looters never found. I was going to leave, but now I’m interested."),
      EventCloseBlock{10, 11},
  });

  // The guard posts.
  story.on(ROUND_END, elites({{9, 8}, {10, 9}, {11, 10}}), {
      EventOpenBlock{10, 8},
      EventOpenBlock{11, 9},
      EventMessage{doorOpened},
  });
  // A separate pair from the three guards above, with no elite in common, so the two groups can be
  // cleared in either order. Both of these must fall: beating 11,7 alone opens nothing, and adding
  // 12,8 opens all three doors at once.
  story.on(ROUND_END, elites({{11, 7}, {12, 8}}), {
      EventOpenBlock{11, 6},
      EventOpenBlock{12, 7},
      EventOpenBlock{13, 8},
      EventMessage{doorOpened},
  });

  // The depot. Its warden is also one of the three guards above.
  story.on(ROUND_BEGIN, ConditionPosition{10, 9}, {
      EventDialog{ROLE_LINGPAI, "Halt, in the name of the Emperor of Zhong! Who goes there?"},
      EventTrainDialog{"Nobody", "Nobody. Just a few hundred rats, in boots.", true},
      EventDialog{ROLE_SIMING, "Masterly. While he thinks that over, look past him: sacks to the rafters, and arms for a legion. We have found their supply depot."},
      EventText{"Visors come down all along the wall. Picked soldiers guard these stores at three posts, and the inner doors will stay shut until all three have fallen."},
  });
  // Gives the warden his last words and opens no door. If he falls first, he speaks and the doors
  // at 10,8 and 11,9 still wait for 9,8 and 11,10. If he falls last, his death meets this
  // condition and the one for all three guards at the same round's end.
  story.on(ROUND_END, elites({{10, 9}}), {
      EventDialog{ROLE_LINGPAI, "I starved to death at this door and never touched a grain. Cut me down as often as you like… I will hold the depot."},
  });
}

}  // namespace warscript::instance2::map_4
