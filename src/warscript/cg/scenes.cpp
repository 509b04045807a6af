// The opening cutscene: the Bag. Rebels have run down a guard who took something of theirs.

#include "warscript/cg/cg.hpp"

namespace warscript::cg {

// clang-format off
void Cutscene::script() {
  // Shouts on the road.
  story_.on(ROUND_BEGIN, ConditionPosition{10, 10}, {
      EventText{"The Han is failing, and the Yellow Turbans have set eight provinces alight. At dusk, on a road of burnt villages, your small company hears shouting ahead."},
      player("Twenty rebels around one man, and he’s the one still standing straight. Quietly, now. I want to hear this."),
      EventDialog{ROLE_HUANGJIN, "You’ve run far enough, deserter. Hand back the Master’s magic bag!"},
      EventDialog{ROLE_JINDISHOUWEI, "It was never his! He robbed the forbidden realm for it and made me stand guard over his plunder. I’ll die before he opens it."},
      EventDialog{ROLE_HUANGJIN, "That suits us. Cut him down, brothers, and mind the bag."},
      player("I’ve heard enough. You there, in the yellow rags! Try someone who brought friends."),
  });

  // After the battle.
  story_.on(ROUND_END, ConditionPosition{10, 9}, {
      EventDialog{ROLE_JINDISHOUWEI, "You fought for a stranger, my lord, and never asked what he carried. My life is yours, if you have a use for it."},
      player("I have a use for every honest sword. On your feet, and march with us."),
      EventDialog{ROLE_JINDISHOUWEI, "Then the bag is yours as well. It will hold more than a train of wagons, but Heaven keeps an eye on whoever unties it."},
      EventText{"[fill=0Xffffff]Gained: [fill=0Xff0000]the Bag of Heaven and Earth"},
  });
}

// Lines for set moments of a battle, chosen by `battle_round`, which counts finished rounds: 16
// means that sixteen are over and the seventeenth is being played. The function reads the count
// and leaves raising it to its caller, so a second call at the same count plays the line again.
bool Cutscene::BattleRound2() {
  if (battle_round == 16) {
    story_.host.DoEvent(player("Close ranks! While one of us stands, this road is ours!"), TRAIN_DIALOG);
  } else if (battle_round == 26) {
    // The type passed along has to name the kind of the action: `DIALOG` is what `EventDialog`
    // declares as its own.
    story_.host.DoEvent(EventDialog{ROLE_ZHANGBAO, "Is that all your strength? I am the General of Earth, and I shall bury you in it."}, DIALOG);
  }
  // True even when a line was played. By the rule of `BattleRound`, false would hold the count
  // where it is and have the round called again, and the same line would come back each time.
  return true;
}
// clang-format on

}  // namespace warscript::cg
