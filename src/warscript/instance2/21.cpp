// Map 21: Into the Rift. A sandstorm sweeps the party in among Dong Zhuo’s army, which has not aged a day.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_21 {

// Takes the army from the storm at 13,13 northward through two walls. The opening lights the
// walls, along y 8 and y 6, and the way out at 10,3. The windlass at 15,11 opens one gate in each
// wall, at 10,8 and 9,6, and the fall of the elite at 10,13 opens a shortcut at 16,10. That
// shortcut is lit only then, as it is not on the opening list, while the windlass gates were lit
// with their walls. Where a cell has both speech and effect, as 15,11 and 5,7 do, the speech comes
// as the round begins and the effect as it ends.
void script(Story& story) {
  // The army’s two walls, and the way out beyond them.
  story.on(ROUND_BEGIN, ConditionPosition{13, 13}, {
      EventLightGrid{4, 6},
      EventLightGrid{5, 6},
      EventLightGrid{6, 6},
      EventLightGrid{7, 6},
      EventLightGrid{8, 6},
      EventLightGrid{9, 6},
      EventLightGrid{10, 6},
      EventLightGrid{11, 6},
      EventLightGrid{12, 6},
      EventLightGrid{13, 6},
      EventLightGrid{14, 6},
      EventLightGrid{6, 8},
      EventLightGrid{7, 8},
      EventLightGrid{8, 8},
      EventLightGrid{9, 8},
      EventLightGrid{10, 8},
      EventLightGrid{11, 8},
      EventLightGrid{12, 8},
      EventLightGrid{13, 8},
      EventLightGrid{14, 8},
      EventLightGrid{15, 8},
      EventLightGrid{10, 3},
  });

  // Whirlwinds.
  story.on(ROUND_BEGIN, ConditionPosition{10, 10}, {EventDeliver{8, 10}});
  // The four southern whirlwinds, here and at 10,10, 13,10 and 15,10, start at y 10 or more and
  // land at y 9 or 10, so none of them carries the army past the wall along y 8.
  story.on(ROUND_BEGIN, ConditionPosition{11, 13}, {EventDeliver{11, 9}});
  story.on(ROUND_BEGIN, ConditionPosition{13, 10}, {EventDeliver{15, 9}});
  // Shares its landing with the whirlwind at 11,13. From 11,9 the windlass gate at 10,8 is one
  // cell away on the diagonal, so being caught here can bring the army nearer to it.
  story.on(ROUND_BEGIN, ConditionPosition{15, 10}, {EventDeliver{11, 9}});
  // From here on the whirlwinds lie north of both walls, starting and landing at y 5 or less. This
  // one sits directly north of the gate at 9,6 and throws the army five columns west, so walking
  // straight out of the gate costs ground.
  story.on(ROUND_BEGIN, ConditionPosition{9, 5}, {EventDeliver{4, 5}});
  story.on(ROUND_BEGIN, ConditionPosition{5, 4}, {EventDeliver{6, 3}});
  // Undoes progress: 8,5 is next to the whirlwind at 9,5, and one step east from the landing can
  // send the army back to 4,5.
  story.on(ROUND_BEGIN, ConditionPosition{5, 2}, {EventDeliver{8, 5}});
  // The better of two neighbours. From the landing at 6,3, the cell just north is this one, which
  // goes far east to 10,1, while 5,2 beside it goes back to 8,5.
  story.on(ROUND_BEGIN, ConditionPosition{6, 2}, {EventDeliver{10, 1}});
  // Sets the army down two columns west of 10,3, the way out, on the same row.
  story.on(ROUND_BEGIN, ConditionPosition{11, 2}, {EventDeliver{8, 3}});

  // The shortcut. It is opened twice, on purpose.
  story.on(ROUND_END, elites({{10, 13}}), {
      EventOpenBlock{16, 10},
      EventFocus{16, 10},
      EventLightGrid{16, 10},
      EventText{"The captain crumbles to sand, and away to the northeast a whole dune does the same. A shortcut lies open."},
      EventOpenBlock{16, 10},
      EventFocus{10, 13},
  });

  // The windlass, which works a gate in each wall.
  story.on(ROUND_END, ConditionPosition{15, 11}, {
      EventFocus{10, 8},
      EventText{"You cut the rope of a great windlass. To the northwest two gates crash open, one behind the other."},
      EventOpenBlock{10, 8},
      EventOpenBlock{9, 6},
      EventFocus{15, 11},
  });

  // Between the walls, the monarch falters and rallies.
  story.on(ROUND_BEGIN, ConditionPosition{5, 7}, {
      player("I put a spear clean through one of them, Siming, and he handed it back. Eighteen lords once marched against this army, and I used to wonder why they stayed in camp and drank."),
      EventDialog{ROLE_SIMING, "They had homes behind them. Yours is on the far side of those spears, and every soldier you have is watching your face."},
      player("I’d better do something about my face, then. On your feet, all of you! We break out to the northeast, and the first one through can tell me what year it is."),
  });
  // The buff waits for the end of the round so that it follows the speech that earns it.
  // NeedRemove() also marks the two buffs in map 23 that a later event takes back, while the
  // lasting curses there go without it.
  story.on(ROUND_END, ConditionPosition{5, 7}, {EventGetBuff{BUFF_TIANMINGSHENG}.NeedRemove()});

  // The opening: the wait comes to an end.
  story.on(ROUND_BEGIN, ConditionPosition{13, 13}, {
      EventText{"Since it fled the regent’s hall, the Demon Phoenix has lain hidden, nursing its hurts, and for forty days the mirror has been cold. Today a single red feather drifts down on to the road. Behind it, the whole horizon is turning the colour of sand."},
  });

  // After the storm.
  story.on(ROUND_END, ConditionPosition{12, 11}, {
      player("Pah! I’ve swallowed half a desert. Call the roll, somebody, and tell me where the road went."),
      EventDialog{ROLE_SIMING, "The road is where we left it. Look at the sun, my lord. It was setting when the sandstorm struck, and now it is backing up the sky."},
      player("I’ve seen the years slip before, but only near the rift. How near are we?"),
      EventDialog{ROLE_SIMING, "We are in it. That storm was one beat of a wing. The phoenix is not yet well enough to fight us, so it has swept us into the crack like crumbs."},
      player("Well, demons have been climbing out of here since the night I untied the bag. How is it done?"),
      EventDialog{ROLE_SIMING, "I do not know. I told you to be patient, and the bird made better use of the time than we did. I am not used to apologising, so you must tell me if that was it."},
  });

  // Old banners.
  story.on(ROUND_BEGIN, ConditionPosition{15, 11}, {
      EventDialog{ROLE_SIMING, "I know those horsemen. That is Dong Zhuo’s army, just as it was on the day it burned Luoyang. They kept me writing for a month."},
      player("Dong Zhuo? They stuck a wick in his navel and he lit the market for three nights. His men should be greybeards or bones."),
      EventDialog{ROLE_SIMING, "Yet there they stand in their prime. Ten thousand of them in all this blowing sand, and not one has blinked. I doubt there is anything human inside that armour."},
      player("There wasn’t much the first time. At least now I needn’t be sorry for their mothers."),
  });
}

}  // namespace warscript::instance2::map_21
