// Map 10: the Roads of Shu. Zhang Song’s ghost wants his map back, and both roads to the governor are watched.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_10 {

// Lays out the journey from {11, 14} to Liu Zhang at {11, 2}. The fork at {11, 11} splits it: east
// runs into the gorge and its three officers, northwest leads to Ma Chao, and closing blocks hold
// the army to the road it took. At the mansion, further closings leave a way in that depends on
// the side of approach. Scenes affect one another through blocks and buffs, so search the whole
// script for a cell or buff before changing it in one place.
void script(Story& story) {
  // Lost in the mountains, the party meets the one man who knows them.
  story.on(ROUND_END, ConditionPosition{11, 14}, {
      player("Nine days on planks nailed to a cliff, and I’m sure that’s our own campfire down there. Does anyone know the way through Yi Province?"),
      EventDialog{ROLE_SIMING, "I generally see it from above. You might ask the gentleman who has been following us since noon."},
      player("What gentleman? There’s nothing behind us but a thousand feet of air."),
      EventDialog{ROLE_SIMING, "Yes, he is standing on it. Come out, sir. You have been sighing at every turn we take."},
      EventDialog{ROLE_ZHANGSONG, "Because every one was wrong! I am Zhang Song, lately aide to the governor, and it is torture to watch you."},
      player("Heavens, his face! You poor man, what did they do to you?"),
      EventDialog{ROLE_ZHANGSONG, "They cut off my head. The face is as it always was, thank you."},
      EventDialog{ROLE_SIMING, "Zhang Song, who read Cao Cao’s book of war once and recited it back to him. My ledger has you down as overdue. What keeps you?"},
      EventDialog{ROLE_ZHANGSONG, "My map. Every ford, pass and granary in Yi, on one roll of silk, and I walked each mile myself. It was buried with me, and devils have dug it up."},
      EventDialog{ROLE_SIMING, "Devils have no use for roads, unless they are choosing where to build something. Where did they take it?"},
      EventDialog{ROLE_ZHANGSONG, "North, to Governor Liu Zhang’s mansion, where the man who had me killed is reading it upside down. Get it back, I beg you. It is the only beautiful thing that anyone ever connected with me."},
      player("I owe you that much for my manners. Siming, could this be why your elders have lost the trail?"),
      EventDialog{ROLE_SIMING, "It could. With such a map they might hide a point in a fold of the hills that Heaven never heard of, and I should like to see where they have put their thumbs."},
      EventDialog{ROLE_ZHANGSONG, "Thumbs! On my silk! Oh, hurry, and look out for his officers, who are much better than he deserves."},
      player("You’ll have it back, Master Zhang, right way up. Feel free to sigh if we go wrong."),
  });

  // The fork, which closes behind the army on either road.
  story.on(ROUND_END, ConditionPosition{11, 11}, {
      EventDialog{ROLE_SIMING, "The road forks east and northwest, and there will be no coming back to choose again. One way at least hides an ambush: I can hear a great many men keeping quiet."},
  });
  // The block falls at round end, when the army already stands on {10, 10}, the northwest road, so
  // {11, 11} shuts behind it and not under it.
  story.on(ROUND_END, ConditionPosition{10, 10}, {EventCloseBlock{11, 11}});
  // The same cell closes for the east road. Both lines are needed: with one alone, a player who
  // took the other road could walk back and choose again.
  story.on(ROUND_END, ConditionPosition{12, 11}, {EventCloseBlock{11, 11}});

  // The east road: Zhang Ren’s ambush. Its three closings are registered as OPEN_BLOCK.
  story.on(ROUND_END, ConditionPosition{13, 10}, {
      player("There’s writing on this stone: “Fallen Phoenix Slope”. What a cheerful country. And why have the birds stopped?"),
      EventText{"A signal horn sounds overhead. Logs and boulders come bounding down both sides of the gorge."},
      EventDialog{ROLE_SIMING, "Off that horse, my lord, now! Pang Tong stopped to read that stone, and he is buried beside it."},
      EventLightGrid{15, 9},
      EventLightGrid{15, 11},
      EventLightGrid{14, 7},
      {EventCloseBlock{14, 9}, OPEN_BLOCK},
      {EventCloseBlock{14, 10}, OPEN_BLOCK},
      {EventCloseBlock{13, 7}, OPEN_BLOCK},
      EventFocus{15, 9},
      EventDialog{ROLE_ZHANGREN, "The range is eighty paces; I measured it yesterday. Crossbows, begin with the officers."},
      EventDialog{ROLE_DENGXIAN, "They’re in the sack, General Zhang, every one! May I go down now? May I?"},
      EventDialog{ROLE_YANGHUAI, "Oh, let him. They stopped in a gorge to read, so I doubt they can hurt even Deng Xian."},
      EventText{"Mules bolt through the ranks, and nobody can find his own banner. The army is subject to “Frustrated” until all three officers are beaten."},
      EventGetBuff{BUFF_CUOBINGZHOU}.NeedRemove(),
  });
  // Waits for the officers on all three cells that were lit when the trap was sprung. With {15, 9}
  // and {14, 7} beaten but {15, 11} standing, the army stays “Frustrated”. The buff removed must
  // be the one granted at {13, 10}, or the penalty would outlast the ambush.
  story.on(ROUND_END, elites({{15, 11}, {15, 9}, {14, 7}}), {
      EventRemoveBuff{BUFF_CUOBINGZHOU},
      player("That’s all three, and we’re an army again. Now, men who can lie on a hill for a week must keep their dinner somewhere near."),
      EventOpenBlock{17, 11},
      EventOpenBlock{16, 9},
      EventText{"A trail of spilt rice leads east to their supply depot. Its keepers have run, and left the gate wide open."},
  });

  // The west road, where Ma Chao waits.
  story.on(ROUND_END, ConditionPosition{9, 9}, {
      EventDialog{ROLE_SIMING, "From here the road is one mule wide, with a wall on one hand and a cloud on the other. If I meant to ambush you, I should hardly know which spot to choose."},
      player("And someone has had cavalry up here, of all things. Look at those hoofprints: that’s western shoeing."),
      EventText{"Round the next shoulder of the mountain, a bridle jingles and is hushed. Enemy troops lie ahead; have the army ready to fight."},
  });
  // The camera goes to {8, 5} for the cousins’ private talk and returns to {4, 5} before the scout
  // reports, so the player hears what the army does not. {5, 5}, one column east of the army,
  // opens last, which keeps the way forward shut until the scene has been told.
  story.on(ROUND_BEGIN, ConditionPosition{4, 5}, {
      EventTrainDialog{"~~~", "Halt. Pine woods don’t glitter, as a rule.", true},
      EventText{"To the east the sun has found a thicket of lances. Before it sit two riders, dressed in mourning white."},
      EventFocus{8, 5},
      EventLightGrid{8, 5},
      EventLightGrid{8, 6},
      EventDialog{ROLE_MACHAO, "I know that banner, cousin. It broke our pass, and Cao Cao walked in after it. Now my father is dead, and I guard another man’s road for my bread."},
      EventDialog{ROLE_MADAI, "They did leave us their surgeons. Stay in the trees, at least until the reinforcements are in place. You and I are all the family there is."},
      EventDialog{ROLE_MACHAO, "I will wait until they reach that rock. Do not ask me for the next one."},
      EventFocus{4, 5},
      EventDialog{ROLE_CHUANLING, "Report! Ma Chao and Ma Dai in the woods ahead, and more horse coming up behind them. Their dust goes back a mile, my lord!"},
      EventDialog{ROLE_SIMING, "It has been a fortnight for us and three bitter years for him. He will fight the harder for it, and this path will close once we are through."},
      player("He has a right to be angry, and I still need that map. Raise the banner high and march on. I won’t sneak past him."),
      EventOpenBlock{5, 5},
  });
  // Row 5 is crossed in order: {4, 5} opens the block, {5, 5} is passed, and {6, 5} closes it.
  // That makes good Siming’s word that the path will close once they are through.
  story.on(ROUND_BEGIN, ConditionPosition{6, 5}, {EventCloseBlock{5, 5}});
  // Both cousins speak here, although {8, 5} was lit as well. The condition below watches {8, 6},
  // so the talk and its outcome must stay on one cell.
  story.on(ROUND_BEGIN, ConditionPosition{8, 6}, {
      player("I’m sorry about your father, Ma Chao. But if you mean to hide in a wood, leave the silver armour at home."),
      EventDialog{ROLE_MACHAO, "I wore it so that you would know who killed you. Cao Cao cut off his beard to escape me; what will you leave behind?"},
      EventDialog{ROLE_MADAI, "Watch his spear closely, stranger. Everybody does, and that is when I find them easiest to hit."},
  });
  // Asks for the elite to be beaten, not merely for the army to be present, so ending a round here
  // without winning grants no buff.
  story.on(ROUND_END, elites({{8, 6}}), {EventGetBuff{BUFF_WUZHONGSHENGYOU}.NeedRemove()});

  // The ways into the mansion close behind the army.
  story.on(ROUND_END, ConditionPosition{9, 3}, {
      EventCloseBlock{8, 2},
      EventCloseBlock{11, 3},
  });
  // The eastern approach. With {10, 2} closed, {11, 3} is left, straight south of Liu Zhang at
  // {11, 2}.
  story.on(ROUND_END, ConditionPosition{12, 5}, {EventCloseBlock{10, 2}});
  // The western approach is the reverse: {11, 3} closes and {10, 2}, one column west of Liu Zhang,
  // is left. {9, 3} closes {11, 3} too, so it is shut whichever of the two cells the army stops on
  // first.
  story.on(ROUND_END, ConditionPosition{8, 2}, {EventCloseBlock{11, 3}});

  // Liu Zhang over the map, on which the devils have marked Hanzhong.
  story.on(ROUND_BEGIN, ConditionPosition{11, 2}, {
      EventDialog{ROLE_LIUZHANG, "All my little rivers, and nobody on them asking me for anything. I never knew Yi was so pretty. If only my guests had not made that red mark on Zhang Lu’s mountain, up in Hanzhong…"},
      EventDialog{ROLE_LIUZHANG, "Who is that? You are dripping mud near my province. Stand back!"},
      player("It’s Zhang Song’s, and your guests robbed his grave for it. Roll it up, Governor. I’m taking it back to him, and then I’m going to see about that red mark."),
      EventDialog{ROLE_LIUZHANG, "Take the real province, take Chengdu, I never liked it! But you shan’t have this one. Guards, kill them, and keep the blood away from the table!"},
  });
}

}  // namespace warscript::instance2::map_10
