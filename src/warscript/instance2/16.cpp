// Map 16: the River Camps. The dragon is beaten and the rift is still open, so the party goes south to ask why.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_16 {

// Registers a country of river camps around a ring of sixteen lit cells, several of which are also
// gates. Progress runs from gate to gate: the picket on (7, 5) opens the western side, the scene
// on (11, 8) opens the southwest, and the two southern officers open the northeast, toward Lu Xun
// on (17, 11). Teleports across the river link the camps, and the northern camp and the supply
// yard have gates of their own. Most gates move at the end of a round, after the words that
// explain them.
void script(Story& story) {
  // The ring of camps is lit; the words of the opening are registered below.
  story.on(ROUND_BEGIN, ConditionPosition{5, 4}, {
      EventLightGrid{9, 8},
      EventLightGrid{10, 9},
      EventLightGrid{11, 10},
      EventLightGrid{12, 11},
      EventLightGrid{13, 12},
      EventLightGrid{13, 11},
      EventLightGrid{13, 10},
      EventLightGrid{13, 9},
      EventLightGrid{13, 8},
      EventLightGrid{12, 7},
      EventLightGrid{11, 6},
      EventLightGrid{10, 5},
      EventLightGrid{9, 4},
      EventLightGrid{9, 5},
      EventLightGrid{9, 6},
      EventLightGrid{9, 7},
  });

  // Three river crossings.
  story.on(ROUND_BEGIN, ConditionPosition{13, 13}, {EventDeliver{6, 7}});
  // Leads from the south bank into the northern camp, among its four posts on (8, 1), (9, 3), (11,
  // 3) and (10, 1). The cell is next to (11, 14), a gate that stays shut until both southern
  // officers are beaten.
  story.on(ROUND_BEGIN, ConditionPosition{12, 14}, {EventDeliver{8, 2}});
  // Brings the party from the northern camp into the middle of the ring. The landing (11, 8) is
  // also where the party gets lost, and that scene opens (10, 9), so arriving this way still
  // leaves a way out.
  story.on(ROUND_BEGIN, ConditionPosition{11, 2}, {EventDeliver{11, 8}});

  // The opening. Siming speaks before the monarch, whose line waits for the round’s end.
  story.on(ROUND_BEGIN, ConditionPosition{5, 4}, {
      EventText{"For forty nights after the dragon’s fall you watch for the rift to close. On the forty-first it still hangs over the rivers of Wu, and shapes are dropping from it like ripe fruit."},
  });
  // The round phase, not the place in the function, puts this line last. Registered for the
  // beginning of the round, it would stand between the narration and Siming and answer a question
  // he had not yet asked.
  story.on(ROUND_END, ConditionPosition{5, 4}, {
      player("And I had nearly learned to sleep late. Well, here’s our first trouble: pickets to the east, a stockade behind them, and somebody running for the gong."),
  });
  // Third handler for the beginning of the round on (5, 4), after the lights and the narration.
  // Siming takes up the shapes falling from the rift, so his words have to stay below the text
  // that describes them.
  story.on(ROUND_BEGIN, ConditionPosition{5, 4}, {
      EventDialog{ROLE_SIMING, "A tear in time should heal like any other, and demons with no master should scatter. These are gathering. You owe Heaven nothing now, my lord, so I can only ask you to come and find out why."},
  });

  // The picket before the stockade.
  story.on(ROUND_END, elites({{7, 5}}), {
      EventOpenBlock{9, 7},
      EventOpenBlock{9, 6},
      EventOpenBlock{9, 5},
  });

  // Lost among the channels.
  story.on(ROUND_BEGIN, ConditionPosition{11, 8}, {
      EventDialog{ROLE_SIMING, "I have been steering by a heron, my lord, and it has just flown off. Running water washes out a scent, and this country is nothing else. I am afraid we are lost."},
      player("Somebody isn’t. Every camp here covers two others, and there’s never a dry reed within bowshot. Whoever laid them out would notice a demon on his river."),
      EventDialog{ROLE_SIMING, "Lu Xun, who burned seven hundred li of Liu Bei’s camps in a night and has been careful with reeds ever since. We shall ask him. That gate to the southwest should lead into his lines."},
      EventFocus{10, 9},
  });
  // The scene on this cell ends with the view on (10, 9), and the gate rises there when the round
  // closes. That cell is one column west and one row south of (11, 8), which is the southwest gate
  // Siming speaks of.
  story.on(ROUND_END, ConditionPosition{11, 8}, {
      EventOpenBlock{10, 9},
      EventText{"Your soldiers lean on a dripping windlass, and the water gate rises, hung with weed."},
  });

  // The two officers of the southern camp.
  story.on(ROUND_BEGIN, ConditionPosition{8, 11}, {
      EventDialog{ROLE_ZHUHENG, "I know ten thousand men by sight, and their wives, and you are none of them! Nobody strolls through Zhu Huan’s camp. I’ll send you to the sea in separate baskets!"},
  });
  // The second officer has his own scene and cell, so the two challenges can be met in either
  // order. Both cells come back in the condition below, and moving an officer means changing both
  // places.
  story.on(ROUND_BEGIN, ConditionPosition{10, 12}, {
      EventDialog{ROLE_LUKANG, "Halt! My father said that nobody is to pass, and he made no exception for there being a great many of you. It is my first watch, and I mean to finish it."},
  });
  // Waits for both officers. The text counts two gates on the south bank, (11, 13) and (11, 14),
  // and one to the northeast, (13, 9), so it has to be kept in step with the three blocks. The
  // last of them is a cell of the lit ring, on its eastern side.
  story.on(ROUND_END, elites({{8, 11}, {10, 12}}), {
      EventOpenBlock{11, 13},
      EventOpenBlock{11, 14},
      EventOpenBlock{13, 9},
      EventText{"With both officers down, the sentries take to their boats. They leave the gates swinging, two on the south bank and one to the northeast."},
  });

  // The northern camp.
  story.on(ROUND_END, elites({{8, 1}, {9, 3}, {11, 3}, {10, 1}}), {
      EventOpenBlock{7, 2},
      EventText{"As the fourth post falls, a strange noise comes through the mist from the west: a gulp, a long wet creak, and then every frog falling silent."},
  });

  // The supply yard, and the switch that opens it.
  story.on(ROUND_BEGIN, ConditionPosition{11, 5}, {
      EventDialog{ROLE_DINGFENG, "Four thousand and six sacks last night, four thousand and five this morning, and here you are with a magic bag. Old Ding Feng can add. Thieves in the yard!"},
  });
  // Shows the yard gate at (10, 5) and tells of it while the gate is still shut; the block itself
  // goes in the next handler. Ding Feng’s cell (11, 5) is right behind it.
  story.on(ROUND_BEGIN, ConditionPosition{5, 2}, {
      EventFocus{10, 5},
      EventText{"You cut a mooring rope, and a barge full of stones drifts off with the current, hauling on a chain. To the southeast, the gate of the supply yard grinds open."},
  });
  // Opens the gate first and turns the view back to the switch second. In the reverse order the
  // player would already be looking at (5, 2) when the gate, five columns to the east, gave way.
  story.on(ROUND_END, ConditionPosition{5, 2}, {
      EventOpenBlock{10, 5},
      EventFocus{5, 2},
  });

  // Lu Xun draws the wrong conclusion.
  story.on(ROUND_BEGIN, ConditionPosition{17, 11}, {
      EventDialog{ROLE_LUXUN, "One moment, while I mark my place. There. You have come through my camps rather well; may I ask how long you have been in the service of Wei?"},
      player("Never for a day. We’re following demons, and we came to ask whether you had seen any."),
      EventDialog{ROLE_LUXUN, "Yet you marched from Luoyang, where you spent an evening with Sima Yi and left him alive. And now you break my gates in order to ask a question."},
      player("When you put it in that order, I’d arrest me too. It happens to be true."),
      EventDialog{ROLE_LUXUN, "I once wrote Guan Yu the humblest letters, and they sounded true as well. Forgive me. Archers, the wind is with us."},
  });

  // He sends the party to Zhuge Liang.
  story.on(ROUND_END, success, {
      EventDialog{ROLE_LUXUN, "You had my boats at your mercy, and your men put out the fire. Wei does not train its officers to such habits. I have misread you from the first line, and I am ashamed."},
      player("We dented a good many of your people, so call it even. Now, about those demons."),
      EventDialog{ROLE_LUXUN, "My watchmen count them every night. They pass over in good order, as troops do when they are sent for, and come down looking like anybody. Who sends for them is beyond my learning."},
      player("If it’s beyond yours, whose is left?"),
      EventDialog{ROLE_LUXUN, "Zhuge Liang, the chancellor of Shu, once held my whole army with some heaps of stones, and he was not even there. He is camped on the Wuzhang Plains. Go soon; his star has begun to flicker."},
      player("We’ve met, and he didn’t believe a word I said either. We march tonight. Tell your boy that he stood his watch well."),
  });
}

}  // namespace warscript::instance2::map_16
