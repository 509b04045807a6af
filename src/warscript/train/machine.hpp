#pragma once

#include <optional>
#include <string_view>

#include "warscript/host/runtime.hpp"
#include "warscript/host/tutorial_host.hpp"
#include "warscript/train/TrainCofig.hpp"
#include "warscript/train/TrainScript.hpp"

namespace warscript::train {

class Machine;

/// A stretch of guidance laid out from step `n`. Its last step makes the next tick run step `next`.
using Segment = void (*)(Machine& m, Step n, Step next);

/// Off screen: while this is the zone, nothing but the dialog box can be touched.
inline constexpr Rect touchOffZone{-110, -110, 33, 33};

// The run state, divided by the module whose loading makes it anew.

struct TrainSystemState {
  Step line = 0;        ///< The step counter.
  Step activeLine = 0;  ///< Where `setLine_C` last began a run.
  Step cTime = 0;       ///< Ticks spent holding the current `wait`.
  bool isFi = false;    ///< Whether the run has finished.
};

struct TrainScriptState {
  std::optional<Step> desLine;  ///< The skip target.
};

struct TrainCofigState {
  int netType = TYPE_NONET;   ///< The latest report of a server action, until a gate consumes it.
  bool bCzfUpdateIn = false;  ///< Whether the main-house upgrade view is open.
  bool isTest = true;         ///< Whether `printLine` logs.
  double warRectX = 0;        ///< The campaign-map target last looked up.
  double warRectY = 0;
  double warRectW = 0;
  double warRectH = 0;
};

struct TrainState {
  double off_y = 50;  ///< Taken off the y of some city points.
};

/// The step machine on which every tutorial runs.
///
/// A tutorial is a tick function: a flat list of calls of step primitives, each with its step number `n`. The game
/// host calls it once per tick, then `addLine`. A primitive acts only if the counter equals `n` at the moment of its
/// call, so it sees what the calls before it did in that tick. A guard holds its step by setting the counter one back.
class Machine : public TrainSystemState, public TrainScriptState, public TrainCofigState, public TrainState {
 public:
  Machine(Runtime& runtime, TutorialHost& host) : runtime_(runtime), host_(host) {}

  /// `train/Train` and `train/Train02` each have a `battle1_upper`: this is the one loaded last.
  Segment loadedBattle1Upper = nullptr;

  // ---- What the game host calls ----

  void initLoadlua_C();
  void initArrowAni_C(HostHandle p);

  void start();
  void setLine_C(Step i);
  void resetLine() { line = 0; }
  void addLine() { ++line; }
  void reduceLine();
  /// Without a skip target the counter stays where it is.
  void skipToLine() { line = desLine.value_or(line); }
  bool isFinish() const { return isFi; }
  /// Sets the flag, despite its name.
  void ResetFinish() { isFi = true; }
  void setNetType_C(int i) { netType = i; }
  void setCzfUpdateIn_C(bool b) { bCzfUpdateIn = b; }

  // ---- What acts whenever it is called ----

  /// The next tick runs step `n`.
  void goto_(Step n) { line = n - 1; }
  /// Logs the text with the counter behind it.
  void logLine(std::string_view s);
  /// The same, while `isTest` is true.
  void printLine(std::string_view s);
  bool isCzfUpdateIn() const { return bCzfUpdateIn; }
  bool isTouchDia() { return host_.isTouchDialog(); }
  /// A touch moves the zone off screen, so that one touch answers one guard.
  bool isTouchLimit();
  void initNetType(Step /*n*/) { netType = TYPE_NONET; }
  /// Shows the skip button from step `n` until step `m`, which is where it leads, and hides it from there on.
  void openSkip(Step n, Step m);

  // One primitive to a line, to be read as a table.
  // clang-format off

  // ---- Control ----

  void activeGame(Step n) { if (at(n)) activate(); }
  void gotoIf(Step l, Step n) { if (at(n)) goto_(l); }
  /// Holds for `t` ticks and passes in the next.
  void wait(Step t, Step n) { if (at(n)) countTick(t); }
  /// With the function menu open, the calls of step `m` that stand further down act in this very tick.
  void skipIfFuncBtnOpen(Step n, Step m) { if (at(n) && host_.isFunctionBtnOpen()) line = m; }
  void pauseLua(Step n) { if (at(n)) liftLimitAndPause(); }
  void pauseLuaOnly(Step n) { if (at(n)) host_.pause(); }
  void stop(Step n) { if (at(n)) finish(); }

  // ---- The dialog box: `a` is the speaker label, `b` the text ----

  void openDia(std::string_view a, std::string_view b, Step n) { openDiaLeft(a, b, n); }
  void openDiaLeft(std::string_view a, std::string_view b, Step n) { if (at(n)) showLine(a, b, _LEFT); }
  void openDiaRight(std::string_view a, std::string_view b, Step n) { if (at(n)) showLine(a, b, _RIGHT); }
  void closeDia(Step n) { if (at(n)) host_.closeDialog(); }

  // ---- Zones. A rectangle is looked up anew each time, so a zone follows a control that has moved. ----

