// Map 23: the Widow’s Lute. Still in the rift, the party hunts a fragment of the phoenix and settles a family quarrel.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_23 {

// Spins two quests out from the crossroads at 10,8. In the main one, the elites at 11,5, 9,10 and
// 10,12 must all fall before the gate at 9,7 opens on Lady Zou at 8,6. The other is a chain of
// gates: the ghost at 16,12 opens 5,3, the winch at 6,3 opens 12,13, the nephew's defeat at 12,14
// opens 13,6, and the visit to the grave at 14,6 opens 15,9. No handler checks that an earlier
// step has been played, so the gates alone keep the order. Buffs picked up on the way either end
// with the elite at 11,5 or cannot be removed.
void script(Story& story) {
  // Lady Zou, and the three elites who keep her gate.
  story.on(ROUND_BEGIN, ConditionPosition{10, 8}, {
      EventLightGrid{8, 6},
      EventLightGrid{9, 10},
      EventLightGrid{10, 12},
      EventLightGrid{11, 5},
  });

  // The roads out from the crossroads, and back to it.
  story.on(ROUND_BEGIN, ConditionPosition{11, 8}, {EventDeliver{14, 8}});
  // The way home from the northern elite, on the diagonal from 11,5. The other two returns also
  // lie beside a gatekeeper, 10,13 just south of 10,12 and 8,10 just west of 9,10, so each branch
  // ends next to one of the three and then leads back to the crossroads.
  story.on(ROUND_BEGIN, ConditionPosition{10, 4}, {EventDeliver{10, 8}});
  // Opens the southern branch. The landing at 14,12 is next to the sentry at 13,12, and all five
  // sentries must fall before the gate at 11,12 opens, one cell east of the elite at 10,12.
  story.on(ROUND_BEGIN, ConditionPosition{11, 9}, {EventDeliver{14, 12}});
  story.on(ROUND_BEGIN, ConditionPosition{10, 13}, {EventDeliver{10, 8}});
  // Opens the western branch, at the corner of the field of curses. The cells east, south and
  // diagonally southeast of the landing, 5,4, 4,5 and 5,5, each hold one. The ghost's tower, with
  // its gate at 5,3 and its winch at 6,3, is on this side too.
  story.on(ROUND_BEGIN, ConditionPosition{10, 9}, {EventDeliver{4, 4}});
  story.on(ROUND_BEGIN, ConditionPosition{8, 10}, {EventDeliver{10, 8}});
  // The second leg of the northern branch: 11,8 delivers to 14,8, and from there this cell leads
  // to 12,4, near the elite at 11,5. The poison at 15,8 lies one cell east of the first landing.
  story.on(ROUND_BEGIN, ConditionPosition{16, 10}, {EventDeliver{12, 4}});
  // A second entrance to 14,8. Two roads may share a landing, but none of the landings, 14,8,
  // 10,8, 14,12, 4,4 and 12,4, is itself an entrance, and a new road should keep to that.
  story.on(ROUND_BEGIN, ConditionPosition{10, 6}, {EventDeliver{14, 8}});

  // Her gate.
  story.on(ROUND_END, elites({{9, 10}, {10, 12}, {11, 5}}), {
      EventFocus{9, 7},
      EventText{"Its three keepers are dead, and the gate of the silk pavilion slides open. Inside, someone is tuning a lute."},
      EventOpenBlock{9, 7},
  });

  // Hope and poison on the way to the northern elite, whose fall ends both.
  story.on(ROUND_BEGIN, ConditionPosition{12, 7}, {
      EventDialog{ROLE_SIMING, "See how the grass leans? Everything here hangs from that scrap of the phoenix’s spirit, like a tent from its pole. Break it, and we should be able to crawl out."},
      player("“Should” is more than I had this morning. Pass it down the column that there’s a way home, and watch them pick up their feet."),
  });
  // Hope takes hold only if the army ends the round at 12,7, after the talk at its beginning.
  // NeedRemove() is there because the fall of the elite at 11,5 takes this buff back.
  story.on(ROUND_END, ConditionPosition{12, 7}, {EventGetBuff{BUFF_YUBINGSHU}.NeedRemove()});
  // The warning comes as the round begins and the poison as it ends, so the player knows the cure
  // before the harm: the elite to the northwest is the one at 11,5.
  story.on(ROUND_BEGIN, ConditionPosition{15, 8}, {
      EventDialog{ROLE_SIMING, "Cover your mouth, my lord. The mist ahead is poison, and it will cling to us until we kill the elite who brews it, to the northwest."},
      player("Of course it will. I’m tired of this place, Siming. I’d give a province for one ordinary evening, with rain in it, and a morning afterwards."),
  });
  // This is the same buff as the well water gives at 5,4, but here it carries NeedRemove() and
  // there it does not. That mark is the whole difference between a poison with a cure and one
  // without, so keep the two grants apart.
  story.on(ROUND_END, ConditionPosition{15, 8}, {EventGetBuff{BUFF_CANDU}.NeedRemove()});
  // Waits for this elite alone, while the gate at 9,7 waits for all three. If 11,5 falls first,
  // both buffs go and the gate stays as it is; if it falls last, it meets both conditions. The
  // good buff is lost together with the bad one.
  story.on(ROUND_END, elites({{11, 5}}), {
      EventRemoveBuff{BUFF_CANDU},
      EventRemoveBuff{BUFF_YUBINGSHU},
  });

  // Five sentries in the south.
  story.on(ROUND_END, elites({{11, 11}, {12, 12}, {13, 13}, {12, 11}, {13, 12}}), {
      EventText{"The fifth sentry falls, and nobody is left to hold the bar. The gate on the west side of their post sags open."},
      EventOpenBlock{11, 12},
  });

  // The field of curses. None of these buffs is removable, on purpose.
  story.on(ROUND_END, ConditionPosition{5, 4}, {
      EventGetBuff{BUFF_CANDU},
      EventText{"Subject to “Residual Poison”. The well water was sweeter than it should have been."},
  });
  // The curse falls on an army that ends its round here. Going straight along the diagonal from
  // 4,4 and ending rounds at 5,5, 6,6, 7,7 and 8,8 would meet four different curses.
  story.on(ROUND_END, ConditionPosition{5, 5}, {
      EventGetBuff{BUFF_QIONGBINGDUWU},
      EventText{"Subject to “Misconduct”. Two sergeants come to blows over a spoon."},
  });
  // The buff and the name the player reads are tied together only by standing in the same handler.
  // Change the buff and the text has to be rewritten by hand, here and in the rest of the field.
  story.on(ROUND_END, ConditionPosition{6, 5}, {
      EventGetBuff{BUFF_MIETIANMIEDI},
      EventText{"Subject to “Aging”. Your drummer boy has a long white beard."},
  });
  story.on(ROUND_END, ConditionPosition{6, 6}, {
      EventGetBuff{BUFF_FUNAOZHOU},
      EventText{"Subject to “Dementia”. At roll call, nobody is sure which name to answer to."},
  });
  story.on(ROUND_END, ConditionPosition{4, 5}, {
      EventGetBuff{BUFF_CANYUZHOU},
      EventText{"Subject to “Disappointed”. The roofs of home turn out to be a heap of stones."},
  });
  story.on(ROUND_END, ConditionPosition{5, 6}, {
      EventGetBuff{BUFF_DAIBINGZHOU},
      EventText{"Subject to “Coma”. The rear rank is marching with its eyes shut, and snoring."},
  });
  story.on(ROUND_END, ConditionPosition{7, 7}, {
      EventGetBuff{BUFF_DUOBINGZHOU},
      EventText{"Subject to “Indolence”. The standard falls over, and everyone agrees that someone should pick it up."},
  });
  // The last curse before the blessings: 8,9 is just south of this cell and 7,8 just west, so
  // relief can be one step away.
  story.on(ROUND_END, ConditionPosition{8, 8}, {
      EventGetBuff{BUFF_CUOBINGZHOU},
      EventText{"Subject to “Frustrated”. An hour’s hard marching brings you to your own footprints."},
  });

  // The blessings beyond it, likewise.
  story.on(ROUND_END, ConditionPosition{8, 9}, {
      EventGetBuff{BUFF_ZENGBUSHU},
      EventText{"Get the aura of “Divine Shield”. The dents spring out of every shield with a sound like gongs."},
  });
  // The blessings ask only for the position, not for any curse suffered before, and none of them
  // takes a curse away. An army can carry both kinds at once.
  story.on(ROUND_END, ConditionPosition{7, 8}, {
      EventGetBuff{BUFF_FANCESHU},
      EventText{"Get the aura of “Strike Back”. The swords stir in their sheaths, eager to return a blow."},
  });
  story.on(ROUND_END, ConditionPosition{7, 9}, {
      EventGetBuff{BUFF_SHIXUESHU},
      EventText{"Get the aura of “Inspiration”. A swallow skims the column, the first bird in months that anyone has cheered."},
  });
  // The four blessings have a cell each, 8,9, 7,8, 7,9 and 6,8, so the end of a round can bring
  // only one. Gathering them all means ending four rounds among them.
  story.on(ROUND_END, ConditionPosition{6, 8}, {
      EventGetBuff{BUFF_WUZHONGSHENGYOU},
      EventText{"Get the aura of “Command”. You murmur an order, and the farthest rank obeys."},
  });

  // The uncle’s ghost asks a favour.
  story.on(ROUND_BEGIN, ConditionPosition{16, 12}, {
      EventDialog{ROLE_ZHANGJI, "You there, the living! Have you passed a young man with a long spear and a face like a shut door?"},
      EventDialog{ROLE_SIMING, "General Zhang Ji. One stray arrow at Rangcheng, while stealing grain. You should have reported to me long ago."},
      EventDialog{ROLE_ZHANGJI, "I know, madam, and I’ll come quietly. But my nephew Xiu has sworn a feud against everyone who might have shot that arrow, and he has got as far as their cousins."},
      player("Can’t you tell him to stop? I’d listen to a dead uncle."),
      EventDialog{ROLE_ZHANGJI, "He stops his ears. Our last words were a quarrel, you see. He begged me not to ride to Rangcheng, and I called him a coward."},
      EventDialog{ROLE_SIMING, "So he was right, and cannot forgive either of you. The living are seldom argued out of that."},
      EventDialog{ROLE_ZHANGJI, "Argued, no, but he always listened beautifully after a thrashing. Would you beat some sense into him? Spare the nose, it’s his mother’s."},
      player("At last, something in this place that I know how to do. Where do I find him?"),
      EventDialog{ROLE_ZHANGJI, "His camp is southwest of us, but its gate is worked from a tower far to the northwest. I’ll let you into the tower. And when he’s listening, tell him I take it back."},
      EventFocus{5, 3},
      EventText{"The ghost turns an unseen key in the air. Far to the northwest, the gate of the tower opens."},
  });
  // The ghost's speech, at the beginning of the round, already shows the gate opening, but the
  // block itself opens here, at the round's end. Without this line the winch at 6,3 would stay
  // behind a closed gate, and the rest of the chain with it.
  story.on(ROUND_END, ConditionPosition{16, 12}, {EventOpenBlock{5, 3}});

  // The tower.
  story.on(ROUND_END, ConditionPosition{6, 3}, {
      EventFocus{12, 13},
      EventText{"You throw your weight on the tower’s winch. Far to the southeast, the gate of Zhang Xiu’s camp is hauled open."},
      EventOpenBlock{12, 13},
  });

  // The nephew, before and after.
  story.on(ROUND_BEGIN, ConditionPosition{12, 14}, {
      EventDialog{ROLE_ZHANGXIU, "Who opened my gate? Are you from Rangcheng? No matter, you have archers, and that’s near enough for me!"},
      player("I’ve a message from your uncle. It comes in two parts, and you’ll want your helmet on for the first."),
  });
  // The challenge above needs only the army's arrival at 12,14, while this needs the nephew's
  // defeat there, so the reconciliation cannot play before the fight. It ends by opening 13,6, one
  // cell west of the grave.
  story.on(ROUND_END, elites({{12, 14}}), {
      EventDialog{ROLE_ZHANGXIU, "I yield, I yield! Nobody has knocked me flat like that since he… What was the second part?"},
      player("He takes it back. You were never a coward, and you were right about Rangcheng."),
      EventDialog{ROLE_SIMING, "And nobody aimed that arrow, Zhang Xiu. I made the entry myself. A frightened boy let go of a string, and there is no one to punish."},
      EventDialog{ROLE_ZHANGXIU, "No one. Then all this time I could simply have been missing him."},
      EventDialog{ROLE_ZHANGXIU, "Captain! Strike the war flags, and fetch the jar from under my bed. It’s Liangzhou grape wine, strangers, and he and I were saving it for the day we got home."},
      player("You could take it to him yourself. He’d like to see you."),
      EventDialog{ROLE_ZHANGXIU, "I can’t face him until I’ve begged pardon of all those cousins. His grave is to the north. Pour it with full honours, and say it’s from Xiu, who should have ridden with him anyway."},
      EventFocus{13, 6},
      EventText{"A rider in mourning white goes ahead of you. To the north, he opens the gate of the burial ground."},
      EventOpenBlock{13, 6},
  });

  // At the grave.
  story.on(ROUND_BEGIN, ConditionPosition{14, 6}, {
      EventDialog{ROLE_ZHANGJI, "You’re back, and with all your teeth. Did he listen?"},
      player("Beautifully. The feud is over, and he sends you this. He says he should have ridden with you anyway."),
      EventDialog{ROLE_ZHANGJI, "Young fool, then there’d have been two of us. Oh, it’s the Liangzhou jar… he carried that through four retreats and never broke the wax. Pour it slowly, I can just smell it."},
      EventDialog{ROLE_SIMING, "Take as long as the jar lasts, General. I seem to have mislaid my brush."},
      EventDialog{ROLE_ZHANGJI, "That’s kind, madam. Thank you, both of you. I believe I could lie down now."},
      EventDialog{ROLE_ZHANGJI, "Wait, the pay chests! I hid them in a vault just south of here, and you’ve earned them. And if you meet my wife, be gentle, for something has been looking out of her eyes that I never married."},
      player("We’ll be as gentle as it lets us. Here’s the last cup, General. You’re home."),
  });
  // Held back to the end of the round so that the ghost can promise the pay chests before the
  // vault opens. The chain stops here, since 15,9 has no handler of its own in this script.
  story.on(ROUND_END, ConditionPosition{14, 6}, {
      EventFocus{15, 9},
      EventText{"The wine sinks into the earth, and the ghost goes with it. To the south, the gate of a hidden vault swings open."},
      EventOpenBlock{15, 9},
  });

  // The opening: they never left.
  story.on(ROUND_BEGIN, ConditionPosition{10, 8}, {
      player("Three days’ march from Yuan Shang’s field, and it’s still the same afternoon. We never got out, did we? And now the mirror’s humming like a hive."),
      EventDialog{ROLE_SIMING, "We never did; I was too ready to believe in grass. Hold it steady. That is a fragment of the phoenix’s own spirit, close by to the northwest."},
      player("It shut a piece of itself in here with us? What for?"),
      EventDialog{ROLE_SIMING, "To be our gaoler, and where there is a gaoler there may be a way out. Three elites keep its gate, one to the north and two to the south."},
  });

  // The fragment.
  story.on(ROUND_BEGIN, ConditionPosition{8, 6}, {
      EventDialog{ROLE_ZOUSHI, "Come in, little army, and mind the lute. Do you like what I am wearing? Cao Cao once paid a son and his best bodyguard for its company."},
      EventDialog{ROLE_SIMING, "Lady Zou, Zhang Ji’s widow. Look in the mirror, my lord. There is our fragment, with its wings folded behind her face."},
      player("She’s been passed between warlords like a good saddle, and now you. Get out of her, bird."),
      EventDialog{ROLE_ZOUSHI, "But grief leaves such a lot of room. And you do so want to go home, don’t you? All you need do is draw your sword on a weeping woman."},
      EventDialog{ROLE_SIMING, "Strike at what the mirror shows, and she will wake with no worse than a headache. It is only talking because it is afraid."},
      EventDialog{ROLE_ZOUSHI, "I was talking, Arbiter, to give my claws time to grow. There. Who would like to be first?"},
  });
}

}  // namespace warscript::instance2::map_23
