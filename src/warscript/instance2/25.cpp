// Map 25: the Beacons. On an empty battlefield the monarch sees home among the fires, and walks on.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_25 {

// The gate notices end in two ways, on purpose.
constexpr const char* gateOpenedLoud = " The gate is opened! ";
constexpr const char* gateOpenedQuiet = " The gate is opened. ";

void script(Story& story) {
  // The beacons.
  story.on(ROUND_BEGIN, ConditionPosition{14, 12}, {
      EventLightGrid{11, 13},
      EventLightGrid{10, 2},
      EventLightGrid{15, 11},
      EventLightGrid{16, 12},
      EventLightGrid{5, 3},
  });

  // Paths through the smoke.
  story.on(ROUND_BEGIN, ConditionPosition{12, 14}, {EventDeliver{9, 7}});
  story.on(ROUND_BEGIN, ConditionPosition{9, 1}, {EventDeliver{9, 7}});
  story.on(ROUND_BEGIN, ConditionPosition{10, 4}, {EventDeliver{13, 7}});
  story.on(ROUND_BEGIN, ConditionPosition{12, 6}, {EventDeliver{8, 2}});
  story.on(ROUND_BEGIN, ConditionPosition{7, 1}, {EventDeliver{16, 9}});
  // This teleport is doubled, on purpose.
  story.on(ROUND_BEGIN, ConditionPosition{15, 8}, {
      EventDeliver{15, 10},
      EventDeliver{15, 10},
  });
  story.on(ROUND_BEGIN, ConditionPosition{14, 8}, {EventDeliver{14, 6}});
  story.on(ROUND_BEGIN, ConditionPosition{17, 12}, {EventDeliver{10, 5}});
  story.on(ROUND_BEGIN, ConditionPosition{16, 10}, {EventDeliver{14, 6}});

  // Two elites keep the fragment’s gate. It opens at once, and is lit only when the next round begins.
  story.on(ROUND_END, elites({{11, 13}, {10, 2}}), {EventFocus{6, 4}});
  story.on(ROUND_BEGIN, elites({{11, 13}, {10, 2}}), {EventLightGrid{6, 4}});
  story.on(ROUND_END, elites({{11, 13}, {10, 2}}), {
      EventOpenBlock{6, 4},
      EventText{gateOpenedLoud},
  });

  // Two lone gatekeepers.
  story.on(ROUND_END, elites({{10, 8}}), {
      EventText{gateOpenedLoud},
      EventOpenBlock{10, 7},
  });
  story.on(ROUND_END, elites({{8, 6}}), {
      EventText{gateOpenedLoud},
      EventOpenBlock{7, 6},
  });

  // Two lines of three.
  story.on(ROUND_END, elites({{8, 4}, {10, 6}, {12, 8}}), {
      EventFocus{10, 5},
      EventText{gateOpenedQuiet},
      EventOpenBlock{10, 5},
  });
  story.on(ROUND_END, elites({{7, 7}, {9, 9}, {11, 11}}), {
      EventFocus{9, 10},
      EventText{gateOpenedQuiet},
      EventOpenBlock{9, 10},
  });

  // The switch.
  story.on(ROUND_END, ConditionPosition{4, 4}, {
      EventFocus{7, 9},
      EventOpenBlock{7, 9},
      EventText{gateOpenedQuiet},
  });

  // The last words of the story. They follow the illusion, which is registered below.
  story.on(ROUND_END, ConditionPosition{5, 7}, {
      EventGetBuff{BUFF_TIANMINGKUANG}.NeedRemove(),
      EventText{"The peach trees thin to smoke, and the army, a little mad with hope, gains the aura “Heaven.Maniac”. Far back in the column, someone starts to sing. You go on between the beacons, and Siming falls into step beside you."},
  });

  // The opening: fires, and nobody to tend them.
  story.on(ROUND_BEGIN, ConditionPosition{14, 12}, {
      player("Tadun’s spark is hardly out, and the mirror has found another fragment, away to the northwest. But look at those hills, Siming. A beacon burning on every one, and not a soul in sight."),
      EventDialog{ROLE_SIMING, "There was a war here, and somebody lit them to call for help. The rift has worn away the war, and the somebody, and left the calling."},
      player("Then we’re the help. We may be a hundred years late, but I never could ride past a beacon."),
  });

  // The illusion.
  story.on(ROUND_BEGIN, ConditionPosition{5, 7}, {
      player("Siming, look, between the fires! Peach trees, and a village lighting its lamps, and it’s evening there, and raining. That’s the road where I was given the bag, only nobody has burnt it."),
      EventDialog{ROLE_SIMING, "It is an illusion. The rain falls and nothing is wet. I saw that at once, and I find I have let you look for rather a long time."},
      player("I’m glad you did. The bird had to copy it from somewhere, so there’s a year with that evening in it, and I mean to march until we reach it. You have the ledger, Siming: do we get there?"),
      EventDialog{ROLE_SIMING, "Heaven sent me to watch you, and on any night since I might have turned to your last page. I never have, my lord. I would rather walk there with you."},
  });
}

}  // namespace warscript::instance2::map_25
