#include "warscript/train/tutorials/Train02.hpp"

#include "warscript/train/blocks.hpp"

namespace warscript::train::Train02 {
namespace {

/// Steps k to k + 3: opens the campaign list and chooses its first instance by a fixed rectangle.
void enterCampaign(Machine& m, Step k) {
  touchControl(m, "ButtonDungeon", k, k + 1);
  m.setLimitTou(107, 121, 120, 50, POS_TOP, k + 2);
  m.ifIsTouchLimit(k + 3);
}

}  // namespace

/// From the city to a campaign battle with the new general.
void train_1(Machine& m) {
  m.printLine("脚本行数:");
  m.openSkip(105, 1);  // an empty range: the skip button is only ever hidden
  const Segment firstBattle = m.loadedBattle1Upper ? m.loadedBattle1Upper : battle1_upper;
  firstBattle(m, 2, 100);
  m.pauseLua(101);
  guideSays(m, "主公，新招募的武将还等着立功呢。再点一次[fill=0Xff0000]征战[fill=0Xffffff]，看看他的本事吧！", 102, 103);
  m.closeDia(104);
  m.stop(105);
}

/// Points at the first enemy, and does not wait for the touch.
void battle1_upper(Machine& m, Step n, Step next) {
  guideSays(m, "新来的武将身手如何，上阵便知。请主公点击[fill=0Xff0000]征战[fill=0Xffffff]！", n, n + 1);
  m.closeDia(n + 2);
  enterCampaign(m, n + 3);
  m.moveWarMap(100, 300, n + 7);
  m.setLimitTou(209 + m.warRectW, 279, m.warRectW, m.warRectH, POS_TOP, n + 8);
  m.gotoIf(next, n + 11);
}

/// After the second battle, back to the city.
void battle2_lower(Machine& m, Step n) {
  touchControl(m, "ButtonConfirm", n, n + 1);
  guideSays(m, "升级后的武将果然勇猛多了！主公平日要多多[fill=0Xff0000]训练[fill=0Xffffff]武将。我们先回主城吧。", n + 2, n + 3);
  m.closeDia(n + 4);
  touchControl(m, "ButtonFunction", n + 5, n + 6);
  m.setLimitTouForUI("ButtonMainCity", POS_TOP, n + 7);
}

/// Into the second battle.
void battle2_upper(Machine& m, Step n) {
  guideSays(m, "我军刚打了胜仗，士气正旺。主公，趁势再去[fill=0Xff0000]征战[fill=0Xffffff]一场吧！", n, n + 1);
  m.closeDia(n + 2);
  enterCampaign(m, n + 3);
  m.setLimitTou(432, 531, m.warRectW, m.warRectH, POS_TOP, n + 7);
  m.ifIsTouchLimit(n + 8);
  m.setLimitTouForUI("ButtonChallenge", POS_TOP, n + 9);
}

}  // namespace warscript::train::Train02
