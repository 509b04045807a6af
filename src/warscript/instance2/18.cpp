// Map 18: the Mirror of Goguryeo. The way to the king’s treasure lies through his charcoal door.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_18 {

// Fills the given story with the handlers of one map, where a main road and several side errands
// are joined by the gates that each step opens. The elder brother at (6, 8) opens the yard round
// (7, 2), the younger brother there opens the side door (8, 7), and the two guards behind it give
// way to (10, 8) and (11, 9). Apart from that road, the boy at (10, 6) opens the marquis’s
// stockade, the soldiers at (5, 3) open the tomb, and three keepers guard the treasury. Opponents
// speak when a round begins on their cell, and what follows their defeat waits for a round’s end.
void script(Story& story) {
  // The palace wall, its gates and the people worth meeting. (7, 2) and (13, 5) are lit twice, on purpose.
  story.on(ROUND_BEGIN, ConditionPosition{4, 4}, {
      EventLightGrid{10, 13},
      EventLightGrid{11, 14},
      EventLightGrid{10, 12},
      EventLightGrid{11, 13},
      EventLightGrid{10, 11},
      EventLightGrid{10, 10},
      EventLightGrid{11, 11},
      EventLightGrid{10, 9},
      EventLightGrid{11, 10},
      EventLightGrid{10, 8},
      EventLightGrid{11, 9},
      EventLightGrid{10, 7},
      EventLightGrid{11, 8},
      EventLightGrid{11, 7},
      EventLightGrid{10, 5},
      EventLightGrid{11, 6},
      EventLightGrid{10, 4},
      EventLightGrid{11, 5},
      EventLightGrid{10, 3},
      EventLightGrid{11, 4},
      EventLightGrid{10, 2},
      EventLightGrid{11, 3},
      EventLightGrid{7, 2},
      EventLightGrid{13, 5},
      EventLightGrid{12, 5},
      EventLightGrid{13, 6},
      EventLightGrid{14, 6},
      EventLightGrid{13, 5},
      EventLightGrid{12, 4},
      EventLightGrid{6, 2},
      EventLightGrid{7, 3},
      EventLightGrid{8, 3},
      EventLightGrid{8, 2},
      EventLightGrid{16, 9},
      EventLightGrid{16, 10},
      EventLightGrid{16, 11},
      EventLightGrid{5, 3},
      EventLightGrid{6, 8},
      EventLightGrid{7, 2},
      EventLightGrid{10, 6},
      EventLightGrid{9, 8},
      EventLightGrid{9, 7},
      EventLightGrid{15, 10},
      EventLightGrid{12, 13},
      EventLightGrid{17, 12},
      EventLightGrid{17, 10},
  });

  // The way back from the marquis’s stockade.
  story.on(ROUND_BEGIN, ConditionPosition{13, 14}, {EventDeliver{7, 7}});

  // The end of a long road.
  story.on(ROUND_BEGIN, ConditionPosition{4, 4}, {
      player("A thousand miles of pine trees, and every one of them uphill. If that smoke isn’t Goguryeo, Siming, I shall lie down here and take root."),
      EventDialog{ROLE_SIMING, "It is. Somewhere on that mountain is a palace, and in the palace, if Zhuge Liang was right, a mirror that shows demons as they are."},
      player("He had very little breath left, and he spent it on telling us, so it’s there. We’ll try south along the wall for a way in."),
  });

  // The elder brother knows of a door.
  story.on(ROUND_BEGIN, ConditionPosition{6, 8}, {
      player("Three times round the wall, and back at the same woodpile. Who builds a palace with no door?"),
      EventDialog{ROLE_SIMING, "People who have met their neighbours. You might ask the old man behind the logs, who has watched us go by all three times."},
      player("Good day, grandfather! How does a stranger get in to see your king?"),
      EventDialog{ROLE_LAOTOUA, "In a cage, as a rule. The last lot came from Sun Quan with presents, and the king sent their heads on to Wei. Lovely manners they had, too."},
      player("I still have a use for my head. Is there a quieter way?"),
      EventDialog{ROLE_LAOTOUA, "There’s the side door, where the charcoal goes in. My little brother carried it for forty years, until they turned him off for being old, which is nonsense, the boy’s barely seventy."},
      EventDialog{ROLE_SIMING, "Seventy-three. And did the boy remember to give back his key?"},
      EventDialog{ROLE_LAOTOUA, "He never gave back a thing in his life, madam, ask him about my ladder. He lives due north, behind all those fences. I’ll have the latches lifted for you, only don’t say who sent you."},
      player("We never met, grandfather, and it was a pleasure."),
      EventFocus{7, 2},
      EventText{"The old man whistles, and a grandchild scampers off to the north. One after another, the gates of his brother’s yard are unlocked."},
      EventOpenBlock{6, 2},
      EventOpenBlock{7, 3},
      EventOpenBlock{8, 3},
      EventOpenBlock{8, 2},
  });

  // The younger brother has the key.
  story.on(ROUND_BEGIN, ConditionPosition{7, 2}, {
      player("Shutters closed, no smoke, and a very good ladder. Do you suppose he’s died?"),
      EventDialog{ROLE_SIMING, "I would have been told. He is behind the door, holding his breath."},
      EventDialog{ROLE_LAOTOUB, "I am not! And my brother sent you. You have the look of people who’ve been talked at."},
      player("We need the key to the charcoal door. There are demons loose in my country, and your king has the one mirror that will show them."),
      EventDialog{ROLE_LAOTOUB, "Forty years I kept that palace warm, and the steward sent me home with a bag of millet. What do I care for its mirrors, or your demons either?"},
      EventDialog{ROLE_SIMING, "Nothing at all. Though if an army came in by that door, I imagine the steward would have a great deal to explain."},
      EventDialog{ROLE_LAOTOUB, "He would, wouldn’t he? In front of everybody… Here, take it. South of here, low down in the wall, and it sticks, so kick it."},
      player("It shall have one kick from me and another for the millet."),
      EventFocus{8, 7},
      EventText{"A scout runs south with the key. You hear a click and two thumps, and the side door opens in a puff of charcoal dust."},
      EventOpenBlock{8, 7},
  });

  // Two guards inside the side door.
  story.on(ROUND_BEGIN, ConditionPosition{9, 8}, {
      EventDialog{ROLE_GONGTINGSHOUWEI, "Halt! This entrance is for charcoal, between dawn and the second drum. You are late, and you are not charcoal."},
  });
  // The second guard has a handler of his own, so his speech depends on neither the first guard
  // nor the order in which the two are met. He stands under the same role as the one at (9, 8);
  // only the cell tells them apart. Nothing is opened here, because the reward for both is kept
  // together in the next handler. If he is moved, three places must agree: this condition, the
  // list of elites below, and the light on (9, 7) in the opening.
  story.on(ROUND_BEGIN, ConditionPosition{9, 7}, {
      EventDialog{ROLE_GONGTINGSHOUWEI, "Visitors give up their weapons, kneel, and wait to be sent for. You have broken eleven regulations so far, and I am the penalty for all of them."},
  });
  // The outcome for both guards is held in one handler, keyed by the same two cells as their
  // speeches. It opens (10, 8) and (11, 9), both lit since the opening, and these are the only
  // events: no text and no turn of the view, so the player gets no announcement that the way has
  // changed. The inner braces are single cells and the outer ones the list, which is why even one
  // opponent, as with the marquis, is written with two pairs.
  story.on(ROUND_END, elites({{9, 8}, {9, 7}}), {
      EventOpenBlock{10, 8},
      EventOpenBlock{11, 9},
  });

  // A farm boy has tried to rescue his father.
  story.on(ROUND_BEGIN, ConditionPosition{10, 6}, {
      EventDialog{ROLE_LIXIAOZHUANG, "Don’t… don’t come any closer. I’ve got a hoe."},
      player("You’ve got half a hoe, and an arrow in your leg. Lie still, lad. Who did this?"),
      EventDialog{ROLE_SIMING, "A poor shot, whoever it was. You are not due for sixty years, child, so you may stop shaking and tell us."},
      EventDialog{ROLE_LIXIAOZHUANG, "The Marquis of Bunai’s men. His hunt came through our beans, and Father caught the bridle and asked him to go round. The horse shied, and the marquis went in the dung pit."},
      player("I’d have paid to see that. What did it cost your father?"),
      EventDialog{ROLE_LIXIAOZHUANG, "They dragged him off behind the same horse. He’s to be flogged every day until the marquis feels clean. I went to fetch him home, and I only got as far as the gate."},
      EventDialog{ROLE_SIMING, "This is not what we came for, my lord. I know that look, so I say it purely for the record."},
      EventDialog{ROLE_LIXIAOZHUANG, "We’ve an ox. She’s old, but she’s willing, and you can have her. Only bring him out, please, he’s got a bad chest."},
      player("Keep your ox. Hold this cloth tight on the wound, and tell me where they have him."),
      EventDialog{ROLE_LIXIAOZHUANG, "Due south, in the stockade. His name’s Li Si. I’d nearly got the hinge off when they shot me."},
      EventText{"Quest gained: “Half a Hoe”. Defeat the Marquis of Bunai, to the south, and set Li Si free."},
      EventFocus{10, 11},
      EventOpenBlock{10, 11},
      EventText{"The stockade gate is hanging by one nail. As you watch, it leans slowly outward and falls open."},
  });

  // The marquis, and his prisoner.
  story.on(ROUND_BEGIN, ConditionPosition{11, 12}, {
      EventDialog{ROLE_BUNAIHOU, "First the peasant, then his whelp, and now their friends. Nine baths I have taken, and the dogs still follow me about! You shall pay for every one with a yard of skin."},
  });
  // The talk takes for granted that the boy has been met: the player says that his son sent them,
  // and speaks of the wounded leg and the broken hoe. That holds because the stockade gate (10,
  // 11) is opened in this script only by the boy’s own handler at (10, 6). Open it anywhere else
  // and these lines could be spoken by someone who never saw him. Nothing is granted or unlocked
  // here; the reward is directions. The plunder southeast of (11, 12) agrees with the lit cell
  // (12, 13), and the treasury to the east with the gates at (16, 9) to (16, 11), so moving those
  // cells means rewording Li Si.
  story.on(ROUND_END, elites({{11, 12}}), {
      player("Li Si? Hold out your wrists and I’ll have that rope off. Your son sent us."),
      EventDialog{ROLE_LISI, "Xiaozhuang? I heard him shouting at the gate, and then I heard the bowstring. They told me he was dead."},
      player("They lied. He has a hole in his leg, he’s broken your hoe, and he tried to give me the ox."),
      EventDialog{ROLE_LISI, "That was a good hoe… Don’t mind me, it’s the dust in here. I’ve nothing to thank you with but what I overheard: the marquis keeps his plunder just southeast of us, and there’s far better in the king’s treasury, to the east."},
      EventDialog{ROLE_SIMING, "A royal treasury, and directions to it. It seems this may have been what we came for after all."},
      player("I’ll try not to bring that up more than once a day. Was there any talk of a mirror?"),
      EventDialog{ROLE_LISI, "Not in front of me. But three officers hold the keys of that treasury, and nobody sets three men to watch a turnip."},
      player("We’ll ask all three. Now go north to your boy, and tell him he did get that gate open."),
  });

  // Two soldiers off duty.
  story.on(ROUND_BEGIN, ConditionPosition{5, 3}, {
      EventDialog{ROLE_LIUWUJU, "They say old King Sansang is walking again. The cook’s cousin saw him by the tomb, as plain as I see you."},
      EventDialog{ROLE_NIUYOU, "Walking? He rides. On a pig nine feet high, with eyes like braziers."},
      EventDialog{ROLE_LIUWUJU, "Nobody told me about the pig! Is it true he was buried with a magic mirror?"},
      EventDialog{ROLE_NIUYOU, "Clutching it. It shows what you really are. A grave robber took one look, and found he’d been a weasel all along."},
      EventDialog{ROLE_LIUWUJU, "His poor wife! And I’m posted there tonight, over east among the pines. At least the tomb gates are locked."},
      EventDialog{ROLE_NIUYOU, "Locked? The last watch ran off so fast that they left the keys in, and one man’s boots."},
      player("Take away the pig and the weasel, and that still leaves a mirror. I think we should pay our respects."),
      EventText{"Quest gained: “The Dead King’s Mirror”. Search King Sansang’s tomb, to the east."},
      EventFocus{13, 5},
      EventOpenBlock{12, 4},
      EventOpenBlock{12, 5},
      EventOpenBlock{13, 6},
      EventOpenBlock{14, 6},
      EventText{"The gates of the tomb swing open in the wind. In front of them stands a pair of boots."},
  });

  // The dead king, who has no mirror.
  story.on(ROUND_BEGIN, ConditionPosition{13, 5}, {
      EventDialog{ROLE_SHANSHANGWANG, "Who is tramping on my roof? Seven rows of pines they planted to shut out my dead brother’s complaining, and I had only just dropped off."},
      player("Forgive the hour, Your Majesty. We’ve come to borrow a mirror, and then you can go straight back to being dead."),
      EventDialog{ROLE_SHANSHANGWANG, "Borrow! I shall put you in the ground, thief, and come round every night to ask for things!"},
  });
  // The tomb is a side road: no gate opens here, and the army’s gain is the aura instead of the
  // mirror the quest promised. The buff is listed before its text, the reverse of the formation
  // cells on map 17, so the words describe something already granted. The name “Dragon Fury” is
  // plain text, tied to the constant only by standing next to it. The player’s line about
  // searching the whole tomb is what closes the quest for the reader, as no event marks it as
  // done.
  story.on(ROUND_END, elites({{13, 5}}), {
      player("One crown, two wine jars and a pillow. I’ve been through the whole tomb, and there’s nothing here you could see your face in."),
      EventDialog{ROLE_SIMING, "Kings leave the useful things to their sons, so we must try the living one. Still, he has gone back to sleep without his temper, and it seems a pity to waste it."},
      EventGetBuff{BUFF_TIANJIANGLONGZE}.NeedRemove(),
      EventText{"The old king’s rage coils out of the tomb and settles on your banners. The army gains the aura “Dragon Fury”."},
  });

  // The living king.
  story.on(ROUND_BEGIN, ConditionPosition{15, 10}, {
      EventDialog{ROLE_DONGCHUANWANG, "You creep in with the charcoal, beat my guards, and stand in my hall in your boots. I am Dongcheon, of the blood of Jumong the archer. What does the Middle Kingdom want this time?"},
      player("One mirror, to hunt demons with. I’d much sooner ask than take, but I see you’ve already strung your bow."),
  });
  // The ending hangs on success, which names no cell, whereas the other fights here name theirs
  // through elites. The words still assume that the king met at (15, 10) has just been beaten, so
  // a different final opponent would need a new speech here as well as a new cell above. No side
  // errand is mentioned, and rightly so: the boy, the tomb and the treasury are not conditions of
  // this handler, and a player may arrive without having touched them. The mirror itself is handed
  // over in words alone; no event here records it.
  story.on(ROUND_END, success, {
      EventDialog{ROLE_DONGCHUANWANG, "Enough. From this step I can see every roof in Hwando, and they are all thatch. I know what your armies do when they have won."},
      player("So do I. I’ve marched through what was left. Give me the mirror, and not one of those roofs will lose a straw."),
      EventDialog{ROLE_DONGCHUANWANG, "Ten kings kept it before me, and I shall be remembered as the one who gave it up. Swear, then. No fire, no killing, and nobody led away on a rope."},
      player("I swear it, and we start for home at dawn. You’ll be remembered as the one who still had a city."),
      EventDialog{ROLE_DONGCHUANWANG, "Take it, and march quickly, for the wind from your country has been blowing strangely cold. And keep it wrapped. I once uncovered it at a council of my ministers, and I have not slept well since."},
  });

  // The three keepers of the treasury.
  story.on(ROUND_BEGIN, ConditionPosition{13, 11}, {
      EventDialog{ROLE_CANGZHULI, "The treasury is shut. I have said no to a king, stranger, and to his face, so do not expect to do better."},
  });
  // The keepers stand in one line, at (13, 11), (13, 9) and (13, 7), two apart. Each handler tests
  // its own cell only, so they can be challenged in whatever order the player reaches them, and
  // for that reason no speech should refer to a colleague already beaten.
  story.on(ROUND_BEGIN, ConditionPosition{13, 9}, {
      EventDialog{ROLE_YIBASU, "I was called from the plough to keep this key, and I never left a furrow half done. You may knock me down, but I shall not step aside."},
  });
  // The last of the three cells that the treasury’s handler lists. Yan Liu’s pearls are only talk:
  // no event in this script places or counts them, so his line can be reworded without touching
  // anything else.
  story.on(ROUND_BEGIN, ConditionPosition{13, 7}, {
      EventDialog{ROLE_YANLIU, "There is nothing in that treasury! No gold, no sables, and certainly no pearls in the second chest from the left. Oh, bother, now I shall have to kill you."},
  });
  // One handler pays for all three fights, and its text, with three keys in three locks, relies on
  // every keeper having been beaten. The three cells must match those of the speeches above. The
  // view goes to (16, 10), the middle gate, before any of them opens. It is not sent back, unlike
  // at the arsenal on map 17: the last fight may have been at any of the three cells, so a fixed
  // return to (13, 7), say, would be wrong for a player who finished at (13, 11).
  story.on(ROUND_END, elites({{13, 11}, {13, 9}, {13, 7}}), {
      EventFocus{16, 10},
      EventOpenBlock{16, 9},
      EventOpenBlock{16, 10},
      EventOpenBlock{16, 11},
      EventText{"Three keys turn in three locks. To the east, the treasury gate opens on a smell of camphor and furs."},
  });
}

}  // namespace warscript::instance2::map_18
