// Map 3: the Rift. Behind a maze of locks, demons are feeding on the dead of Sun Ce’s wars.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_3 {

// All four levers show this one text, and it names no gate. They carry no EventFocus either, so
// the player has to look for what has moved.
constexpr const char* lockOpened = "The lock is opened!";

// Hands each scene, lever and teleport to story.on as a moment, a condition and a list of events,
// and keeps no state of its own. The scene and the levers wait for ROUND_END, so the army has to
// finish a round on the cell, while the teleport acts at ROUND_BEGIN.
void script(Story& story) {
  // The monarch sees the rift at last.
  story.on(ROUND_END, ConditionPosition{11, 11}, {
      EventText{"Sun Ce has conquered the southeast, and ridden on without burying it. Over an old village by the battlefield the sky hangs open like a slashed tent, and under the gash a peach tree blooms, fruits and withers while you watch."},
      player("So the vermin told the truth. What did I just see happen to that tree?"),
      EventDialog{ROLE_SIMING, "A year. This is a rift in time, and it opened on the night you first untied that bag. Heaven noticed the coincidence, my lord, which is why you have the pleasure of my company."},
      player("I was looking for somewhere to keep the rice! And those things climbing down out of it, stooping over the dead?"),
      EventDialog{ROLE_SIMING, "Demons, eating souls. Four thousand men fell here, and eleven have reached me. The rest will have no next life, and I had some good ones ready."},
      player("Farm boys, who only came because somebody beat a drum. My fault or not, I want that hole shut. How is it done?"),
      EventDialog{ROLE_SIMING, "No door will close with a crowd in the doorway. Drive the demons back through, and the rift should heal; then we can ask who sends for the souls they cart north to Shouchun."},
      player("Back they go, then. They’ve barred every lane in the village, so they must have been expecting somebody."),
      EventDialog{ROLE_SIMING, "Four levers work the locks; halt on one to throw it. Watch the gates as you do, for one lever shuts two that another opens. After you, my lord."},
  });

  // The levers. The third shuts two gates that the fourth opens, and shows the same notice.
  story.on(ROUND_END, ConditionPosition{10, 9}, {
      EventOpenBlock{9, 6},
      EventOpenBlock{11, 7},
      EventOpenBlock{10, 5},
      EventMessage{lockOpened},
  });
  // No other lever touches 8,5, so this one can be thrown at any point without undoing anything.
  story.on(ROUND_END, ConditionPosition{5, 4}, {
      EventOpenBlock{8, 5},
      EventMessage{lockOpened},
  });
  // Order matters here. Thrown after 7,2, this lever shuts 13,8 and 13,7 again; thrown before it,
  // the pair ends up open. Nothing in the script shuts 9,4 or 14,8 once they are open.
  story.on(ROUND_END, ConditionPosition{12, 10}, {
      EventOpenBlock{9, 4},
      EventOpenBlock{14, 8},
      EventCloseBlock{13, 8},
      EventCloseBlock{13, 7},
      EventMessage{lockOpened},
  });
  // The only lever that opens 13,8 and 13,7.
  story.on(ROUND_END, ConditionPosition{7, 2}, {
      EventOpenBlock{11, 5},
      EventOpenBlock{13, 8},
      EventOpenBlock{13, 7},
      EventMessage{lockOpened},
  });

  // The landing cell 8,3 has no handler of its own, so arriving there sets off nothing further.
  story.on(ROUND_BEGIN, ConditionPosition{5, 5}, {EventDeliver{8, 3}});
}

}  // namespace warscript::instance2::map_3
