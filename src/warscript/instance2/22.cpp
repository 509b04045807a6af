// Map 22: the Yuan Banners. The party thinks it has escaped, and finds an open field with an army in it.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_22 {

constexpr const char* gateOpened = " The gate is opened! ";

void script(Story& story) {
  // Yuan Shang’s tent.
  story.on(ROUND_BEGIN, ConditionPosition{5, 6}, {EventLightGrid{11, 13}});

  // One-way paths across the field.
  story.on(ROUND_BEGIN, ConditionPosition{8, 8}, {EventDeliver{6, 3}});
  story.on(ROUND_BEGIN, ConditionPosition{8, 6}, {EventDeliver{13, 13}});
  story.on(ROUND_BEGIN, ConditionPosition{10, 3}, {EventDeliver{13, 13}});
  story.on(ROUND_BEGIN, ConditionPosition{10, 4}, {EventDeliver{10, 13}});
  story.on(ROUND_BEGIN, ConditionPosition{12, 4}, {EventDeliver{10, 13}});
  story.on(ROUND_BEGIN, ConditionPosition{14, 12}, {EventDeliver{10, 13}});

  // Three switches, three gates.
  story.on(ROUND_END, ConditionPosition{9, 10}, {
      EventFocus{10, 8},
      EventText{gateOpened},
      EventOpenBlock{10, 8},
      EventFocus{9, 10},
  });
  story.on(ROUND_END, ConditionPosition{12, 8}, {
      EventFocus{10, 7},
      EventText{gateOpened},
      EventOpenBlock{10, 7},
      EventFocus{12, 8},
  });
  story.on(ROUND_END, ConditionPosition{10, 6}, {
      EventFocus{14, 11},
      EventText{gateOpened},
      EventOpenBlock{14, 11},
      EventFocus{10, 6},
  });

  // Three elites are the bait for an earth spell, and a fourth works it.
  story.on(ROUND_END, elites({{7, 2}, {7, 3}, {8, 4}}), {
      EventGetBuff{BUFF_DIMINGCAN}.NeedRemove(),
      EventText{"As the last of the three falls, the ground softens and takes your soldiers by the ankles. “Earth.Disable” will cripple the army until you defeat the elite who is chanting just to the east."},
  });
  // The same three, listed in another order on purpose.
  story.on(ROUND_END, elites({{8, 4}, {7, 3}, {7, 2}}), {EventOpenBlock{8, 3}});
  story.on(ROUND_END, elites({{9, 3}}), {
      EventRemoveBuff{BUFF_DIMINGCAN},
      EventText{"The chant breaks off, and the ground lets go with a long, wet sigh. “Earth.Disable” is lifted."},
  });

  // The opening: out of the sand at last.
  story.on(ROUND_BEGIN, ConditionPosition{5, 6}, {
      EventDialog{ROLE_SIMING, "Grass, my lord, and an honest afternoon sun. I believe we are out. I should enjoy it more if there were not an army to the southeast."},
      player("Those are Yuan banners. I thought Guandu had finished that family. How many of them can be left?"),
      EventDialog{ROLE_SIMING, "Enough to fill a field, and all of them rested. Ours have come straight off Dong Zhuo’s spears, with the sand still in their bandages."},
      player("I didn’t bring them out of that place to lose them in a meadow. Shields up, slow march, and nobody treads where I haven’t trodden first."),
  });

  // The heir.
  story.on(ROUND_BEGIN, ConditionPosition{11, 13}, {
      EventDialog{ROLE_YUANSHANG, "Cao Cao’s dogs! You hounded my father to his grave, you set my brother at my throat, and now you come for me. May the crows of Ye have your eyes!"},
      EventDialog{ROLE_SIMING, "Yuan Shang, the favourite son, and enchanted to the roots of his hair. If his own mother walked in, he would see her in Cao Cao’s colours."},
      player("He’s hardly more than a boy, and he hasn’t slept in a year. Yuan Shang, listen, I’ve no quarrel with you! Is there no getting through to him?"),
      EventDialog{ROLE_SIMING, "None, for he hears Cao Cao too. You will have to fight him. And afterwards, my lord, look at your shadow: it has not moved since I praised the sun."},
  });
}

}  // namespace warscript::instance2::map_22
