#include "warscript/train/blocks.hpp"
#include "warscript/train/tutorials.hpp"
#include "warscript/train/tutorials/Train/segments.hpp"

namespace warscript::train {

/// The main tutorial: a new player's first two battles.
void train_0(Machine& m) {
  m.printLine("the current line is...");
  m.activeGame(m.activeLine);
  fight_1(m, 1, 100);
  fight_2(m, 101, 200);
  m.stop(201);
}

/// The army has no city yet, and sets out to win one.
void fight_1(Machine& m, Step n, Step next) {
  m.save(n);             // the tutorial counts as done from its first step on
  m.CloseMenuSprite(n);  // and it leaves the sprite stopped
  guideSays(m, "主公，兵马已经齐备，如今只缺一座安身立业的[fill=0Xff0000]城池[fill=0Xffffff]了！", n, n + 1);
  guideSays(m, "前方正有[fill=0Xff0000]黄巾贼[fill=0Xffffff]四处劫掠。我们何不就此出兵，既为民除害，又夺他一座城来？", n + 2, n + 3);
  m.closeDia(n + 4);
  guidedBattleWithMask(m, n + 5);
  guideSays(m, "首战告捷！贼军不堪一击，请主公乘胜追击，把[fill=0Xff0000]残敌[fill=0Xffffff]一举扫清！", n + 12, n + 13);
  m.closeDia(n + 14);
  m.gotoIf(next, n + 15);
}

/// The rest of the bandits.
void fight_2(Machine& m, Step n, Step next) {
  guidedBattleWithMask(m, n);
  m.closeDia(n + 7);
  m.gotoIf(next, n + 8);
}

}  // namespace warscript::train
