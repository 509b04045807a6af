// Map 6: Guandu. The dragon is hiding somewhere in Cao Cao’s army, so the party marches with it.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_6 {

// Two rules share this text, one for each gate of the camp. It therefore names no direction, since
// a compass point added here would be wrong at one of the two cells. It also says that the gate is
// open, so a rule that shows it has to test the lock first.
constexpr const char* raidAdvice = "The camp gate hangs open, and its sentries have gone off to look for food. Now is the time to finish Guo Jia’s plan: raid the camp before Yuan Shao can make up his mind.";

// Fills the story with rules: each call to on() pairs a moment, such as the beginning or end of a
// round, with one or two conditions and a list of events that run from top to bottom. Columns
// count eastward and rows southward, as the text bears out: the party starts at (10, 9), the
// granary "to the north" is (8, 1) and the camp "to the west" lies around (5, 5). Rules that match
// at the same moment rely on the order in which they are registered, so moving one can scramble a
// conversation.
void script(Story& story) {
  // The war council, the rival’s camp and the granary. The view stays on the granary.
  story.on(ROUND_BEGIN, ConditionPosition{10, 9}, {
      EventText{"At Guandu, Cao Cao has dug in across the road to the capital. Yuan Shao has come south with ten men for every one of his, and the cooking fires reach to the edge of the sky."},
      EventText{"The dragon’s trail runs down to Cao Cao’s lines. In the mud by the horse pickets, the claw marks turn into bootprints."},
      player("It’s made itself a man, and joined the army. Can you sniff it out?"),
      EventDialog{ROLE_SIMING, "Among seventy thousand soldiers who have not washed since spring? We must enlist, my lord, and keep close to the killing. It will not be far from that."},
      EventText{"By nightfall you are holding a spear at the door of the prime minister’s tent, where the council is going badly."},
      EventDialog{ROLE_CAO, "We have grain for ten days, gentlemen, and I have already beheaded the quartermaster once this war. Fengxiao, you are smiling. Share it."},
      EventDialog{ROLE_GUOJIA, "I was thinking how much ten times our number must eat. Yuan Shao has brought the largest stomach in the empire, and left it lying outside his armour."},
      EventDialog{ROLE_GUOJIA, "Here, on the map, if somebody will move the wine. Wuchao, to the north: every sack he owns, behind one fence."},
      EventDialog{ROLE_GUOJIA, "[fill=0Xffffff]You will ask who guards it. That is the beauty of the thing: [fill=0Xff0000]Chunyu Qiong[fill=0Xffffff], who has not seen a sunset sober since the Yellow Turbans."},
      EventDialog{ROLE_GUOJIA, "So, two raids. Take the granary first, and hunger will unbar the gates of his camp; then turn west and fall on the camp itself."},
      EventDialog{ROLE_CAO, "[fill=0Xffffff]I like it. But inside that camp are [fill=0Xff0000]Yan Liang[fill=0Xffffff] and [fill=0Xff0000]Wen Chou[fill=0Xffffff], and I notice that all my generals have begun studying their boots."},
      EventDialog{ROLE_WEIGUANYU, "I will bring you their heads. I am in your debt, Prime Minister, and I wish to be out of it."},
      EventDialog{ROLE_CAO, "That is just what I am afraid of, Yunchang. I gave you silk, and you wore your brother’s old coat over it. I gave you Red Hare, and you thanked me because it would carry you to him faster."},
      EventDialog{ROLE_WEIGUANYU, "Those were my terms. When I learn where Liu Bei is, I go; until then, my blade is yours."},
      EventDialog{ROLE_CAO, "Then may the news travel slowly. Gag the men and muffle the hooves. We ride tonight."},
      EventText{"To the west, drums and laughter carry across the river flats. Yuan Shao is holding his victory feast in advance."},
      EventFocus{5, 5},
      EventLightGrid{5, 6},
      EventLightGrid{5, 5},
      EventLightGrid{5, 4},
      EventLightGrid{6, 7},
      EventLightGrid{6, 6},
      EventLightGrid{5, 7},
      EventDialog{ROLE_YANLIANG, "Give me one morning, my lord, and I’ll bring you Cao Cao on the end of a spear!"},
      EventDialog{ROLE_WENCHOU, "A whole morning? I’ll have him here by breakfast, and his horse under the other arm!"},
      EventDialog{ROLE_YUANSHAO, "There is no hurry. My house has furnished the Three Excellencies for four generations, and his was adopted by a eunuch. Heaven can tell the difference."},
      EventText{"Far to the north, one lantern burns over ten thousand wagons of grain. Somebody under it is singing."},
      EventFocus{8, 1},
      EventLightGrid{8, 1},
      EventDialog{ROLE_CHUNYUQIONG, "Sentries, what for? Nobody’s going to steal it, it’s far too heavy. Call ’em in and give ’em a cup."},
      EventText{"Back in your own lines the supper is hot water, and the men have begun robbing one another’s packs. Morale sinks: the army will suffer “misconduct” until the granary is taken."},
  });
  // The opening scene only announces the curse; it is laid when that same round ends.
  // BUFF_QIONGBINGDUWU is what the text calls "misconduct", and the answer at the granary (8, 1)
  // removes it by name. The two must agree: with another buff here, that removal would miss it and
  // the curse would outlast the granary.
  story.on(ROUND_END, ConditionPosition{10, 9}, {EventGetBuff{BUFF_QIONGBINGDUWU}.NeedRemove()});

  // The granary. The report of its capture falls between the keeper’s plea and the answer.
  story.on(ROUND_BEGIN, ConditionPosition{8, 1}, {
      EventDialog{ROLE_CHUNYUQIONG, "Stop shaking me, I’m inspecting the floor. Who’s that with all the torches? Mengde, have you brought a jar?"},
      EventDialog{ROLE_CAO, "To think that you and I were once colonels together in the Western Garden. Stand him up, somebody, and point him at the battle."},
  });
  // First of three rules on the end of the round at (8, 1). They have to play as plea, report and
  // answer, and only the order of registration arranges that. The answer opens with "Kill you?",
  // which makes no sense until the keeper has begged for mercy.
  story.on(ROUND_END, elites({{8, 1}}), {
      EventDialog{ROLE_CHUNYUQIONG, "Mercy, Mengde, for old times’ sake! Take the grain, take all of it. I’m sober now, and it’s horrible."},
  });
  // This middle rule tests only the position, while its two neighbours test elites. It carries
  // words alone: the curse, the aura and the gates all change in the next rule, so the rider's
  // news has no effect of its own on the army or the map.
  story.on(ROUND_END, ConditionPosition{8, 1}, {
      EventText{"A rider gallops down the rows of wagons, shouting the news. Wuchao is taken, and all Yuan Shao’s supplies with it."},
  });
  // The turning point of the map: "misconduct" goes, "Revenge" comes and the cells (5, 3) and (7,
  // 8) open. No other rule in this script opens those two, so the granary must stay reachable
  // without passing either of them. The advice rules test the same two cells with
  // ConditionLockOpen, so a gate that moves has to be changed there as well.
  story.on(ROUND_END, elites({{8, 1}}), {
      EventDialog{ROLE_CAO, "Kill you? You have done more for my cause than any officer I have. Send him home to Yuan Shao, and put the pots on."},
      EventText{"With hot millet inside them, the men remember who made them go hungry. “Misconduct” is lifted, the army gains the aura “Revenge”, and both gates of the enemy camp fall open."},
      EventRemoveBuff{BUFF_QIONGBINGDUWU},
      EventGetBuff{BUFF_HUIGONGSHU}.NeedRemove(),
      EventOpenBlock{5, 3},
      EventOpenBlock{7, 8},
  });

  // The two champions, in either order.
  story.on(ROUND_BEGIN, ConditionPosition{6, 7}, {
      EventDialog{ROLE_YANLIANG, "Is this Cao Cao’s army, or have the scarecrows come in from the fields? You with the beard! Tell Yan Liang your name, so he knows what to boast of!"},
      EventDialog{ROLE_WEIGUANYU, "You sit under that parasol like a man with his head for sale. I have come to collect it."},
  });
  // The champions may be met in either order, so this scene must not mention Wen Chou as alive or
  // dead, and his scenes keep the same silence about Yan Liang. Victory here brings praise only:
  // the rule touches no buff and no door.
  story.on(ROUND_END, elites({{6, 7}}), {
      EventText{"The ranks part before Red Hare like water before a prow. Yan Liang is still drawing breath for his next remark when the blade comes down."},
      EventDialog{ROLE_CAO, "Through ten thousand men and back, and his beard not even ruffled! General, you are more than mortal. I would give a province to have met you first."},
  });
  // Wen Chou's cell lies one row south of the gate at (5, 3), while Yan Liang's, (6, 7), is one
  // row north and one column west of the gate at (7, 8). Both gates open at once, so the party's
  // choice of gate decides which champion is nearer.
  story.on(ROUND_BEGIN, ConditionPosition{5, 4}, {
      EventDialog{ROLE_WENCHOU, "I am Wen Chou of Hebei! I chased Gongsun Zan till his helmet fell off, and when I shout, horses die in the next county!"},
      EventDialog{ROLE_WEIGUANYU, "I have a younger brother who is louder. Raise your spear."},
  });
  // Words only, as with Yan Liang. The mention of Yuan Shao's tent points the player on to the
  // parley at (5, 7).
  story.on(ROUND_END, elites({{5, 4}}), {
      EventDialog{ROLE_CAO, "So that was Wen Chou. How restful it is without him. Leave the armour where it lies, men; there is better plunder in Yuan Shao’s tent!"},
  });

  // Zhang He changes sides.
  story.on(ROUND_BEGIN, ConditionPosition{5, 6}, {
      EventDialog{ROLE_ZHANGHE, "I told him to guard the granary, and I told him to bar the gates. Well, I am Zhang He, and this piece of ground at least will be properly defended."},
      EventDialog{ROLE_WEIGUANYU, "His line is straight and his flanks are covered. This one is a soldier."},
      EventDialog{ROLE_CAO, "Is he not? And wasted on Yuan Shao, like a fine horse on a mill. I want him alive, Yunchang, with all his limbs."},
      EventDialog{ROLE_WEIGUANYU, "The flat of the blade, then. It will take longer."},
  });
  // Zhang He is the one officer in the camp whose defeat changes the army. The aura is the last
  // event, so the player has read the whole change of sides, and the name "Divine Shield", before
  // BUFF_ZENGBUSHU is given. No rule in this script takes it away again, unlike "misconduct" and
  // "indolence", which are both removed by name.
  story.on(ROUND_END, elites({{5, 6}}), {
      EventDialog{ROLE_ZHANGHE, "Get it over with. If I go back, they will only say I lost on purpose and do it themselves."},
      EventDialog{ROLE_CAO, "Presently. Tell me first, in my place, what would you do next?"},
      EventDialog{ROLE_ZHANGHE, "Go straight for his tent. And cover your left, which has been open since you crossed the ditch… Not that anyone ever listens."},
      EventDialog{ROLE_CAO, "You heard the general! Two companies to the left, at the run!"},
      EventDialog{ROLE_CAO, "Now hold still while I see to this knot. Han Xin also served a master with no ears, and look how well he did with the second."},
      EventDialog{ROLE_ZHANGHE, "You moved them. I said it once, and you moved them. My lord, my spear is yours for as long as I can lift it."},
      EventDialog{ROLE_CAO, "Then I have gained more today than all the grain in Wuchao. Find this man a horse, and a seat at my council."},
      EventText{"[fill=0Xff0000]Zhang He[fill=0Xffffff] joins you, and his veterans lock their shields along your flank. The army gains the aura “Divine Shield”."},
      EventGetBuff{BUFF_ZENGBUSHU}.NeedRemove(),
  });

  // The parley, in which Yuan Shao lets out the secret.
  story.on(ROUND_BEGIN, ConditionPosition{5, 7}, {
      EventDialog{ROLE_CAO, "Benchu! When we were boys we stole a bride together, and I got you out of the thorn hedge. Is this my thanks, rebellion against the throne?"},
      EventDialog{ROLE_YUANSHAO, "You got me out by shouting “Here’s the thief!” And you dare speak of the throne, who keep the emperor like a cricket in a jar?"},
      EventDialog{ROLE_CAO, "He was starving in the ruins of Luoyang, and you were still thinking it over. I merely arrived with dinner."},
      EventDialog{ROLE_YUANSHAO, "Four generations of ministers will not be lectured by a grave robber. And who is that red-faced brute who has been riding down my men?"},
      EventDialog{ROLE_WEIGUANYU, "Guan Yu, of Hedong. Sworn brother to Liu Bei."},
      EventDialog{ROLE_YUANSHAO, "To Liu Bei? Who has been living under my banner and eating at my table since the spring? Here is a fine family, with a brother in each army!"},
      EventDialog{ROLE_WEIGUANYU, "He is alive. And he is with you. Say that again."},
      EventDialog{ROLE_YUANSHAO, "He has a tent in my northern lines, and has wept over you in it every night. Did your host never mention it? His scouts have known for months."},
      EventDialog{ROLE_CAO, "I was waiting for a suitable moment, Yunchang. I had hoped there would never be one."},
      EventDialog{ROLE_CAO, "As for you, Benchu, that is the first blow you have landed in this whole war, and you shall pay for it. Sound the drums!"},
  });

  // Guan Yu takes his leave, and does not go alone.
  story.on(ROUND_END, success, {
      EventDialog{ROLE_YUANSHAO, "Four generations… Somebody should have advised me! A boat, find me a boat, and never mind my hat!"},
      EventText{"Yuan Shao flees over the Yellow River with eight hundred riders. By morning, every gift that Guan Yu was ever given is stacked at Cao Cao’s door, with his seal of office hung above it."},
      EventDialog{ROLE_WEIGUANYU, "My debt is paid. The prisoners say my brother has gone south, to Liu Biao in Jing. I am keeping the horse."},
      EventDialog{ROLE_CAO, "There are five passes on that road, and I could shut them all with a word. Is there nothing that would hold you?"},
      EventDialog{ROLE_WEIGUANYU, "If there were, you would not want me."},
      EventDialog{ROLE_CAO, "No, curse it, I would not. Take this robe, at least; the nights are turning cold. Let him pass, all of you!"},
      EventText{"Guan Yu lifts the robe on the tip of his blade and turns Red Hare to the south. As he passes the last picket, a common soldier steps into his shadow and does not come out."},
      EventDialog{ROLE_SIMING, "There! Scorched iron, the moment it left the crowd. It has been standing three spears from us the whole campaign."},
      player("That quiet fellow? I lent him my whetstone! Has it got into Guan Yu?"),
      EventDialog{ROLE_SIMING, "There is no crack in that man to get in by. It is only riding behind him, because every gate from here to Jing will open for Guan Yu."},
      player("Then they can stay open a little longer for us. Hand in your spears, everyone. We’re deserting to the south."),
  });

  // At either gate of the camp, once the granary has fallen.
  story.on(ROUND_END, ConditionLockOpen{}.AddPos(7, 8), ConditionPosition{8, 9}, {EventText{raidAdvice}});
  // The same advice for the other gate, one column west of this cell. Both conditions must hold: a
  // party that ends a round on (6, 3) before the granary falls sees nothing, because (5, 3) is
  // still shut; after the fall it gets the advice. Each rule tests the gate beside its own cell,
  // which keeps the words "hangs open" true where they are read.
  story.on(ROUND_END, ConditionLockOpen{}.AddPos(5, 3), ConditionPosition{6, 3}, {EventText{raidAdvice}});

  // Zhang Fei, whom Guan Yu must not see.
  story.on(ROUND_BEGIN, ConditionPosition{12, 6}, {
      EventDialog{ROLE_ZHANGFEI, "Guard the side road, says Yuan Shao. Guard it from what, rabbits? Off with your armour, lads, and roll out another jar!"},
      EventDialog{ROLE_ZHANGFEI, "Ahh. Now I’m going to lie down, here in the open, with my eyes shut. What a pity if anyone came by!"},
      EventDialog{ROLE_CAO, "I know that bellow. Zhang Fei, in Yuan Shao’s service! If Yunchang hears it, I shall be short of a general by noon."},
      EventDialog{ROLE_CAO, "You, runner. Tell General Guan that I have grave fears for the baggage, and he is to stay at the very rear with it."},
      EventDialog{ROLE_CHUANLING, "The very rear, Prime Minister! And I’ll ask the drummers back there to practise."},
  });
  // The joke leans on (12, 6), one row to the south, where Zhang Fei called for a jar and
  // pretended to lie down. This rule tests only the position, so the map has to lead the party
  // over that cell first. Guan Yu was sent to the rear there, so he must have no line here.
  story.on(ROUND_BEGIN, ConditionPosition{12, 5}, {
      EventDialog{ROLE_ZHANGFEI, "Ha, that’s a straw man you’ve crept up on, and the jars were full of water, which I’ll never forgive you for. Out of the ditches, lads! Zhang Fei of Yan is here!"},
  });
  // The fight is tested on (12, 5), where Zhang Fei stands his ground, and not on the cell of his
  // trick. He has to get away alive, still looking for his brother, and the scene changes no buff
  // or door.
  story.on(ROUND_END, elites({{12, 5}}), {
      EventDialog{ROLE_ZHANGFEI, "Bah! I’ll not get killed for Yuan Shao while I’ve a brother still to find. Fall back, and break the bridge behind you!"},
  });

  // Liu Bei.
  story.on(ROUND_BEGIN, ConditionPosition{10, 4}, {
      EventDialog{ROLE_LIUBEI, "Another night, and no word of Yunchang. We swore in the peach garden to die on the same day, so he must be living, since I am. I will watch the road a little longer."},
      EventDialog{ROLE_CAO, "Look at him, Fengxiao. I once told that man over green plums that he and I were the only heroes alive, and he dropped his chopsticks and blamed the thunder."},
      EventDialog{ROLE_GUOJIA, "He is within bowshot, and it is dark. One arrow rids you of your only rival, and leaves Guan Yu with nowhere to go."},
      EventDialog{ROLE_CAO, "Nowhere but my tent, with that blade. And what man of talent would come to me afterwards?"},
      EventDialog{ROLE_GUOJIA, "Fewer, I admit. But spare him tonight, and your grandsons will still be fighting his."},
      EventDialog{ROLE_CAO, "Then they will have something to do. Drive him off the road, and let no one aim at the man with the long ears."},
  });
  // The same pattern as with Zhang Fei: the party watches from (10, 4) and fights one row further
  // north. Cao Cao's order to spare Liu Bei was given in the earlier scene. Guan Yu has to be
  // absent from both, because he learns that Liu Bei is alive at the parley on (5, 7).
  story.on(ROUND_BEGIN, ConditionPosition{10, 3}, {
      EventDialog{ROLE_LIUBEI, "Raiders, on the granary road! To me, friends. We have eaten Lord Yuan’s rice, and I am afraid we must now stand in front of it."},
  });
  // Liu Bei must leave the field alive, since the victory scene has Guan Yu ride south to find him
  // with Liu Biao. His words that no face in the charge was Yunchang's hold only while no rule on
  // this road gives Guan Yu a line.
  story.on(ROUND_END, elites({{10, 3}}), {
      EventDialog{ROLE_LIUBEI, "Enough; bring the wounded away. I looked into every face in that charge, and none was his. I must seek Yunchang under some other sky."},
  });

  // The plot in the palace. One cell of the death guards’ post is lit twice.
  story.on(ROUND_BEGIN, ConditionPosition{11, 8}, {
      EventFocus{14, 7},
      EventLightGrid{14, 8},
      EventLightGrid{15, 9},
      EventDialog{ROLE_XIANDI, "At the hunt he borrowed my bow, and when the court cheered the shot he rode in front of me to take the cheers. I know what comes next. I remember my brother’s cup."},
      EventDialog{ROLE_HUANGUAN, "Then strike first, Majesty, while his back is turned to Yuan Shao! I have men who need only a line in your own hand."},
      EventDialog{ROLE_XIANDI, "He counts my ink sticks, so I have bitten my finger. It is sewn into this girdle. If you are caught, old friend, I shall not be able to save you."},
      EventDialog{ROLE_HUANGUAN, "I carried you out of Luoyang on my back, Majesty. I can carry a belt."},
      EventFocus{14, 12},
      EventLightGrid{13, 11},
      EventLightGrid{13, 12},
      EventLightGrid{14, 11},
      EventLightGrid{14, 12},
      EventLightGrid{14, 12},
      EventLightGrid{15, 11},
      EventLightGrid{15, 12},
      EventDialog{ROLE_GANSI, "We have read it. Our funerals were held this morning. Take your posts."},
      EventFocus{11, 8},
      EventDialog{ROLE_CHUANLING, "Prime Minister! Armed men in the palace, behind our lines! They say they have an edict, in blood, and it calls you a traitor!"},
      EventDialog{ROLE_CAO, "Yuan Shao at my throat and the Son of Heaven at my back. I put the roof over that young man’s head!"},
      EventDialog{ROLE_GUOJIA, "And the lock on his door; people are so apt to dwell on the lock. Go and see him yourself, and soon, for our men will not fight well while they think they are rebels."},
      EventDialog{ROLE_GUOJIA, "Open the palace road, there! It starts just south of us and bends east. Expect traps, since men who mean to die can be very inventive."},
      EventText{"Word of the edict runs down the column faster than the runner did. One after another, the soldiers ground their spears and sit down."},
      EventText{"Nobody wants to be first to march against the throne. The army suffers “indolence” until Cao Cao has faced the emperor."},
      EventGetBuff{BUFF_DUOBINGZHOU}.NeedRemove(),
      EventOpenBlock{11, 10},
  });

  // The death guards. Nothing lifts what they leave behind.
  story.on(ROUND_BEGIN, ConditionPosition{13, 11}, {
      EventDialog{ROLE_GANSI, "The Han fed my family for four hundred years. Today I pay. Come closer."},
  });
  // The price is paid for winning: the poison comes once the fight on (13, 11) is over. BUFF_CANDU
  // is given without NeedRemove(), and so is the poison at (15, 12), while the other four buffs in
  // this script carry the flag. Copying it here from another rule would go against the note above
  // that nothing lifts this.
  story.on(ROUND_END, elites({{13, 11}}), {
      EventDialog{ROLE_GANSI, "Close enough. Did you not hear the fuse?"},
      EventText{"Jars of sulphur and arsenic explode beneath the paving, and yellow smoke rolls over the ranks. The army suffers “Residual Poison”."},
      EventGetBuff{BUFF_CANDU},
  });
  // Both stands of the death guards, (13, 11) and this one, are among the cells lit during the
  // plot in the palace. The speech refers to no earlier fight, so it still fits if the party has
  // not fought at (13, 11).
  story.on(ROUND_BEGIN, ConditionPosition{15, 12}, {
      EventDialog{ROLE_GANSI, "I was given this stair to hold. Nobody said until when."},
  });
  // A second, different poison: BUFF_XIEDU is shown as "Evil Poison", where (13, 11) gave
  // BUFF_CANDU as "Residual Poison". Buff and wording have to be changed together. The herald's
  // scene at (14, 8) lifts "indolence" and leaves both poisons alone.
  story.on(ROUND_END, elites({{15, 12}}), {
      EventDialog{ROLE_GANSI, "One arm left. Enough to cut a rope."},
      EventText{"Boulders smeared with venom come bounding down the stair, and the column scatters in chaos. The army suffers “Evil Poison”."},
      EventGetBuff{BUFF_XIEDU},
  });

  // The eunuch.
  story.on(ROUND_BEGIN, ConditionPosition{15, 9}, {
      EventDialog{ROLE_HUANGUAN, "Stop there, Cao Cao! You wear your sword in the presence, you seal edicts he has never read! You call yourself Minister of Han, and you are the thief of Han!"},
      EventDialog{ROLE_CAO, "Without me, how many men would be calling themselves emperor by now? But I cannot debate it with someone who shrieks so."},
      EventDialog{ROLE_XUCHU, "Let me, lord. One swing. Then quiet."},
  });
  // This victory opens nothing and lifts nothing. The "indolence" laid at (11, 8) lasts through
  // the fight and goes only at (14, 8), in a rule that runs as the round begins and waits for no
  // battle. The talk of the cut finger belongs before that scene, where Cao Cao says he came to
  // ask after it.
  story.on(ROUND_END, elites({{15, 9}}), {
      EventDialog{ROLE_HUANGUAN, "I am still in your way, traitor! I have kept his door for twenty years, and you have not been announced!"},
      EventDialog{ROLE_XUCHU, "Brave old man. Shut your eyes."},
      EventText{"Xu Chu strikes once. The eunuch folds up on the threshold, with both arms wrapped around an embroidered girdle."},
      EventDialog{ROLE_HUANGUAN, "It was all my doing… write that down. His Majesty cut his finger… peeling a pear."},
  });

  // The emperor.
  story.on(ROUND_BEGIN, ConditionPosition{14, 8}, {
      EventDialog{ROLE_XIANDI, "You have blood on your boots, Prime Minister. Have you come to bring me something to drink?"},
      EventDialog{ROLE_CAO, "I am not Dong Zhuo, Majesty. I heard that there were assassins in the palace, and came to ask after your finger."},
      EventDialog{ROLE_XIANDI, "Then tell me what I am to you. If you can serve me, serve me; if you cannot, have the kindness to let me go."},
      EventDialog{ROLE_CAO, "Go where? Every lord outside these walls would keep you just as I do, and feed you worse. You are the Son of Heaven, and I am your servant."},
      EventDialog{ROLE_XIANDI, "Then I had better thank my servant for the rescue. Bring me the paper; I expect it is already written."},
      EventDialog{ROLE_GUOJIA, "A word in your ear, my lord. That is a very large chair for so slight a young man, and it would save such a lot of paper."},
      EventDialog{ROLE_CAO, "You would sit me on a stove, Fengxiao. If Heaven has such plans for my house, let me be King Wen, who died a subject."},
      EventDialog{ROLE_GUOJIA, "And whose son did not. Quite so. I shall be very polite to your boys."},
      EventText{"From the palace steps a herald proclaims that Cao Cao has the emperor’s entire trust. The soldiers pick up their spears, and “Indolence” is lifted."},
      EventRemoveBuff{BUFF_DUOBINGZHOU},
  });

  // The way back from the palace.
  story.on(ROUND_BEGIN, ConditionPosition{14, 6}, {EventDeliver{11, 8}});
}

}  // namespace warscript::instance2::map_6
