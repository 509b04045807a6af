// Map 5: White Gate Tower. Lü Bu lost his head here, and has been seen wearing it.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_5 {

// Carries the map from the rumour at 9,2 to the trap at 9,3, which puts BUFF_XIEDU on the army,
// then to three elites whose fall lifts it and opens the gate at 9,10, and on to the demon lord at
// 9,11. The closing scene waits on success instead of a cell. The cells 7,5, 11,7 and 13,11 recur
// as lights, scenes and the elites condition, and the teleports at the end are laid out around
// them, so they have to change together.
void script(Story& story) {
  // The rumour.
  story.on(ROUND_BEGIN, ConditionPosition{9, 2}, {
      EventText{"Cao Cao flooded Xiapi, took Lü Bu in his sleep and had his head off at White Gate Tower. Now every ferryman on the Si swears to have seen him on the wall at dusk, leaning on his halberd."},
      player("Yuan Shu’s patron goes to Xiapi, and the dead start taking the air. Could they have beheaded the wrong man?"),
      EventDialog{ROLE_SIMING, "Lü Bu’s soul came to me on the day, complaining that the ropes were too tight. I have it still. Whatever walks on that wall is managing without one."},
      player("Then I want a close look at it. There’s the tower, due south, and not so much as a sentry on the road."),
      EventLightGrid{9, 11},
  });

  // Chen Gong’s trap.
  story.on(ROUND_BEGIN, ConditionPosition{9, 3}, {
      EventLightGrid{7, 5},
      EventLightGrid{11, 7},
      EventLightGrid{13, 11},
      EventDialog{ROLE_CHENGONG, "Not a sentry, no. I find that an empty road brings in far more than a guarded one. Chen Gong, adviser to General Lü, at your service."},
      player("Chen Gong, who walked to the block sooner than serve Cao Cao? Your general is dead, sir, and so are you. Who has been telling you otherwise?"),
      EventDialog{ROLE_CHENGONG, "He has. He came and called me out of the ground, and he said, “I should have listened to you.” In all my life he never once said that."},
      player("And that didn’t make you suspicious? Look at his eyes, Siming, they’re clouded over. The man’s bewitched."),
      EventDialog{ROLE_CHENGONG, "I have never seen more clearly, and you are standing just where I drew the circle. Let the flood that drowned Xiapi rise in your veins!"},
      EventGetBuff{BUFF_XIEDU}.NeedRemove(),
      player("Cold… like swallowing a ditch. Half the front rank is on its knees. And why am I seeing three of him?"),
      EventText{"Chen Gong has split into three guises, one to the southwest and two to the southeast. His spell will sicken your army, and the city gate will stay shut, until you have defeated them all."},
  });

  // The three guises, in any order: grief, doubt and stubbornness.
  story.on(ROUND_BEGIN, ConditionPosition{7, 5}, {
      EventDialog{ROLE_CHENGONG, "I begged him to ride out while there was time, and he stayed home because his wife cried. Oh, my poor, splendid fool. They would not even loosen the ropes."},
      player("The one who cursed us was all smiles, and this one has wept his collar through. It’s the same face, but this one knows that Lü Bu is dead."),
  });
  // Talk alone: no buff changes and no gate moves. The guise speaks at ROUND_BEGIN, and its defeat
  // is counted at ROUND_END by the shared condition below, so the scene has no say in whether the
  // gate opens.
  story.on(ROUND_BEGIN, ConditionPosition{11, 7}, {
      EventDialog{ROLE_CHENGONG, "Tell me, do you suppose a devil can feel? If it wore a man’s heart long enough, might it grow fond of his friends? Sometimes I think it looks at me kindly."},
      player("I don’t know. I suppose it might… Perhaps we ought to sit down and think it over. The grass looks very soft."),
      EventDialog{ROLE_SIMING, "That is the moat, and you are in it to the knees. His questions are illusions like the rest of him, my lord; answer one more and you will drown."},
      player("So it is. Ask your devil yourself, Chen Gong. I’m wet, and it has made me narrow-minded."),
  });
  // Like the other two guises, this one speaks whichever of them have already fallen, since the
  // scene checks nothing but the cell.
  story.on(ROUND_BEGIN, ConditionPosition{13, 11}, {
      EventDialog{ROLE_CHENGONG, "Save your breath. I left one master when I saw what he was, and I do not intend to look so closely at another."},
      player("You were the cleverest man in Xiapi. Wake up! You must know what it is you’re serving."),
      EventDialog{ROLE_CHENGONG, "Awake, I am a corpse who failed. Asleep, I have a lord and a wall to hold for him. I will stay as I am, thank you."},
      EventDialog{ROLE_SIMING, "Cao Cao pleaded with him in tears, and he would not so much as turn his head. We shall do no better. It must be swords, and I am sorry for it."},
  });

  // The last guise falls. The view rests beside the gate, not on it.
  story.on(ROUND_END, elites({{7, 5}, {11, 7}, {13, 11}}), {
      EventFocus{8, 10},
      EventDialog{ROLE_CHENGONG, "General, I have lost you the gate a second time. Forgive me. Given a third life, I would still spend it here."},
      player("Lü Bu never did a thing to deserve that man."),
      EventDialog{ROLE_SIMING, "Few masters do. Come along, Chen Gong; the real one is waiting, and he has been asking for you."},
      EventRemoveBuff{BUFF_XIEDU},
      EventOpenBlock{9, 10},
      EventText{"The spell drains out of your soldiers like floodwater off a field. Under White Gate Tower, the city gate swings slowly open."},
  });

  // The demon lord is unmasked.
  story.on(ROUND_BEGIN, ConditionPosition{9, 11}, {
      EventDialog{ROLE_SIMING, "Go no nearer. That is the reek from the boy emperor’s dream, and this time the whole beast is here."},
      player("It’s Lü Bu, right enough. I can see the stitches round his neck. But those are scales growing over them."),
      EventDialog{ROLE_SIMING, "It is a dragon, my lord. It raised the corpse and climbed inside, and it has been ordering demons about in his voice ever since."},
      player("So this is Yuan Shu’s patron. All that power, and it goes about in a dead man’s clothes."),
      EventDialog{ROLE_MOLVBU, "The best your kind ever made, and it pinches. I was old when your rivers were choosing their beds, and Heaven sends me a clerk and a mayfly with a sword."},
      player("The mayfly has had a long day, and has just had to kill a good man three times. Come down off that wall."),
      EventDialog{ROLE_SIMING, "Aim for the stitches. The clerk will be taking notes."},
  });

  // It flees.
  story.on(ROUND_END, success, {
      EventDialog{ROLE_MOLVBU, "Keep the carcass; there are plenty more. I have learned your smell, mayfly, and when my work is done I shall spend a century on you."},
      player("There it goes, out through the collar like smoke up a flue! What work? What did it mean?"),
      EventDialog{ROLE_SIMING, "I do not know, and I dislike the sensation. It has gathered far more souls than it could ever eat, and now it is flying northwest, where Cao Cao and Yuan Shao are about to make thousands more."},
      player("Then we follow, and learn what it’s saving them for. But first bury these two, side by side."),
  });

  // The maze: three ways out of the trap, and several back into it.
  story.on(ROUND_BEGIN, ConditionPosition{8, 3}, {EventDeliver{8, 5}});
  // One of the three ways out. Each ends near a different guise: 8,5 by the one at 7,5, 10,6 by
  // the one at 11,7, and 14,11 by the one at 13,11.
  story.on(ROUND_BEGIN, ConditionPosition{9, 4}, {EventDeliver{10, 6}});
  // The longest of the three jumps, to the guise furthest from the trap.
  story.on(ROUND_BEGIN, ConditionPosition{10, 4}, {EventDeliver{14, 11}});
  // From here the cells come in pairs around each guise. The one whose second coordinate is one
  // less than the guise's leads back to the trap, and the one whose second coordinate is one more
  // leads on towards the gate. For the guise at 7,5, that makes 7,4 the way back and 7,6 the way
  // on.
  story.on(ROUND_BEGIN, ConditionPosition{7, 4}, {EventDeliver{9, 3}});
  // The way back from the guise at 11,7. Landing on 9,3 puts the three exits 8,3, 9,4 and 10,4
  // close at hand again, so a wrong step costs time but does not strand the army.
  story.on(ROUND_BEGIN, ConditionPosition{11, 6}, {EventDeliver{9, 3}});
  // The way back from the guise at 13,11.
  story.on(ROUND_BEGIN, ConditionPosition{13, 10}, {EventDeliver{9, 3}});
  // The way on from 7,5. It lands on 9,9, one short of the gate at 9,10, and that gate stays shut
  // until all three guises have fallen, so coming here early gains nothing.
  story.on(ROUND_BEGIN, ConditionPosition{7, 6}, {EventDeliver{9, 9}});
  // The way on from 11,7, with the same landing cell as the one from 7,5.
  story.on(ROUND_BEGIN, ConditionPosition{11, 8}, {EventDeliver{9, 9}});
  // The way on from 13,11. It alone lands on 10,10, which is also one away from the gate cell.
  story.on(ROUND_BEGIN, ConditionPosition{13, 12}, {EventDeliver{10, 10}});
  // Lies between the two landing cells, one from 9,9 and one from 10,10, and returns the army to
  // the trap. An army that reached the gate too soon can use it to go back for the guises it
  // missed.
  story.on(ROUND_BEGIN, ConditionPosition{10, 9}, {EventDeliver{9, 3}});
}

}  // namespace warscript::instance2::map_5
