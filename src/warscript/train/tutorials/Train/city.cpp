// Segments about the city's buildings and its income.

#include "warscript/train/blocks.hpp"
#include "warscript/train/tutorials/Train/segments.hpp"

namespace warscript::train {

/// The first upgrade of the main house.
void uplevel_mainHouse_to2(Machine& m, Step n, Step next) {
  // Steps are offsets from n, and a spoken line takes two of them. With n = 1 this line has steps
  // 1 and 2, the touch on the main house 6 and 7, and the final jump step 20. Inserting a call
  // means shifting all later offsets.
  guideSays(m, "主公，[fill=0Xff0000]城主府[fill=0Xffffff]是一城的根本，其他建筑的等级都不能超过它。", n, n + 1);
  guideSays(m, "而城主府又不能高过[fill=0Xff0000]君主等级[fill=0Xffffff]。眼下正好可以再升一级，我们去看看吧。", n + 2, n + 3);
  // Lines spoken in a row share one closeDia, placed after the last of them and before the player
  // has to touch something.
  m.closeDia(n + 4);
  touchBuilding(m, mainHouse, n + 5, n + 6);
  guideSays(m, "工匠们都到齐了，请主公下令，把城主府[fill=0Xff0000]升到2级[fill=0Xffffff]！", n + 7, n + 8);
  m.closeDia(n + 9);
  // Waits for the upgrade itself and not just for the touch, because the next line already
  // announces success.
  touchAndAwait(m, "ButtonUpdate", TYPE_BUILDING_UP, n + 10, n + 11);
  guideSays(m, "升级成功！不过每次动工之后，工匠都要等上一段[fill=0Xff0000]冷却[fill=0Xffffff]时间，才能再接新活。", n + 12, n + 13);
  guideSays(m, "好在[fill=0Xff0000]建造队列[fill=0Xffffff]不止一条。只要还有空闲的，主公就能接着升级建筑。", n + 14, n + 15);
  m.closeDia(n + 16);
  touchControl(m, "ButtonClose", n + 17, n + 18);
  m.gotoIf(next, n + 19);
}

/// The main house reaches level 10, the city moves, and the second campaign opens.
void uplevel_mainHouse_to10(Machine& m, Step n, Step next) {
  guideSays(m, "主公，这座小城快容不下我们的兵马了。先把[fill=0Xff0000]城主府[fill=0Xffffff]升到10级，再图远计吧。", n, n + 1);
  m.closeDia(n + 2);
  touchBuilding(m, mainHouse, n + 3, n + 4);
  // Awaits a different type from the TYPE_BUILDING_UP of the other upgrades in these segments. The
  // next spoken line states that level 10 is reached, so it must not come before this result.
  touchAndAwait(m, "ButtonUpdate", TYPE_MON_BUILDING_UP_LVLX, n + 5, n + 6);
  touchControl(m, "ButtonClose", n + 7, n + 8);
  guideSays(m, "城主府10级了！[fill=0Xff0000]世界地图[fill=0Xffffff]和[fill=0Xff0000]资源地图[fill=0Xffffff]都已开启，城外的矿场、田庄也能去争了。", n + 9, n + 10);
  guideSays(m, "天下之大，何必困守一隅？请主公打开[fill=0Xff0000]世界地图[fill=0Xffffff]，看看这万里河山。", n + 11, n + 12);
  m.closeDia(n + 13);

  touchControl(m, "ButtonWorld", n + 14, n + 15);
  // Opened here only to show the task. The reward is collected in a second visit further down,
  // after the move has been made.
  openLordsWay(m, n + 16, n + 17);
  guideSays(m, "霸主之路的下一个任务正是[fill=0Xff0000]迁城[fill=0Xffffff]，办成了还有奖励可领。", n + 18, n + 19);
  m.closeDia(n + 20);
  touchControl(m, "ButtonBack", n + 21, n + 22);
  guideSays(m, "我替主公相中了一处好地方。点击箭头所指之处，就把[fill=0Xff0000]主城[fill=0Xffffff]迁过去吧。", n + 23, n + 24);
  m.closeDia(n + 25);
  touchWorldTarget(m, n + 26, n + 27);
  // The move must be confirmed before the guide celebrates it and leads on to the second campaign.
  touchAndAwait(m, "ButtonSettle", TYPE_TASK_WORLD_SETTLE, n + 28, n + 29);

  guideSays(m, "乔迁大吉！有了新的立足之地，[fill=0Xff0000]第二场战役[fill=0Xffffff]也随之开启了。", n + 30, n + 31);
  guideSays(m, "这回的对手是黄巾首领[fill=0Xff0000]张角[fill=0Xffffff]。主公，我们先到阵前探探虚实。", n + 32, n + 33);
  m.closeDia(n + 34);
  // Campaigns count from 0, so 1 is the second. The call takes four steps, n + 35 to n + 38, which
  // is why the next line starts at n + 39.
  chooseInstance(m, 1, n + 35);

  guideSays(m, "开战之前，别忘了迁城的奖励还在[fill=0Xff0000]霸主之路[fill=0Xffffff]里放着呢。", n + 39, n + 40);
  m.closeDia(n + 41);
  openLordsWay(m, n + 42, n + 43);
  touchAndAwait(m, "ButtonRecive", TYPE_TASK_FAKE_REWARD, n + 44, n + 45);
  touchControl(m, "ButtonBack", n + 46, n + 47);
  guideSays(m, "新城已定，奖励也已入库。主公的[fill=0Xff0000]霸业[fill=0Xffffff]，就从这里更进一步吧！", n + 48, n + 49);
  m.closeDia(n + 50);
  m.gotoIf(next, n + 51);
}

/// The central tent is upgraded, for more experience from training.
void goto_zhongjunzhang(Machine& m, Step n, Step next) {
  guideSays(m, "主公想让武将练得更快些吗？那就得到[fill=0Xff0000]中军帐[fill=0Xffffff]走一趟了。", n, n + 1);
  m.closeDia(n + 2);
  // This site is a fixed point, unlike the market's, which is shifted by m.off_y.
  touchBuilding(m, Site{BUILDING_CENTER_TENT, {1700, 615}}, n + 3, n + 4);
  touchControl(m, "ButtonInfo", n + 5, n + 6);
  guideSays(m, "这里是众将研习兵法的地方。中军帐每升一级，[fill=0Xff0000]训练经验[fill=0Xffffff]就多一分。", n + 7, n + 8);
  guideSays(m, "磨刀不误砍柴工，请主公现在就[fill=0Xff0000]升级[fill=0Xffffff]中军帐吧。", n + 9, n + 10);
  m.closeDia(n + 11);
  // The tent's button is ButtonUp, reached through ButtonInfo, while the main house uses
  // ButtonUpdate directly. Both wait for the same type.
  touchAndAwait(m, "ButtonUp", TYPE_BUILDING_UP, n + 12, n + 13);
  guideSays(m, "大帐焕然一新！往后[fill=0Xff0000]训练[fill=0Xffffff]同样的时间，武将能得到更多经验了。", n + 14, n + 15);
  m.closeDia(n + 16);
  touchControl(m, "ButtonBack", n + 17, n + 18);
  // The last action ends at n + 18, so n + 19 to n + 32 hold no call. The segment still occupies
  // 34 steps, which matters when placing another one behind it.
  m.gotoIf(next, n + 33);
}

/// A purchase at the market, and which profession needs which attribute.
void goto_market(Machine& m, Step n, Step next) {
  guideSays(m, "主公，[fill=0Xff0000]市场[fill=0Xffffff]里新到了一批货，说不定就有武将用得上的宝物。", n, n + 1);
  m.closeDia(n + 2);
  // The vertical position depends on the machine's current offset, so the site is built anew on
  // each call: an off_y of 20 would give 500.
  touchBuilding(m, Site{BUILDING_MARKET, {990, 520 - m.off_y}}, n + 3, n + 4);
  touchControl(m, "ButtonRarity", n + 5, n + 6);

  guideSays(m, "挑装备先看属性。攻击和防御都分[fill=0Xff0000]物理[fill=0Xffffff]与[fill=0Xff0000]策略[fill=0Xffffff]两种，可别买错了。", n + 7, n + 8);
  guideSays(m, "猛将、铁卫和弓手凭刀枪弓马杀敌，要给他们配[fill=0Xff0000]物理攻击[fill=0Xffffff]高的装备。", n + 9, n + 10);
  guideSays(m, "谋士和医师靠的是计谋法术，[fill=0Xff0000]策略攻击[fill=0Xffffff]越高，本领就越大。", n + 11, n + 12);
  guideSays(m, "防御则要看对手：[fill=0Xff0000]物理防御[fill=0Xffffff]挡刀箭，[fill=0Xff0000]策略防御[fill=0Xffffff]抗法术。主公先买下第一件试试吧。", n + 13, n + 14);
  m.closeDia(n + 15);

  // Index 0 is the first item, the one the guide has just told the player to buy.
  touchItem(m, "ListBoxRarity", 0, n + 16, n + 17);
  touchAndAwait(m, "ButtonBuy", TYPE_BUY_GOODS, n + 18, n + 19);
  guideSays(m, "成交！东西已经送进[fill=0Xff0000]仓库[fill=0Xffffff]，主公记得把它交给合适的武将。", n + 20, n + 21);
  m.closeDia(n + 22);
  touchControl(m, "ButtonBack", n + 23, n + 24);
  // Steps n + 25 to n + 34 hold no call before this jump.
  m.gotoIf(next, n + 35);
}

/// A levy of copper coins at a citizen house.
void zhengshou(Machine& m, Step n, Step next) {
  guideSays(m, "招兵买马，样样都要花[fill=0Xff0000]铜钱[fill=0Xffffff]。主公，我们回主城筹些军饷吧。", n, n + 1);
  m.closeDia(n + 2);
  // Goes to the city first, since the citizen house can only be touched there. The other building
  // segments here skip this and expect the city to be on screen already.
  touchControl(m, "ButtonMainCity", n + 3, n + 4);
  guideSays(m, "城里的铜钱都出自[fill=0Xff0000]民居[fill=0Xffffff]，百姓安居乐业，府库才能充盈。", n + 5, n + 6);
  m.closeDia(n + 7);
  touchBuilding(m, Site{BUILDING_CITIZEN_HOUSE_A, {430, 500}}, n + 8, n + 9);
  touchControl(m, "ButtonInfo", n + 10, n + 11);
  guideSays(m, "这一期的赋税已经备好，请主公点击[fill=0Xff0000]征收[fill=0Xffffff]。", n + 12, n + 13);
  m.closeDia(n + 14);
  // No close or back button is touched after this, so the segment ends without leaving the levy's
  // view.
  touchAndAwait(m, "ButtonProfit", TYPE_GET_PROFIT, n + 15, n + 16);
  guideSays(m, "铜钱入库了！[fill=0Xff0000]民居等级[fill=0Xffffff]越高，每次能征收到的就越多。", n + 17, n + 18);
  m.closeDia(n + 19);
  m.gotoIf(next, n + 26);
}

/// Gold clears the cooldown of a levy.
void yunabo_refresh(Machine& m, Step n, Step next) {
  guideSays(m, "百姓也要休养生息，每次征收之后，都得等[fill=0Xff0000]冷却[fill=0Xffffff]结束才能再征。", n, n + 1);
  guideSays(m, "主公若是军务繁忙、等不及，花些[fill=0Xff0000]Yun Bao[fill=0Xffffff]就能立刻清除冷却。", n + 2, n + 3);
  m.closeDia(n + 4);
  // Only talk: six steps, n to n + 5, with no touch asked of the player.
  m.gotoIf(next, n + 5);
}

/// The forced levy is shown. Nothing is levied, so the lesson costs no gold.
void goto_force_zhengshou(Machine& m, Step n, Step next) {
  guideSays(m, "打起仗来花销如流水，光靠平日的[fill=0Xff0000]征收[fill=0Xffffff]，难免有接济不上的时候。", n, n + 1);
  guideSays(m, "真到了紧要关头，还有[fill=0Xff0000]强征[fill=0Xffffff]这个法子。主公请点开看看。", n + 2, n + 3);
  m.closeDia(n + 4);
  // Nothing before this opens a building, so the button must already be on screen when the segment
  // starts, as it can be after zhengshou, which leaves its view open.
  touchControl(m, "ButtonQiangzhen", n + 5, n + 6);
  guideSays(m, "升级建筑、强化装备缺钱时，可以强征[fill=0Xff0000]铜钱[fill=0Xffffff]，当场就能入库。", n + 7, n + 8);
  guideSays(m, "若是征兵时粮草不足，也可以强征[fill=0Xff0000]粮食[fill=0Xffffff]，解燃眉之急。", n + 9, n + 10);
  guideSays(m, "不过，无论要钱还是要粮，每次强征都得花费[fill=0Xff0000]Yun Bao[fill=0Xffffff]。", n + 11, n + 12);
  guideSays(m, "好钢要用在刀刃上。眼下府库还够用，主公等[fill=0Xff0000]急需[fill=0Xffffff]时再来吧。", n + 13, n + 14);
  m.closeDia(n + 15);
  // Closes what the touch above opened. No result is awaited anywhere in this segment, because no
  // levy is ordered.
  touchControl(m, "ButtonClose", n + 16, n + 17);
  m.gotoIf(next, n + 32);
}

}  // namespace warscript::train
