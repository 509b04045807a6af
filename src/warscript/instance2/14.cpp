// Map 14: the Dead of Liaodong. Sima Yi has come and gone, and his massacre is feeding the formation.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_14 {

// Registers a ruined city in which each finished scene opens the next gate. Two ghosts come first,
// and their defeat opens (11, 9) and (10, 4); a letter then leads from the old man on (12, 5) to
// his son on (6, 8), and from there to a storehouse at (13, 10). Beside that chain, teleports
// shuttle the party between districts, and one of them has four possible landings. Scenes speak at
// the beginning of a round and gates move at its end, so the player has read the reason before the
// map changes.
void script(Story& story) {
  // Lights the cell of the King of Yan. It is registered ahead of the opening talk but fires after
  // it, because the talk runs at the beginning of the round and this at the end. Siming has by
  // then named the southeast, and (14, 12) lies five columns east and five rows south of (9, 7).
  story.on(ROUND_END, ConditionPosition{9, 7}, {EventLightGrid{14, 12}});

  // A long way from Luoyang.
  story.on(ROUND_BEGIN, ConditionPosition{9, 7}, {
      player("Siming, I’m no scholar, but Luoyang has never had seagulls. How far off our road are we?"),
      EventDialog{ROLE_SIMING, "Four thousand li. This is Liaodong, where Sima Yi came to put down the King of Yan. When the city fell he killed every male of fifteen and over, and made a hill of them by the gate."},
      player("After it fell? He’s too careful a man to do that out of temper. What did he get by it?"),
      EventDialog{ROLE_SIMING, "Seven thousand souls, and not one has reached my ledger. I think he has planted new points here, to make good the ones we broke, and this is what he waters them with."},
      EventDialog{ROLE_SIMING, "I had given some of those boys sixty more years… The pull is from the southeast, my lord. Luoyang can wait until we have stopped it."},
  });

  // Teleports through the ruined city.
  story.on(ROUND_BEGIN, ConditionPosition{10, 7}, {EventDeliver{8, 3}});
  // Way back from the king’s brother, whose cell (11, 3) is next to this one. Four departures
  // share the landing (10, 8): this, (7, 3), (14, 6) and (16, 12). Two serve the northern district
  // and two the eastern.
  story.on(ROUND_BEGIN, ConditionPosition{12, 3}, {EventDeliver{10, 8}});
  story.on(ROUND_BEGIN, ConditionPosition{7, 3}, {EventDeliver{10, 8}});
  // The outward jump to the eastern district, as (10, 7) is to the northern one. A player needs
  // both trips, since the gates of the two ghosts wait for the elites on (11, 3) and (16, 11)
  // together. The landing (10, 8) is beside both departures, so coming back from one ghost leaves
  // the other within a step or two.
  story.on(ROUND_BEGIN, ConditionPosition{9, 8}, {EventDeliver{14, 7}});
  story.on(ROUND_BEGIN, ConditionPosition{14, 6}, {EventDeliver{10, 8}});
  // Sits just below the king’s son on (16, 11), so the party can leave the district from the place
  // of the fight and need not walk back to (14, 6).
  story.on(ROUND_BEGIN, ConditionPosition{16, 12}, {EventDeliver{10, 8}});

  // The gates of the two ghosts, the prison and the captive’s savings.
  story.on(ROUND_END, elites({{16, 11}, {11, 3}}), {
      EventOpenBlock{11, 9},
      EventOpenBlock{10, 4},
  });
  // Unlocks the prison once the old man has handed over his letter. His scene, in the same round,
  // has already lit (5, 7) and turned the view to the son on (6, 8). The scene with the guard at
  // the door on (5, 6) opens nothing itself, so the way in depends on this line alone.
  story.on(ROUND_END, ConditionPosition{12, 5}, {EventOpenBlock{5, 7}});
  // Pays off the letter: the son’s scene turns the view to (13, 10) and tells of the key, and the
  // block goes at the end of that round. The two coordinates have to stay equal, or the view would
  // rest on a gate that does not move.
  story.on(ROUND_END, ConditionPosition{6, 8}, {EventOpenBlock{13, 10}});

  // Four ways back to one hub.
  story.on(ROUND_BEGIN, ConditionPosition{6, 4}, {EventDeliver{12, 10}});
  // These return cells pair off with the landings of the four-way teleport below: (6, 4) is beside
  // (5, 4), this one beside (6, 6), (9, 10) beside (8, 9) and (12, 14) beside (12, 13). Whichever
  // landing comes up, a way back to (12, 10) is close by. A new landing would need a return cell
  // of its own.
  story.on(ROUND_BEGIN, ConditionPosition{7, 6}, {EventDeliver{12, 10}});
  story.on(ROUND_BEGIN, ConditionPosition{9, 10}, {EventDeliver{12, 10}});
  story.on(ROUND_BEGIN, ConditionPosition{12, 14}, {EventDeliver{12, 10}});

  // A teleport with four landings. Each closes the same gate, and nothing opens it again.
  story.on(ROUND_BEGIN, ConditionPosition{11, 11}, {EventDeliver{5, 4}.AddPos(6, 6).AddPos(8, 9).AddPos(12, 13)});
  // The closing is tied to the landing, not to the departure on (11, 11), so it takes one handler
  // for each of the four positions given to the teleport. Leave one out and that landing would
  // keep the gate at (12, 11) open. It happens at the end of the round, after the jump, and
  // closing a gate that an earlier trip has closed changes nothing in the story.
  story.on(ROUND_END, ConditionPosition{5, 4}, {EventCloseBlock{12, 11}});
  story.on(ROUND_END, ConditionPosition{8, 9}, {EventCloseBlock{12, 11}});
  story.on(ROUND_END, ConditionPosition{6, 6}, {EventCloseBlock{12, 11}});
  // Last of the four. The landing is two rows below the gate, and (12, 14) next to it leads back
  // to (12, 10), on the gate’s other side, so the party can still return north once the block is
  // shut.
  story.on(ROUND_END, ConditionPosition{12, 13}, {EventCloseBlock{12, 11}});

  // The king’s brother.
  story.on(ROUND_BEGIN, ConditionPosition{11, 3}, {
      EventDialog{ROLE_GONGSUNHUANG, "Again and again I warned the court that my brother would rebel. When he did, they sent me wine with gold dust in it, and small cups for my children."},
      player("That was foully done, and I would have said so to the emperor’s face. But none of my soldiers poured it."),
      EventDialog{ROLE_GONGSUNHUANG, "So you are blameless? So was I. Come, there is enough left in the jar for an army."},
  });

  // The king’s son.
  story.on(ROUND_BEGIN, ConditionPosition{16, 11}, {
      EventDialog{ROLE_GONGSUNXIU, "Back for more heads? You rode us down at the river, and made me watch my father go first. I have a sword this time!"},
      player("Look at our banners, lad. We were half the empire away that night, and we’re hunting the man who gave the order."),
      EventDialog{ROLE_GONGSUNXIU, "You came up his road, in boots like his. I cannot reach him, and I can reach you!"},
  });

  // An old man’s letter.
  story.on(ROUND_BEGIN, ConditionPosition{12, 5}, {
      EventDialog{ROLE_LAOTOUB, "Go on, stare. Yes, I am over fifteen, and yes, I am alive. If you are here to put that right, wipe your feet first."},
      player("We’re no friends of Sima Yi’s, grandfather. How did they miss you?"),
      EventDialog{ROLE_LAOTOUB, "My son Qin Yang was the clerk they ordered to copy out the register. I spat at him for it and said I had no son. Then they found the list one name short, and put him in irons."},
      player("Yours. Does he know that you know?"),
      EventDialog{ROLE_LAOTOUB, "How could he? They set the dogs on me at the prison door. I have written it down, and I have never begged in my life, so tell me if I am doing it wrong… Please take it to him."},
      player("Up off your knees, you did it perfectly. He’ll have it from my own hand."),
      EventLightGrid{5, 7},
      EventFocus{6, 8},
      EventText{"The letter has been folded and unfolded until it is soft as cloth. The old man points with his stick to the prison, away in the southwest."},
  });

  // The prison door.
  story.on(ROUND_BEGIN, ConditionPosition{5, 6}, {
      EventDialog{ROLE_SHOUWEI, "No visitors, no parcels, no letters. Move along, you are standing in my sun."},
      player("I want a moment with one prisoner. Whom do I ask?"),
      EventDialog{ROLE_SHOUWEI, "You apply in writing to the prefect, who has been beheaded. Allow some time for a reply."},
      player("Then I’ll apply to the door. Bring up that roof beam, six of you, and swing on my word!"),
  });

  // The son reads it.
  story.on(ROUND_BEGIN, ConditionPosition{6, 8}, {
      player("Qin Yang? I have a letter for you, from a very rude old man."),
      EventDialog{ROLE_QINYANG, "Then he is alive. Would you hold the lamp? I know what he thinks of me, but I should like to see his writing."},
      player("Read it before you decide what he thinks."),
      EventDialog{ROLE_QINYANG, "“Blockhead, you never could copy a list without leaving something out. I have a son, and I tell everyone so.” Oh… I am making the ink run."},
      player("Come and answer him yourself. The door is in no state to stop you."),
      EventDialog{ROLE_QINYANG, "If I run, they will search his street. And I did write the other seven thousand names, my lord, in my best hand. I am not ready to be out in the daylight."},
      player("The man who gave that order will answer to me for them. Is there nothing I can carry back?"),
      EventDialog{ROLE_QINYANG, "Ten years’ wages, locked in a storehouse east of here. The key is in my shoe. Tell him it is a pension from the state, or he will throw it at you."},
      player("He’ll have every coin, and I’ll tell him whose it is. I know how to duck."),
      EventFocus{13, 10},
      EventText{"Your fastest runner takes the little key east. It sticks, then turns, and the storehouse lock drops open."},
  });

  // The King of Yan is raised.
  story.on(ROUND_BEGIN, ConditionPosition{14, 12}, {
      EventDialog{ROLE_GONGSUNYUAN, "I was King of Yan. A star fell by the river, and I died where it fell. Then someone said, get up."},
      player("They’ve sewn his head back on with bowstring. And there’s the dragon’s seal, stamped across the stitches like wax on a parcel."),
      EventDialog{ROLE_SIMING, "All the new points meet in him. The demons have made a king into a drain for his own people’s souls. Death is the one thing I promise to everyone, and they have robbed him even of that."},
      EventDialog{ROLE_GONGSUNYUAN, "They pass through me all night, on their way to Luoyang. I know their voices. This arm is going to fight you… be stronger than it is."},
  });
}

}  // namespace warscript::instance2::map_14
