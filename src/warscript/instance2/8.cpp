// Map 8: the Eve of Red Cliffs. Someone in the allied camps bears the dragon’s seal, and Zhuge Liang guards the track.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_8 {

/// Each of the three sworn brothers greets the army with the same words.
constexpr const char* brothersGreeting = "We three swore in a peach garden to share all things, and a good opponent is one of them. I have been looking forward to my turn.";

// Registers the scenes and plays none of them itself, so the order of play comes from the map. The
// opening at {10, 13} lights {9, 1} and lays on BUFF_DAIBINGZHOU; beating {5, 4} takes it off and
// opens the roads; the brothers’ bout opens the way on from their camp; {9, 1} ends the story. The
// buff given in the opening and the one removed at {5, 4} must stay the same constant, or the
// curse outlasts Zhuge Liang.
void script(Story& story) {
  // The army strays among Zhuge Liang’s stones.
  story.on(ROUND_BEGIN, ConditionPosition{10, 13}, {
      EventLightGrid{9, 1},
      EventText{"Across the Yangtze, Cao Cao’s ships lie chained from bend to bend. On this bank, under the Red Cliffs, one narrow track threads the camps of Liu Bei and Sun Quan."},
      EventDialog{ROLE_SIMING, "A hundred thousand will die here when the wind turns, and someone has come early to the table. The dragon’s seal is at the north end of this track."},
      player("Then why aren’t we getting any nearer? That’s the third time we’ve passed that heap of stones, and I’d swear it has moved."),
      EventDialog{ROLE_SIMING, "It has. We are in another of Zhuge Liang’s formations, and he has been practising since Xiangyang."},
      EventText{"Mist rises between the cairns, and every boulder seems to hide a regiment. Far to the northwest a feather fan is waving; the track will stay shut until its owner is beaten."},
      EventText{"Worn out with charging at rocks, your soldiers lose heart and nod over their spears. The army is now subject to “Coma”."},
      EventGetBuff{BUFF_DAIBINGZHOU}.NeedRemove(),
  });

  // Zhuge Liang is no easier to convince than before.
  story.on(ROUND_BEGIN, ConditionPosition{5, 4}, {
      EventDialog{ROLE_LIANG, "Why, it is the bamboo merchant. What are you selling today?"},
      player("A warning, and it’s free. The thing that got into Liu Biao had a master, and someone in these camps is wearing its seal."),
      EventDialog{ROLE_LIANG, "So I am to let a strange army search my ally’s tents on the eve of battle. This week Cao Cao has sent us two false deserters and an old schoolfriend, but you are much the most inventive."},
      player("You saw the floor of that hall in Xiangyang! Do you think I carried the river in with me?"),
      EventDialog{ROLE_LIANG, "I saw a sick man and a wet floor. I argued down every scholar in the south to make this alliance, and I cannot stake it on a puddle. Archers, if you please."},
      player("The cleverest man alive, and the only way into his head is to knock. Shields up!"),
  });
  // The notice calls the curse “Indolence”; the one removed is the “Coma” of the opening.
  story.on(ROUND_END, elites({{5, 4}}), {
      EventDialog{ROLE_LIANG, "You had me at sword’s point, and stopped to pick up my fan. No agent of Cao Cao’s would have done that. Pass, and please be finished before the wind turns southeast."},
      player("Southeast, in midwinter? And you call my stories unlikely."),
      EventText{"The cairns are only stones again, and the roads lie open north to Sun Quan and east to Liu Bei. Your soldiers shake off “Indolence”, and the army gains the aura “Solid Shield”."},
      EventRemoveBuff{BUFF_DAIBINGZHOU},
      EventGetBuff{BUFF_DUNYUSHU}.NeedRemove(),
      EventOpenBlock{13, 9},
      EventOpenBlock{13, 10},
      EventOpenBlock{14, 11},
      EventOpenBlock{12, 6},
      EventOpenBlock{9, 4},
  });

  // A friendly bout in Liu Bei’s camp.
  story.on(ROUND_BEGIN, ConditionPosition{13, 9}, {EventDialog{ROLE_LIUBEI, brothersGreeting}});
  // The condition is the square the army stands on, not the one where the brother fights: {13, 10}
  // lies just west of the elite at {14, 10}. Zhuge Liang’s defeat opens it.
  story.on(ROUND_BEGIN, ConditionPosition{13, 10}, {EventDialog{ROLE_GUANYU, brothersGreeting}});
  // Zhang Fei stands one column further east, with {14, 11} in front of the elite at {15, 11}. If
  // an elite moves, its greeting square, its entry in the list below and the block behind it must
  // move too.
  story.on(ROUND_BEGIN, ConditionPosition{14, 11}, {EventDialog{ROLE_ZHANGFEI, brothersGreeting}});
  // Liu Bei can be met from a second side, so his greeting is registered twice. Unlike {13, 9},
  // this square is not among the blocks opened at {5, 4}.
  story.on(ROUND_BEGIN, ConditionPosition{13, 8}, {EventDialog{ROLE_LIUBEI, brothersGreeting}});
  // One condition names all three elites, so the aura is given once for the whole bout and not
  // once for each brother. The blocks opened are the squares just beyond them: {14, 9} leads to
  // {15, 9}, {14, 10} to {15, 10}, and {15, 11} to {16, 11}, which borders the teleport at {17,
  // 11}.
  story.on(ROUND_END, elites({{14, 9}, {14, 10}, {15, 11}}), {
      EventDialog{ROLE_LIUBEI, "Lü Bu himself could not put all three of us on the ground. When your errand is done, will you join us and help to mend the Han? I am prepared to ask three times."},
      // The notice spells the aura in lower case.
      EventText{"You promise to think of it. Zhang Fei, spitting out grass, shows your spearmen the thrust that nearly had you, and the army gains the aura “natural stab”."},
      EventGetBuff{BUFF_YUBINGSHU}.NeedRemove(),
      EventOpenBlock{15, 9},
      EventOpenBlock{15, 10},
      EventOpenBlock{16, 11},
  });

  // One teleport among the stones, and two back to the track.
  story.on(ROUND_BEGIN, ConditionPosition{6, 3}, {EventDeliver{6, 5}});
  // {4, 4} is one step west of Zhuge Liang, and {9, 5} lies right below {9, 4}, a block that his
  // defeat opens. Until he is beaten, that step north from the landing square stays shut.
  story.on(ROUND_BEGIN, ConditionPosition{4, 4}, {EventDeliver{9, 5}});
  // The way out of Liu Bei’s camp, next to {16, 11}, which opens once the bout is won. It shares
  // its landing square with the teleport above, so from either side the army goes on by {9, 4}
  // towards {9, 1}.
  story.on(ROUND_BEGIN, ConditionPosition{17, 11}, {EventDeliver{9, 5}});

  // The bearer of the seal.
  story.on(ROUND_BEGIN, ConditionPosition{9, 1}, {
      player("There, on his neck, under the purple beard: the same black coils. Siming, it’s Sun Quan himself!"),
      EventDialog{ROLE_SUNQUAN, "I sliced one corner off a table, and not a sssoul has dared to speak of peace since. Such a simple thing, to start a war. Have you come to spoil my supper?"},
      EventDialog{ROLE_SIMING, "I smell scales, and the seal is far darker than the water demon’s. Stay close to me, my lord. This may be the dragon itself."},
      player("A king to wear and two armies to eat: it’s just where I’d look for it. We could end the whole business tonight."),
      EventDialog{ROLE_SUNQUAN, "The dragon? Yesss… yes, that is who I am. Kneel, and be swallowed!"},
  });
  // Uses the same square as the scene before it: that one is heard at the start of the round, with
  // Sun Quan still taken for the dragon, and this one waits for his defeat to unmask him. It is
  // all talk, and changes no aura or block.
  story.on(ROUND_END, elites({{9, 1}}), {
      EventDialog{ROLE_SUNQUAN, "Ssstop! The master promised me horns, if I kept its seal warm. I was to have legs…"},
      player("Something just fell out of Sun Quan’s sleeve. Is that it? I’ve found bigger in my boots."),
      EventDialog{ROLE_SIMING, "A river serpent, five hundred years old and putting on airs. I took the seal’s strength for the wearer’s. You may mention that once."},
      player("I’ll save it for a special day. The seal’s fading, at least, so whoever dies here will die free of it. Where next?"),
      EventDialog{ROLE_SIMING, "The elders of the forbidden realm watch such things for me, and they say the next point lies west. When I asked how far, they said “very”."},
      player("West it is. And briskly, because the banners have just swung round and I can smell fish oil on those boats."),
  });
}

}  // namespace warscript::instance2::map_8
