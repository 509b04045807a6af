// Map 19: the Winter Wind. Something colder than the weather is marching with the army of Wei.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_19 {

// Registers the story of map 19 on the Story it is given, each call tying a moment of the round
// and a condition to the events that follow. Two strands run through it. The fall of the elite at
// 8,6 opens the gate at 10,8, and the lever at 9,8 opens 10,2; apart from that, the fall of both
// brothers, at 5,5 and 15,9, opens 8,2, 9,3 and 10,3 around Deng Ai at 9,2. Neither strand's
// handlers test the other. In the coordinates x grows eastward and y southward, and the directions
// in the spoken text depend on it.
void script(Story& story) {
  // Home from Goguryeo, into the wrong season.
  story.on(ROUND_BEGIN, ConditionPosition{11, 14}, {
      EventLightGrid{15, 9},
      EventLightGrid{5, 5},
      EventLightGrid{9, 2},
      EventLightGrid{8, 2},
      EventLightGrid{9, 3},
      EventLightGrid{10, 3},
      EventLightGrid{10, 2},
      EventLightGrid{11, 2},
      EventLightGrid{12, 3},
  });
  story.on(ROUND_END, ConditionPosition{11, 14}, {
      EventText{"You bring the mirror home in the month of harvest, and a winter wind meets you at the border. The millet stands frozen in the ear, chiming like little bells."},
      EventText{"The road is full of people going the other way. They say that Wei’s army lights no fires and feels no cold, and that demons walk in its ranks and draw rations with the men."},
  });

  // The edge of the wind formation.
  story.on(ROUND_BEGIN, ConditionPosition{11, 12}, {
      EventDialog{ROLE_SIMING, "I do not trust this wind. It blows from the east and the west at once, and it turns when we turn. Somebody on either side is holding the end of it."},
      player("So we call on both, and hold the mirror up to whoever answers. I didn’t carry it over all those mountains to straighten my helmet in."),
  });
  // The warning above belongs to the beginning of the round at 11,12 and the gates to its end, so
  // the talk of a wind from both sides is heard before the ways open. 10,11 and 10,12 lie to the
  // west, toward Sima Zhao at 5,5, and 12,12 to the east, toward Sima Shi at 15,9.
  story.on(ROUND_END, ConditionPosition{11, 12}, {
      EventOpenBlock{10, 11},
      EventOpenBlock{10, 12},
      EventOpenBlock{12, 12},
  });

  // The brothers who hold the wind, and the general behind it.
  story.on(ROUND_BEGIN, ConditionPosition{5, 5}, {
      EventDialog{ROLE_SIMAZHAO, "Through that wind, and with all your fingers? How very able. Every man in the street knows what I mean to become, so you will understand that I cannot leave able people alive."},
  });
  // The brothers' cells appear three times: in the opening lights, in these speeches and in the
  // elites() list at the end. Moving a brother means changing all three.
  story.on(ROUND_BEGIN, ConditionPosition{15, 9}, {
      EventDialog{ROLE_SIMASHI, "You find this cold. I have been keeping the spell on a short rein, to spare the horses. Now you shall have the whole wind, and die with your eyes frozen open."},
  });
  story.on(ROUND_BEGIN, ConditionPosition{9, 2}, {
      EventDialog{ROLE_DENGAI, "I could not get through my own name without a stammer, until the regent’s new friends breathed on me. Hear me now! I am Deng Ai, I have demons at my back, and I could roll this army off a cliff in blankets and still win!"},
  });

  // The demons’ cave, and the ways in and out.
  story.on(ROUND_BEGIN, ConditionPosition{17, 12}, {EventDeliver{11, 10}});
  // Neither 14,10 nor the other two landing cells, 11,10 and 11,13, is an entrance itself, so one
  // delivery does not lead straight into another.
  story.on(ROUND_BEGIN, ConditionPosition{12, 10}, {EventDeliver{14, 10}});
  story.on(ROUND_END, ConditionPosition{16, 11}, {
      player("Snow on every rock, and none at the mouth of that cave. I’ve marched with Siming long enough to know the smell of demons for myself. Light the torches, we’re going in."),
  });
  story.on(ROUND_BEGIN, ConditionPosition{12, 5}, {EventDeliver{11, 13}});

  // Sentries in the dark.
  story.on(ROUND_END, ConditionPosition{11, 7}, {
      player("There are dark figures ahead, standing in a row. Miners, sheltering from the cold?"),
      EventDialog{ROLE_SIMING, "Look at them in the mirror, my lord. Miners have fewer elbows."},
      EventDialog{ROLE_SIMING, "Now, that is odd. They have smelt us, and not one has left its place. A demon will only pass up a meal when it has been set to guard something."},
      player("Anything they want kept from me, I want. Spears to the front, and attack before they think better of it!"),
  });
  // The captain stands at 8,6, one cell west of 9,6. This talk only points the way; the gate waits
  // for his fall, in the next handler.
  story.on(ROUND_END, ConditionPosition{9, 6}, {
      EventDialog{ROLE_SIMING, "More demons, just to the west, and these have a captain. They are keeping watches and giving passwords. The dragon is beaten, so who has been drilling them?"},
      player("And why lend them to Wei? We’ll go through that captain, and keep going until we meet somebody who knows."),
  });

  // The captain guards the lever that opens the chamber in the north.
  story.on(ROUND_END, elites({{8, 6}}), {
      EventFocus{10, 8},
      EventOpenBlock{10, 8},
      EventText{"The demon captain melts into a black puddle. To the southeast, a gate of ice cracks from top to bottom and falls open."},
  });
  // The handler further down opens 10,2 but focuses only on the lever, so without this line the
  // gate would open with no focus sent to it.
  story.on(ROUND_END, ConditionPosition{9, 8}, {EventFocus{10, 2}});
  // The chamber’s gate is lit already, and is lit again on purpose.
  story.on(ROUND_BEGIN, ConditionPosition{9, 8}, {EventLightGrid{10, 2}});
  // The condition is the place alone, with no test that the captain is dead; his fall matters to
  // the lever only through the gate it opens at 10,8, right beside 9,8. The brothers' fall does
  // not open 10,2, so this lever is the script's one way to do it.
  story.on(ROUND_END, ConditionPosition{9, 8}, {
      EventOpenBlock{10, 2},
      EventText{"The demons were guarding a lever, furred with frost. You haul on it, and far to the north the gate of a hidden chamber opens."},
      EventFocus{9, 8},
  });

  // Both brothers are down.
  story.on(ROUND_END, elites({{5, 5}, {15, 9}}), {
      EventFocus{9, 2},
      EventOpenBlock{8, 2},
      EventOpenBlock{9, 3},
      EventOpenBlock{10, 3},
      EventText{"The wind drops, and everywhere you hear dripping. In the north, the ice slides from the gates of Deng Ai’s camp and leaves them standing open."},
  });
}

}  // namespace warscript::instance2::map_19