  void setLimitTou(double x, double y, double w, double h, int side, Step n) {
    if (at(n)) host_.setLimitTouch({x, y, w, h}, side);
  }
  void setTouchOff(Step n) { if (at(n)) touchOff(); }
  void setLimitTouForUI(std::string_view s, int side, Step n) { if (at(n)) limitToControl(UiEvtKind, s, side); }
  void setLimitTouForPopUI(std::string_view s, int side, Step n) { if (at(n)) limitToControl(MapEvtKind, s, side); }
  void setLimitTouForUISub(std::string_view s, int item, int side, Step n) { if (at(n)) limitToItem(s, item, side); }
  void setLimitTouForMap(int building, int side, Step n) { if (at(n)) limitToBuilding(building, side); }
  void setCurWarRct(Step n) { if (at(n)) lookUpWarTarget(); }
  void setLimitTouForWar(Step n) { if (at(n)) limitToWarTarget(); }
  void setLimitTouForWorld(Step n) { if (at(n)) limitToWorldTarget(); }
  void closeLimitTou(Step n) { if (at(n)) host_.closeLimitTouch(); }
  void onlyOpenLimitTouch(double x, double y, double w, double h, Step n) {
    if (at(n)) host_.setLimitTouchOnly({x, y, w, h});
  }
  void onlyCloseLimitTouch(Step n) { if (at(n)) host_.closeLimitTouchOnly(); }

  // ---- Map moves: the point (x, y) comes into view ----

  void moveMapCity(double x, double y, Step n) { if (at(n)) scrollCity(x, y); }
  void moveWarMap(double x, double y, Step n) { if (at(n)) host_.moveBigMap(0 - x, 0 - y); }
  void jumpToInstance(Step n) { if (at(n)) host_.jumpToIns(); }

  // ---- Guards ----

  void ifIsTouchDia(Step n) { if (at(n) && !isTouchDia()) goto_(n); }
  void ifIsTouchLimit(Step n) { if (at(n) && !isTouchLimit()) goto_(n); }
  void ifIsTouchBtnSkip(Step n) { if (at(n) && !host_.isTouchBtnSkip()) goto_(n); }
  /// The gate: holds until the latest report is `t`. One that came early, and was not consumed, passes it too.
  void ifIsNetLimit(Step n, int t) { if (at(n) && !consumeReport(t)) goto_(n); }
  /// As the gate, but a failed action leads to step `m`.
  void ifIsNetLimitConfirm(Step n, Step m, int t) { if (at(n) && !consumeReport(t)) goto_(consumeFailure() ? m : n); }
  void resetNetType(Step n) { if (at(n)) initNetType(n); }
  void closeSkip(Step n) { if (at(n)) host_.closeBtnSkip(); }

  // ---- The menu, the mask and the drag arrow. `stop` leaves them as they are. ----

  void HideMainMenuButton(Step n, int id) { if (at(n)) host_.hideMenuButton(id); }
  void DisplayMainMenuButton(Step n, int id) { if (at(n)) host_.displayMenuButton(id); }
  void PalyOpenNewFuncAnimation(Step n, int id) { if (at(n)) playUnlock(id); }
  void setModuleEntry(Step n, int id) { if (at(n)) host_.setModuleEntryInner(id); }
  void OpenMenuSprite(Step n) { if (at(n)) host_.playMenuSprite(); }
  void CloseMenuSprite(Step n) { if (at(n)) host_.unplayMenuSprite(); }
  void showMask(Step n) { if (at(n)) host_.setDrawMask(1); }
  void hideMask(Step n) { if (at(n)) host_.setDrawMask(0); }
  void openAniArrowForDrag(double x, double y, Step n) { if (at(n)) host_.openAniArrow4Drag(x, y); }
  void closeAniArrowForDrag(Step n) { if (at(n)) host_.closeAniArrow4Drag(); }

  // ---- Progress ----

  void save(Step n) { if (at(n)) host_.saveLine(TRAINTOTALLINE); }
  void saveFuture(Step /*m*/, Step n) { save(n); }
  void addTrainId(int id, Step n) { if (at(n)) host_.addLuaId(id); }

  // ---- Names that exist and do nothing ----

  void popUIA(Step /*n*/) {}
  void saveScene(Step /*n*/, int /*scene*/) {}
  void restoreTheScene(Step /*n*/, int /*scene*/) {}

  // ---- The steps that passive tutorials share ----

  /// Opens a run, and forgets any report from before it.
  void init_passive(Step n) { if (at(n)) openPassiveRun(); }
  /// Leads out of the main-house upgrade view in steps `n` to `n + 2`, and on to step `m`.
  void back_off(Step n, Step m) {
    setLimitTouForUI("ButtonClose", POS_TOP, n);
    ifIsTouchLimit(n + 1);
    gotoIf(m, n + 2);
  }

  // clang-format on

 private:
  /// All that a call costs when its step is not the current one.
  bool at(Step n) const { return line == n; }

  void activate();
  void openPassiveRun();
  void countTick(Step ticks);
  void liftLimitAndPause();
  void finish();
  void showLine(std::string_view label, std::string_view text, int side);
  void touchOff();
  void limitToControl(int kind, std::string_view control, int side);
  void limitToItem(std::string_view list, int item, int side);
  void limitToBuilding(int building, int side);
  Rect lookUpWarTarget();
  void limitToWarTarget();
  void limitToWorldTarget();
  void scrollCity(double x, double y);
  bool consumeReport(int type);
  bool consumeFailure();
  void playUnlock(int button);

  Runtime& runtime_;
  TutorialHost& host_;
};

}  // namespace warscript::train
