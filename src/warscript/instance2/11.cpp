// Map 11: the Mountain of the Five Pecks. Zhang Lu’s cult has shut itself in, and is calling up Zhang Jiao.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_11 {

// Plays the climb to Zhang Lu at {7, 4}, with two ways into the mountain: beat the four token
// elites to open the gate at {13, 10}, or follow the hermit’s quest through the underworld gate at
// {16, 10}. Both lead to the matriarch at {11, 8}, and beyond her the end of a scene opens the way
// to the next. The old men’s errand is a side trip to the storerooms. Progress lives in opened
// blocks and beaten elites; “Gained” and “Quest received” are only texts. SetState stands apart
// and passes a round’s state to the story.
void script(Story& story) {
  // At the mountain’s foot, a chant gives away the four tokens. The last line goes without the flag.
  story.on(ROUND_BEGIN, ConditionPosition{7, 8}, {
      EventLightGrid{7, 4},
      EventLightGrid{8, 6},
      EventLightGrid{8, 5},
      EventLightGrid{9, 5},
      EventLightGrid{9, 6},
      EventLightGrid{10, 7},
      EventLightGrid{11, 8},
      EventLightGrid{8, 7},
      EventLightGrid{10, 5},
      EventLightGrid{11, 13},
      EventLightGrid{10, 1},
      EventLightGrid{16, 11},
      EventLightGrid{15, 8},
      EventText{"Zhang Song sleeps with his map again, and the red mark on it has brought you to Hanzhong. Here five pecks of rice buy a place in Zhang Lu’s flock, and his roadside inns feed any traveller for nothing."},
      EventText{"Today the inns are empty, and the rice has gone mouldy in the pots. Ten thousand pairs of sandals lie in rows at the foot of the mountain."},
      EventDialog{ROLE_SIMING, "The whole cult has gone up barefoot and barred the gate behind it. The dragon’s seal is in there, my lord, under so much incense that I do not wonder the elders missed it."},
      player("People who leave their shoes aren’t planning to walk home. How do we get in?"),
      EventText{"As if in answer, a chant drifts down from the summit, thin with distance."},
      EventText{"“White Tiger, keep the west; Black Tortoise, keep the north. Azure Dragon, face the dawn; Red Bird, face the noon. While the four keep their places, none shall pass.”"},
      EventDialog{ROLE_SIMING, "[fill=0Xffffffff]Four guardian beasts, and a token for each. From here, the [fill=0Xff0000]Tiger[fill=0Xffffffff] is west, the [fill=0Xff0000]Tortoise[fill=0Xffffffff] north, the [fill=0Xff0000]Dragon[fill=0Xffffffff] northeast and the [fill=0Xff0000]Bird[fill=0Xffffffff] southeast. Win all four, and the mountain gate will open."},
      EventTrainDialog{beginnerGuide, "They lock the door and then sing about where the keys are. I could grow fond of this religion."},
  });

  // The four tokens, which may be taken in any order.
  story.on(ROUND_BEGIN, ConditionPosition{5, 7}, {
      EventDialog{ROLE_LINGPAI, "I speak for the White Tiger of the West, whose season is autumn and whose teeth are every blade ever forged. Armies march when he wakes. You have woken him."},
  });
  // Hangs on ROUND_END so that it follows the encounter begun by the speech above. The colour tags
  // have no closing form here: one turns the name red and the next brings back white, so without
  // the last one the rest of the line would stay red.
  story.on(ROUND_END, ConditionPosition{5, 7}, {
      EventText{"[fill=0Xffffffff]Gained: the [fill=0Xff0000]White Tiger Token[fill=0Xffffffff]. Its edge nicks your thumb through the glove."},
  });
  // The opening lights none of the four token cells, so Siming’s directions have to be true. From
  // the foot at {7, 8}, the Tortoise is six rows up and one column left, which is her “north”.
  // Move the cell and her line must change too.
  story.on(ROUND_BEGIN, ConditionPosition{6, 2}, {
      EventDialog{ROLE_LINGPAI, "I speak for the Black Tortoise of the North, who lies under the winter sea with a serpent for a girdle. Your fate is written on his shell. Come and try to crack it."},
  });
  // {6, 2} stands in three places: the speech, this text and the list that opens the mountain
  // gate. If they disagree, the token is announced on one cell and looked for on another.
  story.on(ROUND_END, ConditionPosition{6, 2}, {
      EventText{"[fill=0Xffffffff]Gained: the [fill=0Xff0000]Black Tortoise Token[fill=0Xffffffff]. It is the size of a plum, and takes two men to lift."},
  });
  // From {7, 8} this is five columns east and four rows north, hence “northeast”. The scene asks
  // nothing about the other tokens, so the Dragon may come first or last, or be passed over by a
  // player who goes in through the underworld gate.
  story.on(ROUND_BEGIN, ConditionPosition{12, 4}, {
      EventDialog{ROLE_LINGPAI, "I speak for the Azure Dragon of the East, who brings the spring thunder and the rain. He is no kin to the worm you hunt, and will strike the harder because you wondered."},
  });
  // No block opens here. If the Dragon is the first token won, three elites still stand and the
  // mountain gate stays shut; the condition on all four decides that, not these texts.
  story.on(ROUND_END, ConditionPosition{12, 4}, {
      EventText{"[fill=0Xffffffff]Gained: the [fill=0Xff0000]Azure Dragon Token[fill=0Xffffffff]. The spear shaft you hang it on comes into bud."},
  });
  // Seven columns east and four rows south of the foot, hence “southeast”. Of the four, this one
  // lies nearest the mountain gate: one column and two rows from {13, 10}.
  story.on(ROUND_BEGIN, ConditionPosition{14, 12}, {
      EventDialog{ROLE_LINGPAI, "I speak for the Red Bird of the South, who nests in the summer sun and has seven constellations for feathers. What is false in you will burn. Let us see what is left."},
  });
  // Whichever token is won last, its text and the gate scene below fall due at the same ROUND_END.
  // They read rightly in one order: the token is gained, and then it tears free and flies to its
  // socket.
  story.on(ROUND_END, ConditionPosition{14, 12}, {
      EventText{"[fill=0Xffffffff]Gained: the [fill=0Xff0000]Red Bird Token[fill=0Xffffffff]. The cook asks to borrow it, and boils a kettle."},
  });
  // Needs all four elites beaten, in whatever order; with three down, nothing happens. The camera
  // moves to {13, 10} before the block opens, so the player sees the gate even when the last token
  // was won far off, as at {5, 7}.
  story.on(ROUND_END, elites({{5, 7}, {6, 2}, {12, 4}, {14, 12}}), {
      EventFocus{13, 10},
      EventText{"The four tokens tear free and fly to their sockets on the southeast face. The mountain gate opens, and breathes out a month of incense."},
      EventOpenBlock{13, 10},
  });

  // The matriarch keeps the stair.
  story.on(ROUND_BEGIN, ConditionPosition{11, 8}, {
      EventDialog{ROLE_XIANMU, "Visitors, and in boots! Have you brought your five pecks of rice, my dears? Never mind, we are taking other things now."},
      player("Where are all the people who own those sandals?"),
      EventDialog{ROLE_XIANMU, "Upstairs on their knees, giving a little of their souls with every breath. The children are being so good about it."},
      player("Stop the ceremony, old woman, or get off those stairs."),
      EventDialog{ROLE_XIANMU, "Stop it? Sweet child, it began while you were still looking for the door. But come to Granny, and I’ll see that you are in time to be part of it."},
  });
  // The stair is a diagonal: {13, 10}, {12, 9}, {11, 8}, {10, 7}, {9, 6}, {8, 5}, {7, 4}, each one
  // column west and one row north of the last. The next step opens at round end, so the matriarch
  // has to be faced first.
  story.on(ROUND_END, ConditionPosition{11, 8}, {EventOpenBlock{10, 7}});

  // Zhang Jiao is raised once more, and laid once more.
  story.on(ROUND_END, ConditionPosition{10, 7}, {
      EventFocus{7, 4},
      EventDialog{ROLE_ZHANGLU, "One petition to Heaven, one to Earth, one to the Waters! By ten thousand breaths and the seal on my brow, let the ground give back what it was lent!"},
      EventDialog{ROLE_ZHANGLU, "He stirs… Rise, Zhang Jiao, Great Teacher, and keep my door!"},
      EventFocus{9, 6},
      EventDialog{ROLE_ZHANGJIAOHUN, "The Blue Heaven is dead, the Yellow Heaven shall… oh, not again. Who is it this time? I had only just got comfortable."},
      player("Zhang Jiao! I’ve put that man down twice already. Does nobody in this country use a heavier lid?"),
  });
  // The summoning plays at the end of the round on {10, 7}, one step below, so he is already up
  // when the army arrives. His speech leans on that, for it answers Zhang Lu’s command.
  story.on(ROUND_BEGIN, ConditionPosition{9, 6}, {
      EventDialog{ROLE_ZHANGJIAOHUN, "Greetings, little lord; you have grown. I am commanded to tear you to pieces, and I find I cannot even raise a breeze about it."},
      player("Then begone, old ghost, and I’ll help you on your way. Your rebellion has been over for thirty years."),
  });
  // Opens the last step below Zhang Lu at {7, 4}. Without it the stair would stop here. As with
  // the matriarch, the speech comes at round begin and the way on at round end.
  story.on(ROUND_END, ConditionPosition{9, 6}, {
      EventDialog{ROLE_ZHANGJIAOHUN, "There, I can see through my hands. I began by curing the sick, you know, with a bowl of water, just as Zhang Lu did. Go and stop him while he has something left to be sorry with…"},
      EventOpenBlock{8, 5},
  });

  // Zhang Lu, under the spell and out of it.
  story.on(ROUND_BEGIN, ConditionPosition{7, 4}, {
      EventDialog{ROLE_ZHANGLU, "You come at the glad hour! The walls between the three realms are wearing thin, and I shall be the one to push them over. Gods, men and ghosts, all at one table!"},
      EventTrainDialog{"~~~", "And the dragon at the head of it, carving. Did it tell you what’s for dinner?", true},
      EventDialog{ROLE_ZHANGLU, "No more graves, no more partings! Every widow in Hanzhong shall have her husband back, and I shall see my mother. What are ten thousand souls against that?"},
      EventTrainDialog{"~~~", "They came to you because you fed them, and they brought their children because they trusted you. I’ve met demons with more shame.", true},
      EventDialog{ROLE_ZHANGLU, "Then you shall be the ten thousand and first. Sing louder, my flock!"},
  });
  // Hangs on success and names no cell, so it waits for the map to be won and not for a visit to
  // {7, 4}. Zhang Lu’s first line must stay first, since it shows him free of the spell, and the
  // last one names the next goal.
  story.on(ROUND_BEGIN, success, {
      EventDialog{ROLE_ZHANGLU, "It is so quiet. A voice came to me at my prayers, a month ago, and I have not heard my own since. My people… have I killed them?"},
      EventDialog{ROLE_SIMING, "You were under a spell, and it broke with the seal. They will wake with sore knees, and wanting their breakfast."},
      EventDialog{ROLE_ZHANGLU, "They shall have every grain in my storehouses. Thank you for striking hard. We set our sinners to mend a hundred paces of road, and I do not think Hanzhong has road enough for me."},
      EventDialog{ROLE_SIMING, "Begin with the one we came by; it is a disgrace."},
      EventDialog{ROLE_SIMING, "But first, think. You had the dragon in your head for a month, and a door opens both ways. Where is the rest of the formation?"},
      EventDialog{ROLE_ZHANGLU, "Its thoughts kept turning south, beyond the Lu River, to a chieftain’s wife descended from the god of fire. She has seen something that it wants hidden. Ask for Lady Zhurong, and expect to pay."},
  });

  // Teleports: to the hermit, from the underworld gate to just inside the mountain gate, and back from the hermit.
  story.on(ROUND_BEGIN, ConditionPosition{15, 8}, {EventDeliver{16, 11}});
  // {17, 10} is one column east of the underworld gate, which opens when the immortal is beaten.
  // {12, 9} is one step past the mountain gate, so this way spares the army the four tokens but
  // not the matriarch at {11, 8}.
  story.on(ROUND_BEGIN, ConditionPosition{17, 10}, {EventDeliver{12, 9}});
  // Lands beside {15, 8} and not on it. {15, 8} is the cell that carries the army to the hermit,
  // so landing there would put it straight back on the trigger for the trip it has just ended.
  story.on(ROUND_BEGIN, ConditionPosition{16, 12}, {EventDeliver{14, 8}});

  // The hermit knows a second way in, and gets to it eventually.
  story.on(ROUND_BEGIN, ConditionPosition{16, 11}, {
      EventDialog{ROLE_SHIFA, "A visitor! Mind the beans. I came here forty years ago to practise silence, and I can’t tell you what a success it has been."},
      EventTrainDialog{"~~~", "Then you’ll know this mountain. What can you tell me about getting inside?", true},
      EventDialog{ROLE_SHIFA, "[fill=0Xffffffff]Well, there are the [fill=0Xff0000]four tokens[fill=0Xffffffff]. Zhang Lu’s grandfather bound a beast to each, and you must beat every one before the [fill=0Xff0000]mountain gate[fill=0Xffffffff] will budge. It’s a terrible lot of walking."},
      EventTrainDialog{"~~~", "You say that like a man who knows a short cut.", true},
      EventDialog{ROLE_SHIFA, "[fill=0Xffffffff]Just north of my bean rows is the [fill=0Xff0000]underworld gate[fill=0Xffffffff]. The dead use it. The path behind it comes up inside the mountain, and never a token asked for."},
      EventDialog{ROLE_SHIFA, "It won’t open to the living, of course. I knew a man who tried holding his breath. It opened for him in the end, but that rather proves the rule."},
      EventDialog{ROLE_SHIFA, "[fill=0Xffffffff]Where was I? The [fill=0Xff0000]field stone[fill=0Xffffffff]! It spreads a little field of the living world around whoever holds it, and the gate can’t tell what to make of that."},
      EventDialog{ROLE_SHIFA, "No, it’s no use looking at my shelf. It belongs to an immortal, a lady, who has held it since the First Emperor’s day and lends nothing. I once asked her for some salt."},
      EventDialog{ROLE_SHIFA, "The arm has knit quite well, considering. Do give her my regards, from a distance."},
      EventText{"[fill=0Xffffffff]Quest received: [fill=0Xff0000]The Immortal’s Stone[fill=0Xffffffff]. Win the field stone from her to open the underworld gate."},
      EventFocus{13, 14},
      EventLightGrid{13, 14},
      EventText{"The clouds part to the southwest on the immortal’s house. Its fence is made of other people’s swords."},
      EventOpenBlock{13, 13},
  });

  // The immortal and her stone.
  story.on(ROUND_BEGIN, ConditionPosition{13, 14}, {
      EventTrainDialog{"~~~", "Good day, lady. The hermit sends his regards, and I’ve come to borrow your field stone.", true},
      EventDialog{ROLE_XIANREN, "No."},
      EventTrainDialog{"~~~", "There are ten thousand people in that mountain, and their souls are being fed to a dragon. Your stone could get me to them.", true},
      EventTrainDialog{"~~~", "You could at least stop sharpening that while I talk.", true},
      EventDialog{ROLE_XIANREN, "The last one had a sick mother. The one before was saving the empire. Both meant to rob tombs."},
      EventTrainDialog{"~~~", "I have the Arbiter of Fate with me. Won’t you take her word?", true},
      EventDialog{ROLE_XIANREN, "Words, again. In four hundred years I have been lied to by every kind of mouth, and never once by a sword arm."},
      EventTrainDialog{"~~~", "So if I hit you hard enough, you’ll believe I’m kind?", true},
      EventDialog{ROLE_XIANREN, "At last, someone who understands. Draw."},
  });
  // The quest runs in three openings: the hermit opens {13, 13}, one row north of this house;
  // beating the immortal opens {16, 10}; and that leads to the teleport at {17, 10}. Opening the
  // gate is all the stone does here. The camera stays put, so the closing text has to say where to
  // go.
  story.on(ROUND_END, elites({{13, 14}}), {
      EventDialog{ROLE_XIANREN, "Enough. Three times you left your own side open to cover a soldier. Dreadful swordplay, and quite convincing."},
      EventTrainDialog{"~~~", "I’ll take that as praise, once I can breathe. And the stone?", true},
      EventText{"[fill=0Xffffffff]She lifts it off the lid of her pickle jar. Gained: the [fill=0Xff0000]field stone[fill=0Xffffffff]."},
      EventDialog{ROLE_XIANREN, "Keep your people close around it, down there. If someone you have buried calls to you, walk on."},
      EventTrainDialog{"~~~", "There are a good many who might. What do I owe you?", true},
      EventDialog{ROLE_XIANREN, "Another bout, in a hundred years. Practise."},
      EventOpenBlock{16, 10},
      EventText{"The stone hums in your hand. North of the hermit’s beans the underworld gate grinds open, and the grass before it turns white with frost."},
  });

  // The two old men, whose errand opens the storerooms inside the mountain.
  story.on(ROUND_BEGIN, ConditionPosition{11, 13}, {
      EventDialog{ROLE_LAOTOUA, "Sixteen generations, and I’m the one to lose it. Oh, how shall I face them? And I’ll be seeing them so soon!"},
      EventTrainDialog{"~~~", "Come away from that well, grandfather, and tell me who you can’t face.", true},
      EventTrainDialog{"~~~", "Somebody fetch him a stool. I think this may be a long one.", true},
      EventDialog{ROLE_LAOTOUA, "My ancestors! The first of us measured out rice for the Supreme Founder, when he was only King of Hanzhong and glad of a second helping."},
      EventDialog{ROLE_LAOTOUA, "A second helping of millet, some say, but that’s my cousin’s side, and they were never reliable."},
      EventDialog{ROLE_LAOTOUA, "[fill=0Xffffffff]Anyhow, the king gave him a [fill=0Xff0000]bronze rice measure[fill=0Xffffffff], and we’ve had it ever since. When the cult came round collecting metal, I asked my friend the mason to hide it where nobody would look."},
      EventDialog{ROLE_LAOTOUA, "Well, they marched him off to cut their storerooms, and he came back empty-handed, with his wits in a knot. I ask him where it is, and he crows like a cock."},
      EventDialog{ROLE_LAOTOUA, "[fill=0Xffffffff]He might tell a stranger. They call him the [fill=0Xff0000]mad old man[fill=0Xffffffff] now, and he lives away on the [fill=0Xff0000]north[fill=0Xffffffff] side. Be gentle with him, for he was the best of us."},
      EventText{"[fill=0Xffffffff]Quest received: [fill=0Xff0000]The Hidden Heirloom[fill=0Xffffffff]. Ask the mad old man what became of the rice measure."},
      EventFocus{10, 1},
      EventText{"Far to the north, beyond the mountain, stands a beautifully built cottage with its door in the roof. The paths to it are open."},
      EventOpenBlock{9, 1},
      EventOpenBlock{11, 2},
  });
  // The first old man opens the paths to this cottage. The storerooms flank the stair: {8, 6} is
  // just west of {9, 6}, and {9, 5} just east of {8, 5}. They are entered from inside, so this can
  // be done while the mountain is still shut and pays off once the army is in.
  story.on(ROUND_BEGIN, ConditionPosition{10, 1}, {
      EventDialog{ROLE_LAOTOUB, "Give it back! It’s up your sleeve, it’s up all your sleeves! Give me back my treasure!"},
      EventTrainDialog{"~~~", "Your treasure? We came about your friend’s, the bronze measure.", true},
      EventTrainDialog{"~~~", "All right, gently. Look: two sleeves, and only arms in them. What have you lost?", true},
      EventDialog{ROLE_LAOTOUB, "Her comb. It has one of her hairs in it still. I hid his pot in one storeroom and her comb in the other, right under the priests, and then the mountain shut its mouth."},
      EventTrainDialog{"~~~", "I’ll look for them both. You cut those rooms, so you must have left yourself a way in.", true},
      EventDialog{ROLE_LAOTOUB, "Of course I did! Pull this string, so, and both the storerooms open, one each side of the great stair. Then you just walk in from the inside!"},
      EventTrainDialog{"~~~", "From the inside. So that’s two treasures to find, two doors open, and neither one a way into the mountain.", true},
      EventOpenBlock{8, 6},
      EventOpenBlock{9, 5},
  });
}

// Acts at once when called, whereas script sets scenes up for later. It checks neither the round,
// the cell nor the round type, so the caller must bring values that make sense for this map.
void SetState(Story& story, int curRound, int x, int y, RoundType roundType) {
  // The first three arguments are all int, so a swapped pair would still compile and mean another
  // cell: {13, 10}, the mountain gate, would become {10, 13}.
  story.state.SetState(curRound, x, y, roundType);
}

}  // namespace warscript::instance2::map_11
