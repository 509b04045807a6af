// Map 0: the Black Gale. Zhang Jiao is dead, and his spirit has not stopped preaching.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_0 {

void script(Story& story) {
  // Siming brings the monarch to the foot of the hills.
  story.on(ROUND_END, ConditionPosition{10, 11}, {
      EventText{"Zhang Jiao, master of the Yellow Turbans, has been a month in his grave. Yet the wells of Guangzong run bitter, and every night his voice comes down from the hills."},
      EventDialog{ROLE_SIMING, "I struck his name from the ledger myself, and still he goes on killing. Will you stop him for me, Lord " + story.MONARCH_NAME + "?"},
      player("I beat him once when he had a body. Show me the road, Siming."),
  });

  // The raid from the back hill.
  story.on(ROUND_END, ConditionPosition{10, 5}, {
      EventDialog{ROLE_ZHANGJIAO, "Behind me? There is no path on that hill! Turn, you fools, turn!", true},
      EventText{"Your soldiers pour down the slope into an unguarded camp. The army gains the aura “Inspiration”."},
      EventGetBuff{BUFF_SHIXUESHU}.NeedRemove(),
  });

  story.on(ROUND_BEGIN, ConditionPosition{10, 11}, {EventLightGrid{10, 6}});

  // The altar falls; the rest of this scene is registered below.
  story.on(ROUND_END, elites({{7, 4}}), {
      EventText{"The altar’s keeper falls among his banners. Down at the pass the gale falters, sighs and lies still."},
  });

  // At the pass, the sorcerer raises the wind.
  story.on(ROUND_BEGIN, ConditionPosition{10, 8}, {
      EventLightGrid{7, 4},
      EventLightGrid{10, 7},
      EventFocus{10, 6},
      EventDialog{ROLE_ZHANGJIAO, "The Blue Heaven is dead, little lord, and I am not. Wind, rise!", true},
      EventFocus{10, 8},
      EventText{"A black gale seals the road. It blows from an altar to the northwest, and will blow for as long as the altar’s keeper stands."},
  });

  story.on(ROUND_END, elites({{7, 4}}), {
      EventOpenBlock{10, 7},
      EventDialog{ROLE_ZHANGJIAO, "My wind! Who dares lay hands on the altar of the Yellow Heaven?", true},
  });

  // Two ways on.
  story.on(ROUND_END, ConditionPosition{7, 4}, {
      EventText{"[fill=0Xffffff]With the wind gone, you can take the pass and meet Zhang Jiao face to face. Or climb the back hill, where his treasure lies, and fall on him in a [fill=0Xff0000]raid[fill=0Xffffff].", true},
  });
}

}  // namespace warscript::instance2::map_0
