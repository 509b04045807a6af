// Map 15: the Blood Formation. In Luoyang the monarch learns who tore the rift, and meets the dragon in its last host.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_15 {

// Registers the city of the last battle against the dragon: one required path to the altar and two
// side quests beside it. Seven keepers open the altar court at (8, 10), three guards open the
// cells before the dragon on (11, 13), and success plays the ending. The widow on (9, 5) and the
// elder on (9, 9) each open a gate, set a fight behind it and pay with another gate. Several
// scenes are split over more than one registration on the same cell, so their place in the
// function matters as well as their round phase.
void script(Story& story) {
  // Luoyang. The lights of this opening are registered below.
  story.on(ROUND_END, ConditionPosition{4, 4}, {
      EventText{"You reach Luoyang at what should be noon. The sky is the colour of liver, and in every gutter a thread of red is creeping south, uphill and down alike."},
      player("Even I can smell them this time, Siming. Demons in every ward, and the altar down south where all that blood is going. We’ve crossed the empire three times to find this place."),
  });

  // A demon in the northern ward.
  story.on(ROUND_BEGIN, ConditionPosition{9, 2}, {
      EventDialog{ROLE_SHIZHE, "Why, it’s the fool with the bag! We drink your health every night, you know. Have you brought anything else to untie?"},
      player("I’ve been called worse by gods, so you’ll have to try harder. However you got into this world, I’m the one who is going to throw you out of it."),
  });

  // Second half of the opening on (4, 4), in the same phase as its text. The twelve cells are a
  // guide to the whole map: the dragon on (11, 13), the seven keepers whose fall opens the altar
  // court, the treasury on (14, 9), the widow on (9, 5), the elder on (9, 9), and (5, 7) beside
  // the elder’s reward gate. If a keeper is moved, his cell has to change here, in the altar
  // condition and, for the four northern ones, in the condition that turns the view to (8, 4).
  story.on(ROUND_END, ConditionPosition{4, 4}, {
      EventLightGrid{11, 13},
      EventLightGrid{13, 12},
      EventLightGrid{15, 12},
      EventLightGrid{16, 11},
      EventLightGrid{9, 2},
      EventLightGrid{10, 2},
      EventLightGrid{10, 3},
      EventLightGrid{11, 3},
      EventLightGrid{14, 9},
      EventLightGrid{5, 7},
      EventLightGrid{9, 5},
      EventLightGrid{9, 9},
  });

  // The widow’s quest.
  story.on(ROUND_BEGIN, ConditionPosition{9, 5}, {
      EventDialog{ROLE_FUCHOU, "You have soldiers, and you are not from here. Good. Can you read what I have chalked on my door?"},
      player("“Ox Jaw” and “Little Smiler”. Who are they?"),
      EventDialog{ROLE_FUCHOU, "Demons, in sergeants’ coats. The altar was one short, and my husband had gone out for lamp oil. One held him, and the other brought me back the jar."},
      EventDialog{ROLE_FUCHOU, "No, keep your sleeve, I am not going to cry. I have put that off until both names are crossed out."},
      EventDialog{ROLE_FUCHOU, "You will want to know where. Ox Jaw stands just west of here, and the Smiler to the east, behind a gate that I can unbar. I tried with the kitchen knife, but I am too short."},
      EventTrainDialog{"~~~~", "You’ve waited long enough, mistress. Keep the chalk in your hand.", true},
      EventText{"[fill=0Xffffff]Defeat both demon sergeants, west and east of the widow’s door. Quest received: [fill=0Xff0000]Two Names in Chalk"},
  });
  // Keeps the widow’s promise to unbar the gate to the east. It waits for the end of the round so
  // that the gate moves after her quest text. Little Smiler on (13, 5) stands just past (12, 4),
  // while Ox Jaw on (7, 5) needs no gate, so the two can be fought in either order.
  story.on(ROUND_END, ConditionPosition{9, 5}, {EventOpenBlock{12, 4}});
  // Both sergeants have to fall before this plays, as her “One… and two” assumes; beating one
  // alone gives no reply. The view moves to (10, 5) before the block there opens, so the player is
  // looking at the yard when the gate goes, and the text comes last to explain it.
  story.on(ROUND_END, elites({{7, 5}, {13, 5}}), {
      EventDialog{ROLE_FUCHOU, "One… and two. What he put by for our old age is in the yard, and I want you to have it. Go quickly, please, I think I am about to begin."},
      EventFocus{10, 5},
      EventOpenBlock{10, 5},
      EventText{"The yard gate swings open on your reward, the thrift of thirty years. Your soldiers find reasons to rattle their gear, so that she will not be overheard."},
  });

  // A switch in the northern ward.
  story.on(ROUND_END, ConditionPosition{11, 4}, {EventOpenBlock{8, 4}});

  // The elder’s errand. The gate is announced here and opens at the round’s end.
  story.on(ROUND_BEGIN, ConditionPosition{9, 9}, {
      EventDialog{ROLE_ZHANGSI, "Arbiter Siming, your reports have grown partial. And this will be the accused. I am a warden of the forbidden realm, and I find myself obliged to ask a service."},
      player("You’re the one who signed the charge against me. It must be a large service."),
      EventDialog{ROLE_ZHANGSI, "There has been a theft. The Pearl of Hours, on which the years are wound like thread, is gone from its casket. The thieves left a painted fish’s eye, and we have been bowing to it."},
      player("First the bag, and now this. How long have you been bowing to a fish?"),
      EventDialog{ROLE_ZHANGSI, "That is under inquiry. We have traced the pearl to four demons in the old treasury, east of here, but no warden may lift a hand on mortal ground."},
      player("So you need a hand that’s dirty already. Will it count for anything at my trial?"),
      EventDialog{ROLE_ZHANGSI, "I may promise nothing. I can open the treasury gate, and I shall hear every word that is spoken beyond it."},
      player("That’s honest, at least. I’d have fetched it anyway, sooner than leave the years with that lot."),
      EventFocus{14, 9},
      EventText{"The elder writes one character on the air. To the east, the bolts of the treasury gate begin to slide back by themselves."},
  });
  // Carries out what the elder’s scene announced at the start of the round, when the view was
  // turned to (14, 9). The same cell is used again below as the place of the treasury scene and as
  // one of the four thieves, so changing it here means changing it there.
  story.on(ROUND_END, ConditionPosition{9, 9}, {EventOpenBlock{14, 9}});

  // Shut in with the thieves. This scene goes on below the line of the demon who holds the pearl.
  story.on(ROUND_END, ConditionPosition{14, 9}, {EventCloseBlock{13, 9}});
  // First part of the treasury scene. The text speaks of the iron gate at the beginning of the
  // round, while the block at (13, 9) comes down at the end, through the handler just above. From
  // then on the party is shut in until the thieves on (14, 8), (15, 8) and (15, 9) are beaten,
  // since the handler for those three is the one that opens (13, 9) again.
  story.on(ROUND_BEGIN, ConditionPosition{14, 9}, {
      EventText{"Chains rattle, and an iron gate comes down behind your rearguard. In the dark ahead, a heap of stolen silk yawns and sits up."},
      EventDialog{ROLE_SHIZHE, "Who’s that clanking? I was dreaming of a plague, and I had just got to the good part."},
      EventTrainDialog{"~~~", "We’ve come for the Pearl of Hours. Hand it back, and you can go and see how it ends.", true},
  });
  // The middle of the conversation, hung on another cell, (15, 8), because another demon speaks
  // it. It answers “Hand it back” from the part above and is answered in turn by the part below.
  // All three share one phase, so the talk reads properly only while handlers of the same phase
  // run in the order of their registration; keep the three in this sequence.
  story.on(ROUND_BEGIN, ConditionPosition{15, 8}, {
      EventDialog{ROLE_SHIZHE, "Give it back? With this pearl my master slit the ages like a sack of millet, in one stroke, and I held his sleeve! You shall have it when you have my hand off."},
  });
  // Closes the conversation and names the price of leaving. The four thieves are then split
  // between two conditions: the one on (14, 9) confesses when he falls, and the other three yield
  // the pearl and the gates. Neither condition refers to the other, so the course of the fight
  // decides which comes first; if both are met in the same round, the confession is the one
  // registered first.
  story.on(ROUND_BEGIN, ConditionPosition{14, 9}, {
      EventTrainDialog{"~~~", "Stop hammering on that gate, you at the back. We’ll leave when we have what we came for.", true},
      EventDialog{ROLE_SHIZHE, "Then you’ll never leave, for the pearl stays with us. And you, of all people, asking for it! Oh, if you only knew."},
  });

  // The confession.
  story.on(ROUND_END, elites({{14, 9}}), {
      EventTrainDialog{"~~~", "You were laughing at me before you lost those teeth. Tell me the joke. What did the dragon want with the pearl?", true},
      EventDialog{ROLE_SHIZHE, "To tear the rift, what else? Take your foot off! He hooked one claw through it and pulled, and time ripped from top to bottom."},
      EventTrainDialog{"~~~", "I opened the rift. I untied the bag, and that same night the sky split. I watched it happen.", true},
      EventDialog{ROLE_SHIZHE, "It’s a bag, it holds things! He sat a month with the pearl in his claw, waiting for some honest fool to pull that string while Heaven was looking."},
      EventTrainDialog{"~~~", "I learned the name of every village they burned, and said them over at night… and it was never me. Did you hear that, warden? It was never me.", true},
  });

  // The pearl is won back, and the monarch cleared.
  story.on(ROUND_END, elites({{14, 8}, {15, 8}, {15, 9}}), {
      EventText{"The Pearl of Hours rolls from the last thief’s fist, scored across by one great claw. The elder takes it in both hands, reads the mark, and kneels to you in the dirt. Siming has already struck out the charge, so hard that the brush has gone through the page."},
      EventFocus{5, 6},
      EventText{"Your errand is done and your name is clean. For your reward the elder lifts the iron gate, and unseals another, far to the west, with Heaven’s amends lying beyond it."},
      EventOpenBlock{13, 9},
      EventOpenBlock{5, 6},
  });

  // A shortcut from the eastern edge to the far west. It lands on (5, 5), directly above the gate
  // at (5, 6) that the elder unseals as his reward, and so saves crossing the city from the
  // treasury side. No teleport in this function leads the other way.
  story.on(ROUND_BEGIN, ConditionPosition{17, 11}, {EventDeliver{5, 5}});

  // The way to the altar: its seven keepers, then the last three guards.
  story.on(ROUND_END, elites({{13, 12}, {15, 12}, {16, 11}, {9, 2}, {10, 3}, {10, 2}, {11, 3}}), {
      EventFocus{8, 10},
      EventText{"Seven red lamps hang over the gate of the altar court. The seventh gutters out with its keeper, and the gate sags open."},
      EventOpenBlock{8, 10},
  });
  // Second lock on the altar. The seven keepers have opened (8, 10), and these three guards stand
  // in the court behind it. Their fall clears (10, 12), (10, 13) and (11, 12), the cells to the
  // west and north of the dragon on (11, 13), so he can be approached from more than one side. As
  // with the other lists, one guard left standing keeps all three blocks shut.
  story.on(ROUND_END, elites({{9, 11}, {9, 12}, {10, 11}}), {
      EventOpenBlock{10, 12},
      EventOpenBlock{10, 13},
      EventOpenBlock{11, 12},
  });

  // The four northern keepers only turn the view to a gate; it is the switch that opens it.
  story.on(ROUND_END, elites({{9, 2}, {10, 2}, {10, 3}, {11, 3}}), {EventFocus{8, 4}});

  // Demons before the altar.
  story.on(ROUND_BEGIN, ConditionPosition{13, 12}, {
      EventDialog{ROLE_SHIZHE, "Nobody disturbs the rite! I have sworn to shield it with my body, and I am promised a province when the realms are one."},
      EventTrainDialog{"~~~", "With that body? I’ve seen better shields woven out of reeds. I hope you asked for the province in advance.", true},
  });
  // Spoken on the cell of one of the last three guards, so it is heard after the gate of the court
  // has opened, whereas the boast on (13, 12) belongs to one of the seven keepers. The “one more
  // inch” is taken up twice: by the monarch’s reply here and by the dragon’s parting words on
  // success. Change the phrase in one place and the others lose their sense.
  story.on(ROUND_BEGIN, ConditionPosition{9, 11}, {
      EventDialog{ROLE_SHIZHE, "Too late, too late! The basin wants one more inch. Look up, you can see the floor of Heaven sagging!"},
      EventTrainDialog{"~~~", "I’ve won battles by less than an inch. Shields together, and walk straight over him.", true},
  });

  // The dragon in Sima Yi.
  story.on(ROUND_BEGIN, ConditionPosition{11, 13}, {
      EventDialog{ROLE_SIMAYI, "You are a day earlier than I had allowed. It makes no difference. Sit, if you like; you have walked a long way behind me."},
      EventTrainDialog{"~~~", "Lü Bu’s corpse, Guan Yu’s shadow, and now an old man in a bedgown. Is there anything of Sima Yi left in there, dragon?", true},
      EventDialog{ROLE_SIMAYI, "Nearly all. We found so little to disagree about. He wanted three kingdoms under one hand, and I asked him why he should stop at kingdoms."},
      EventTrainDialog{"~~~", "Heaven, earth and the underworld, boiled down in one pot. What becomes of the people who live in them?", true},
      EventDialog{ROLE_SIMAYI, "Gods, men and ghosts will stand where I put them, for ever. Nobody will be born, nobody will die, and there will be no more war. You have buried so many soldiers; tell me that you are not tempted."},
      EventTrainDialog{"~~~", "I saw your peace in Liaodong, stacked beside the gate. You hung your crime round my neck and I carried it the length of the empire. I’ve come to give it back.", true},
      EventDialog{ROLE_SIMING, "I was sent to watch a culprit, and I knew better long before Heaven did; I should have told you so. The page after tonight is blank, my lord. Throw in every spear we have, and I will stand here with you to the last."},
      EventDialog{ROLE_SIMAYI, "This body has outwaited three lords of the house of Cao. I can spare you a quarter of an hour."},
  });

  // The formation is undone.
  story.on(ROUND_END, success, {
      EventDialog{ROLE_SIMAYI, "One inch. A thousand years of patience, and one inch… Keep your three small realms, then. You shall not have my hide to go with them."},
      EventText{"The old man crumples, and all that is left of the dragon, a thing no longer than an eel, whips away into the clouds. The altar cracks from end to end. Out of the Blood Formation the souls rise in their thousands, like lanterns let go, and Siming calls each one by name."},
  });
}

}  // namespace warscript::instance2::map_15
