// Map 20: the Regent’s Guest. At the heart of Cao Shuang’s maze of a mansion, the mirror finds the Demon Phoenix.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_20 {

// Leads the army through a maze of twenty doors to the two officers whose defeat opens the
// regent's gate. Each door is a rule of its own: with the army on its cell as a round begins, it
// delivers the army to a landing cell among further doors. Once the officers at 10,10 and 15,9
// have both fallen, 10,4 opens on the way to the regent at 10,6, and success plays the closing
// scene. No landing cell is also a door; keep it so when adding one, or a delivery would set the
// army down on the next entrance.
void script(Story& story) {
  // The mansion in Luoyang.
  story.on(ROUND_BEGIN, ConditionPosition{10, 1}, {
      EventText{"The trail leads to Luoyang, where the regent Cao Shuang and his idle friends have suddenly outwitted every rival at court. People whisper that no human cleverness could have done it, least of all his. In his mansion you watch a servant leave by one door and come in at once by another, across the yard, still carrying the soup."},
  });

  // Two officers keep the gate of the hall.
  story.on(ROUND_BEGIN, ConditionPosition{10, 10}, {
      EventDialog{ROLE_LISHENG, "Lost, are you? Old Sima Yi once dribbled his gruel at me, and I reported him harmless. I have not believed anyone since, and you are going no further."},
  });
  // This officer stands diagonal to the landing cell 14,8, and the one at 10,10 diagonal to 9,9,
  // so those two landings are the real goals of the maze.
  story.on(ROUND_BEGIN, ConditionPosition{15, 9}, {
      EventDialog{ROLE_HEYAN, "The regent is in private conference, with a guest who does not care to be seen. Do go away. If I have to fight you I shall perspire, and this face took all morning."},
  });
  // The gate at 10,4 is among the cells lit at the start, so it needs no lighting here.
  story.on(ROUND_END, elites({{10, 10}, {15, 9}}), {
      EventFocus{10, 4},
      EventText{"Each officer wore half a bronze tally. You fit the halves together, and to the north the gate of the regent’s hall opens."},
      EventOpenBlock{10, 4},
  });

  // Seen from the start: the two doors into the maze, the regent and his gate.
  story.on(ROUND_BEGIN, ConditionPosition{10, 1}, {
      EventLightGrid{9, 2},
      EventLightGrid{11, 3},
      EventLightGrid{10, 6},
      EventLightGrid{10, 4},
  });

  // The maze.
  story.on(ROUND_BEGIN, ConditionPosition{9, 2}, {EventDeliver{6, 4}});
  // Of the doors around 6,4, this one and 7,4 lead on to 16,12, while 6,5 leads back to the start.
  story.on(ROUND_BEGIN, ConditionPosition{5, 3}, {EventDeliver{16, 12}});
  story.on(ROUND_BEGIN, ConditionPosition{16, 11}, {EventDeliver{6, 4}});
  // The way onward from 16,12, where the other door, 16,11, only returns to 6,4. The western route
  // in full is 9,2 to 6,4, 5,3 to 16,12, 17,12 to 5,7 and 5,6 to 9,9: four doors to reach the
  // officer at 10,10.
  story.on(ROUND_BEGIN, ConditionPosition{17, 12}, {EventDeliver{5, 7}});
  story.on(ROUND_BEGIN, ConditionPosition{5, 6}, {EventDeliver{9, 9}});
  story.on(ROUND_BEGIN, ConditionPosition{6, 7}, {EventDeliver{6, 4}});
  story.on(ROUND_BEGIN, ConditionPosition{6, 5}, {EventDeliver{9, 1}});
  story.on(ROUND_BEGIN, ConditionPosition{7, 4}, {EventDeliver{16, 12}});
  // Like 6,5, this returns the army to 9,1, beside the start. No door reached from 9,2 delivers
  // into the eastern half, so by doors alone the army must come out here and enter again by 11,3
  // to find the officer at 15,9.
  story.on(ROUND_BEGIN, ConditionPosition{10, 9}, {EventDeliver{9, 1}});
  story.on(ROUND_BEGIN, ConditionPosition{9, 10}, {EventDeliver{5, 7}});
  story.on(ROUND_BEGIN, ConditionPosition{8, 8}, {EventDeliver{16, 12}});
  // The right choice from 13,11. The route to 15,9 is 11,3 to 13,11, 13,10 to 10,13 and 10,12 to
  // 14,8: three doors.
  story.on(ROUND_BEGIN, ConditionPosition{13, 10}, {EventDeliver{10, 13}});
  story.on(ROUND_BEGIN, ConditionPosition{10, 12}, {EventDeliver{14, 8}});
  // This door and 11,13 both return to 11,2, right beside the eastern entrance at 11,3.
  story.on(ROUND_BEGIN, ConditionPosition{13, 7}, {EventDeliver{11, 2}});
  story.on(ROUND_BEGIN, ConditionPosition{12, 11}, {EventDeliver{5, 7}});
  // A crossing into the western half that lands beside the officer at 10,10: 11,3 and then 14,12
  // make two doors, against four by the western route.
  story.on(ROUND_BEGIN, ConditionPosition{14, 12}, {EventDeliver{9, 9}});
  story.on(ROUND_BEGIN, ConditionPosition{14, 9}, {EventDeliver{16, 12}});
  story.on(ROUND_BEGIN, ConditionPosition{15, 8}, {EventDeliver{6, 4}});
  story.on(ROUND_BEGIN, ConditionPosition{11, 13}, {EventDeliver{11, 2}});
  story.on(ROUND_BEGIN, ConditionPosition{11, 3}, {EventDeliver{13, 11}});

  // The regent tries out his present.
  story.on(ROUND_BEGIN, ConditionPosition{10, 6}, {
      player("The mirror’s so hot I can hardly hold it. Can that be our monster? He looks as if he’d lose a fight with a cushion."),
      EventDialog{ROLE_SIMING, "He is only a man. Tilt it higher, my lord, above his shoulder. Something is perched there, and we are seeing one foot of it."},
      EventDialog{ROLE_CAOSHUANG, "Visitors! Oh, good. I have been given the most wonderful power, and I’ve had nothing to try it on but the peacocks."},
      player("I’ve met others who took that kind of present, Regent. Put it down while the hand is still yours."),
      EventDialog{ROLE_CAOSHUANG, "Everyone is always telling me to put things down. Stand just there, all of you, close together. I want to see how many it does at once."},
  });

  // His guest.
  story.on(ROUND_END, success, {
      player("He’s finished, and asking whether he may keep the house. You on his shoulder! I have you in the mirror, so you may as well come out."),
      EventDialog{ROLE_MOHUANG, "And how do I look? It is so long since anyone held a mirror for me. What a brave little army, to beat a spoilt boy all by itself."},
      player("You look like a bonfire with a beak. We beat the dragon, bird, and he was bigger."),
      EventDialog{ROLE_MOHUANG, "Poor worm, he did work so hard at tearing that rift. Did you never wonder why it would not heal? I have had one claw in it all this while."},
      EventDialog{ROLE_SIMING, "The Demon Phoenix. Nine times I have entered your death in the ledger, and nine times I have found the page burnt."},
      EventDialog{ROLE_MOHUANG, "Start a tenth, Arbiter, if it comforts you. Your friends have bent one of my feathers, and I think I shall go and lie down. We shall play again when I am rested."},
      player("Straight through the roof! To horse, all of you, while there’s still smoke to follow!"),
      EventDialog{ROLE_SIMING, "Can the horses fly, my lord? It is worse hurt than it cares to show, and when it stirs again the mirror will tell us. Be patient, and let it come to us."},
  });
}

}  // namespace warscript::instance2::map_20
