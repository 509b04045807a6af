// Map 17: the Wuzhang Plains. Zhuge Liang is dying behind his last formation, and has one more plan to give away.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_17 {

// Fills the given story with the handlers of one map, each tying the beginning or end of a round,
// and one or two conditions, to a list of events. The handlers share no variables: what carries
// progress from one to the next is the gates they open. The talk at (5, 2) opens four gates round
// the messenger’s post, the talk at (14, 13) opens (14, 7), and the switch at (6, 5) and the key
// at (4, 4) open the northern gates and the arsenal. Only the arsenal hint asks about a gate’s
// state. The closing talk hangs on success instead of a cell.
void script(Story& story) {
  // The camp is lit; the words of the opening are registered below.
  story.on(ROUND_BEGIN, ConditionPosition{11, 13}, {
      EventLightGrid{10, 10},
      EventLightGrid{9, 10},
      EventLightGrid{9, 9},
      EventLightGrid{10, 9},
      EventLightGrid{8, 9},
      EventLightGrid{8, 8},
      EventLightGrid{9, 8},
      EventLightGrid{7, 7},
      EventLightGrid{6, 6},
      EventLightGrid{5, 6},
      EventLightGrid{6, 5},
      EventLightGrid{5, 5},
      EventLightGrid{4, 5},
      EventLightGrid{4, 4},
      EventLightGrid{5, 4},
      EventLightGrid{14, 13},
      EventLightGrid{5, 2},
      EventLightGrid{10, 2},
      EventLightGrid{17, 12},
      EventLightGrid{17, 11},
      EventLightGrid{15, 8},
  });

  // Into the formation, and out of it.
  story.on(ROUND_BEGIN, ConditionPosition{8, 11}, {EventDeliver{10, 10}});
  // Sends whoever stands on (5, 7), beside the inner formation, back to (12, 14), one off in each
  // coordinate from the opening cell (11, 13). Neither this target nor (10, 10), where the other
  // delivery lands, is the condition of a handler in this script, so arriving sets off nothing
  // further. Keep that in mind when moving a target: landing on (9, 10), for instance, would put
  // the player on a debuff cell.
  story.on(ROUND_BEGIN, ConditionPosition{5, 7}, {EventDeliver{12, 14}});

  // Siming knows how little time there is.
  story.on(ROUND_BEGIN, ConditionPosition{11, 13}, {
      EventDialog{ROLE_SIMING, "The Wuzhang Plains, and the autumn wind already blowing. Zhuge Liang’s tent is due north, my lord. I know the day on which he leaves it, and we have none to waste."},
      player("Then we take the shortest road. Tell me those heaps of stones in the way aren’t the kind that Lu Xun met."),
      EventDialog{ROLE_SIMING, "The very same: the Eightfold Formation, which keeps time with its maker’s pulse. Choose each step with care: where it beats true it will bless us, and where it stumbles we shall share the sickness."},
  });

  // The old general between the two halves of the formation.
  story.on(ROUND_BEGIN, ConditionPosition{7, 7}, {
      EventDialog{ROLE_ZHAOYUN, "Visitors, how pleasant! At Changban I rode through Cao Cao’s whole army with a baby in my breastplate, and he slept. I am seventy now, so come all together and it will be nearly fair!"},
  });

  // The outer formation. Here and below, each name keeps its own spelling and case.
  story.on(ROUND_BEGIN, ConditionPosition{9, 10}, {
      EventText{"[fill=0Xffffff]The formation falters, and a mist rises that tastes of stale medicine. The army suffers the debuff [fill=0Xff0000]“Residual poison”."},
      EventGetBuff{BUFF_CANDU}.NeedRemove(),
  });
  // One cell, one effect: this handler tests only its own position and knows nothing of the cells
  // visited before. The name in the text and the buff constant are linked by nothing but their
  // place in the same list, so change them together. NeedRemove() is set here as on the other nine
  // buffs of the formation.
  story.on(ROUND_BEGIN, ConditionPosition{9, 9}, {
      EventText{"[fill=0Xffffff]The formation misses a beat, and your youngest spearman reaches for a walking stick. The army suffers the debuff [fill=0Xff0000]“Aging”."},
      EventGetBuff{BUFF_MIETIANMIEDI}.NeedRemove(),
  });
  // The first of the auras. The code makes no difference between a blessing and a sickness: both
  // are an EventGetBuff, and only the constant and the wording tell the player which it is.
  story.on(ROUND_BEGIN, ConditionPosition{10, 9}, {
      EventText{"[fill=0Xffffff]The formation steadies, and your ranks wheel as if at the wave of a feather fan. The army gains the aura [fill=0Xff0000]“Command”."},
      EventGetBuff{BUFF_WUZHONGSHENGYOU}.NeedRemove(),
  });
  // Mind the order of the coordinates: (8, 9) is a formation cell too, and carries a debuff.
  // Swapping the two numbers here would leave (9, 8) without an effect and give (8, 9) two
  // handlers, one announcing a shield and the other a sickness.
  story.on(ROUND_BEGIN, ConditionPosition{9, 8}, {
      EventText{"[fill=0Xffffff]The formation steadies, and the rain begins to fall on either side of you. The army gains the aura [fill=0Xff0000]“Divine Shield”."},
      EventGetBuff{BUFF_ZENGBUSHU}.NeedRemove(),
  });
  // Effects are only ever handed out in this script; no handler takes one back. A visit to (9, 9)
  // and then to (8, 8) therefore runs two separate grants, first the debuff and then this aura,
  // and the second does not mention the first.
  story.on(ROUND_BEGIN, ConditionPosition{8, 8}, {
      EventText{"[fill=0Xffffff]The formation finds its beat, and the stones hum an old ploughing song from Longzhong. The army gains the aura [fill=0Xff0000]“Inspiration”."},
      EventGetBuff{BUFF_SHIXUESHU}.NeedRemove(),
  });
  // The last of the outer cells. Seven are lit there at the opening: the landing cell (10, 10),
  // which has no effect, and six that split evenly into three debuffs, at (9, 10), (9, 9) and (8,
  // 9), and three auras, at (10, 9), (9, 8) and (8, 8). Moving or changing one cell upsets that
  // balance, and the list of lights has to follow.
  story.on(ROUND_BEGIN, ConditionPosition{8, 9}, {
      EventText{"[fill=0Xffffff]The formation wanders, and your captains stand asking one another the password. The army suffers the debuff [fill=0Xff0000]“dementia”."},
      EventGetBuff{BUFF_FUNAOZHOU}.NeedRemove(),
  });

  // The switch of the northern gates: the view turns first, and the rest waits for the round’s end.
  story.on(ROUND_BEGIN, ConditionPosition{6, 5}, {EventFocus{7, 3}});
  // Shares its cell with the handler above and differs from it in the trigger. That one leaves the
  // view on (7, 3), the middle of the three gates, so they open in sight of the player; the
  // closing EventFocus then brings the view home to the switch. Without it the view would be left
  // in the north, since the first handler does not turn it back. The key at (4, 4) does the same
  // job within a single handler, going out and returning in one list.
  story.on(ROUND_END, ConditionPosition{6, 5}, {
      EventText{"You twist the tongue of a wooden ox. It plods away with a rope behind it, and draws open three gates to the north."},
      EventOpenBlock{7, 2},
      EventOpenBlock{7, 3},
      EventOpenBlock{7, 4},
      EventFocus{6, 5},
  });

  // The key to the arsenal.
  story.on(ROUND_BEGIN, ConditionPosition{4, 4}, {
      EventFocus{16, 11},
      EventText{"Under a cairn lies a brocade pouch, and in it a key labelled “For the visitors”. Far to the southeast, the three gates of the arsenal come unlocked."},
      EventOpenBlock{16, 11},
      EventOpenBlock{16, 10},
      EventOpenBlock{16, 12},
      EventFocus{4, 4},
  });

  // The inner formation. Its first cell is empty on purpose.
  story.on(ROUND_BEGIN, ConditionPosition{5, 4}, {
      EventText{"An open gateway, a swept path, a zither on a table. Your soldiers brace themselves for a long time, and nothing whatever happens."},
  });
  // Here the buffs begin again. Of the seven inner cells lit at the opening, four give an effect:
  // debuffs on (5, 5) and (4, 5), auras on (6, 6) and (5, 6). The other three are the switch, the
  // key and the empty gateway.
  story.on(ROUND_BEGIN, ConditionPosition{5, 5}, {
      EventText{"[fill=0Xffffff]The formation sinks with a sigh, and the weight of five failed campaigns settles on every back. The army suffers the debuff [fill=0Xff0000]“Disappointed”."},
      EventGetBuff{BUFF_CANYUZHOU}.NeedRemove(),
  });
  // Not to be confused with (5, 4), the empty gateway: with the numbers swapped, the cell where
  // nothing is said to happen would also put the army to sleep. This cell is also one off from the
  // key at (4, 4).
  story.on(ROUND_BEGIN, ConditionPosition{4, 5}, {
      EventText{"[fill=0Xffffff]The formation fails for the space of a breath, and whole files drop asleep on their spears. The army suffers the debuff [fill=0Xff0000]“Coma”."},
      EventGetBuff{BUFF_DAIBINGZHOU}.NeedRemove(),
  });
  // The white tag colours the sentence and the red one the name of the effect. No tag follows to
  // turn the colour back, so a sentence added after the name would need a white tag of its own.
  story.on(ROUND_BEGIN, ConditionPosition{6, 6}, {
      EventText{"[fill=0Xffffff]The formation holds, and the east wind of Red Cliffs blows sparks along your blades. The army gains the aura [fill=0Xff0000]“Explosion”."},
      EventGetBuff{BUFF_NUBAOSHU}.NeedRemove(),
  });
  // The mirror image of this pair, (6, 5), is the switch of the northern gates, so swapped numbers
  // would hang the aura on the switch and leave this lit cell without a handler.
  story.on(ROUND_BEGIN, ConditionPosition{5, 6}, {
      EventText{"[fill=0Xffffff]The formation holds, and wraps you in the fog that once hid twenty straw boats. The army gains the aura [fill=0Xff0000]“shadow”."},
      EventGetBuff{BUFF_DUNXINGSHU}.NeedRemove(),
  });

  // Jiang Wei’s errand.
  story.on(ROUND_BEGIN, ConditionPosition{5, 2}, {
      EventDialog{ROLE_JIANGWEI, "Nobody has ever come out of the stones at this end. I am Jiang Wei. If you want the chancellor, he is busy with the autumn accounts."},
      player("Lu Xun sent us, about the rift in the sky. Do the autumn accounts always need three doctors?"),
      EventDialog{ROLE_JIANGWEI, "Lower your voice. He has a slight cough. It would mend in a day, if Sima Yi would only come out from behind his ditch and fight."},
      player("Sima Yi? I left him on a floor in Luoyang, with a dragon just knocked out of him."),
      EventDialog{ROLE_JIANGWEI, "Then the patience was all his own. He has sat there a hundred days. Take this parcel to his messenger for me, and I will bring you to the chancellor."},
      player("It’s very light, for a challenge. What’s in it?"),
      EventDialog{ROLE_JIANGWEI, "A gown and a hair ribbon, since he is so fond of staying indoors. None of our own men can carry it and keep a straight face."},
      player("I’ve been shot at for less. Where do I find this messenger?"),
      EventDialog{ROLE_JIANGWEI, "At the truce post, in the far southeast. Afterwards, look for me north of it. And if he asks about my master, you know nothing."},
      player("One gown for one audience. I’ll hold you to that, General."),
      EventFocus{13, 12},
      EventText{"Jiang Wei dips a signal flag. Across the camp, four gates swing open around the truce post."},
      EventOpenBlock{13, 13},
      EventOpenBlock{13, 12},
      EventOpenBlock{14, 12},
      EventOpenBlock{15, 13},
  });

  // The messenger of Wei. The view turns to Jiang Wei, while the gate that opens is the one beside him.
  story.on(ROUND_BEGIN, ConditionPosition{14, 13}, {
      player("A present for Sima Yi, from the chancellor of Shu. I’d hand it over at arm’s length, if I were you."),
      EventDialog{ROLE_CHUANLING, "Received, one parcel: silk, with a ribbon. He’ll only try it on and say thank you, you know."},
      EventDialog{ROLE_CHUANLING, "Oh, before I run! My master always asks after the chancellor, purely out of friendship. Is he sleeping well?"},
      player("He’s never been busier. His lamp burns all night, and they say he checks every flogging in the army himself."),
      EventDialog{ROLE_CHUANLING, "Every one! Marvellous. And all that on, what, four bowls of rice a day?"},
      player("The tray I saw going back had hardly been… Why are you writing this down?"),
      EventDialog{ROLE_CHUANLING, "Eats little, works much. How long can that last? Thank you, my lord, that’s a far better present than the gown!"},
      EventFocus{15, 8},
      EventText{"He is off at a sprint before you can catch his sleeve. To the north a gate opens, and Jiang Wei stands waiting near it."},
      EventOpenBlock{14, 7},
  });

  // Jiang Wei stalls.
  story.on(ROUND_BEGIN, ConditionPosition{15, 8}, {
      EventDialog{ROLE_JIANGWEI, "It is delivered? You have the thanks of Shu. Unluckily, the chancellor has just this moment gone to look at the stars."},
      player("In the rain? I carried your parcel, and I let slip more than I should have, and I’m sorry for it. But you gave me your word."),
      EventDialog{ROLE_JIANGWEI, "And I shall keep it, in a day or two. Meanwhile, let me reward you. Shu brocade, silver, crossbows that loose ten bolts at a pull: name it, and it is yours."},
      player("You’d empty the camp to keep me from one tent. How bad is he?"),
      EventDialog{ROLE_JIANGWEI, "He has lit a lamp to the Dipper. If it burns seven nights he is granted twelve more years, and this is the sixth. This morning he called me by a dead man’s name… Please, take the silver."},
      player("I would wait a year for him if the rift would. I’m going to that tent, Jiang Wei, and I’ll lift the flap as gently as I can."),
  });

  // The arsenal, and the hint while it is locked.
  story.on(ROUND_BEGIN, ConditionPosition{14, 10}, {
      EventDialog{ROLE_WEIYAN, "I asked for five thousand men to take Chang’an, and he gave me a shed to guard. Now here you come to raid the stores. Good, I have been wanting to hit somebody."},
  });
  // Two conditions go with this hint: the player’s position at Wei Yan’s cell, and a lock test on
  // (16, 11). One gate is enough to stand for the arsenal, because the key at (4, 4) opens (16,
  // 11), (16, 10) and (16, 12) in the same list. Someone who found the key first should thus not
  // be told to go and look for it. If the gates are ever split between handlers, the tested
  // position has to be chosen anew. Wei Yan’s own speech uses the round’s beginning on the same
  // cell, so the hint comes after it.
  story.on(ROUND_END, ConditionLockClose{}.AddPos(16, 11), ConditionPosition{14, 10}, {
      EventFocus{16, 11},
      EventText{"The arsenal’s lock is of the chancellor’s own design, and it snaps your best crowbar. You will need the key, which lies somewhere among the stones to the northwest."},
      EventFocus{14, 10},
  });

  // The chancellor’s fever.
  story.on(ROUND_BEGIN, ConditionPosition{10, 2}, {
      EventDialog{ROLE_LIANG, "Who is that, among my lamps? So Wei has come at last, and by night. Ma Su, I told you to hold the road… why did you camp on the hill?"},
      player("Chancellor, we’re friends. We met in Jing, when your beard was black. Lie back, you’re burning."),
      EventDialog{ROLE_LIANG, "The late emperor called three times at my cottage, and I promised him the north. You shall not have his army while I can lift this fan. Guards, close the eight gates!"},
      player("He doesn’t know us, and he’s still the best general alive. Flats of your blades, all of you, and keep away from that lamp!"),
  });

  // Lucid again, he tells of the mirror.
  story.on(ROUND_END, success, {
      EventDialog{ROLE_LIANG, "The fever has broken, and I see that the lamp is out. Do not look so; it was my own sleeve. You are the traveller whom I would not believe, and you have come about the rift."},
      player("We beat the one who tore it, and still it gapes. The demons are mustering in human shape, and we can’t tell whom they answer to."),
      EventDialog{ROLE_LIANG, "A door that will not shut has a foot in it. You need a weapon that the empire does not possess. Abroad, in Goguryeo, beyond Liaodong, the king’s palace keeps a mirror that shows demons as they are."},
      player("We’ll fetch it. But twelve years, Chancellor… I have the Arbiter of Fate standing just outside. Let me ask her."),
      EventDialog{ROLE_LIANG, "She would have to refuse, and it would hurt her. I should only have spent them on more campaigns. Go and mend the sky; I like to think that one plan of mine will succeed in the north."},
      player("It will, and I’ll say whose it was. Rest now. We’ll lead the horses until we’re out of hearing."),
  });
}

}  // namespace warscript::instance2::map_17
