/*
 * Goes from the city to the central tent for the promotion, then back out and through the function
 * menu to the general's talents. The promotion must come first, since the talent view is opened to
 * show what it brought. Steps only rise, and a few numbers are left unused, such as 44 and 45.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Zhang Liang is beaten: a general is promoted at the central tent, and his talents are shown.
void train_passive_afterDefeat_zhangliang(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  m.CloseMenuSprite(0);
  guideSays(m, "打败了张梁，帐下已有武将升到20级，够资格[fill=0Xff0000]晋升[fill=0Xffffff]了。主公，我们回城论功行赏吧！", 1, 2);
  m.closeDia(3);
  openFunctionMenu(m, 4);
  touchControl(m, "ButtonMainCity", 7, 8);
  guideSays(m, "晋升是军中大事，要请主公到[fill=0Xff0000]中军帐[fill=0Xffffff]亲自主持。", 9, 10);
  m.closeDia(11);
  touchBuilding(m, centralTent, 12, 13);
  // ButtonPromt opens the promotion view, while ButtonPromote further down carries the promotion
  // out. The names differ by little and must not be swapped.
  touchControl(m, "ButtonPromt", 14, 15);

  guideSays(m, "武将达到[fill=0Xff0000]15级、40级、60级、80级[fill=0Xffffff]时，各有一次晋升品级的机会。", 16, 17);
  guideSays(m, "每晋升一次，武将就能领悟一项[fill=0Xff0000]天赋[fill=0Xffffff]，技能也能练得更高。", 18, 19);
  guideSays(m, "不过晋升要消耗[fill=0Xff0000]材料[fill=0Xffffff]。日后还会开启不少玩法，材料可以从中赢取。", 20, 21);
  guideSays(m, "头一份荣耀该给首功之臣，主公先把最得力的武将晋升到[fill=0Xff0000]C级[fill=0Xffffff]吧。", 22, 23);
  m.closeDia(24);
  touchControl(m, "ButtonPromote", 25, 26);  // no gate: the run goes on without the server's answer
  guideSays(m, "[fill=0Xff0000]晋升成功[fill=0Xffffff]！主公您瞧，他连气势都和从前不一样了。", 27, 28);
  m.closeDia(29);
  touchControl(m, "ButtonClick", 30, 31);

  guideSays(m, "不知他这回领悟了什么[fill=0Xff0000]天赋[fill=0Xffffff]？我们到武将那里看个究竟。", 32, 33);
  m.closeDia(34);
  touchControl(m, "ButtonBack", 35, 36);
  // The menu is opened a second time because the way to the generals starts there, not in the
  // tent. It takes steps 37 to 39.
  openFunctionMenu(m, 37);
  touchControl(m, "ButtonJeneral", 40, 41);
  touchControl(m, "ButtonSkill", 42, 43);
  touchControl(m, "ButtonTalentMgr", 46, 47);
  guideSays(m, "这就是他的天赋。晋升一次添一项，一位武将最多能有[fill=0Xff0000]四项天赋[fill=0Xffffff]。", 48, 49);
  guideSays(m, "天赋若不合主公心意也无妨，[fill=0Xff0000]洗练[fill=0Xffffff]一番，就能换成别的。", 50, 51);
  guideSays(m, "每天都有[fill=0Xff0000]免费洗练[fill=0Xffffff]的机会，用完之后再洗，就要花费Yun Bao了。", 52, 53);
  m.closeDia(54);
  m.OpenMenuSprite(55);
  m.closeLimitTou(56);
  m.stop(57);
}

}  // namespace warscript::train
