/*
 * Holds the state that a tutorial script and its player share. The script writes to it through the
 * host calls, the player reads the public fields and sets the touch flags, and the `isTouch...`
 * queries carry those flags back to the script. Calls without a lasting effect here are only
 * recorded in the trace.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standin/console/trace.hpp"
#include "warscript/host/tutorial_host.hpp"

namespace warscript::standin {

/// The tutorial host: a screen that draws nothing, and only remembers what a player would see on it.
class Screen : public TutorialHost {
 public:
  explicit Screen(Trace trace = Trace()) : trace_(trace) {}

  // Owns its strings, since `openDialog` receives mere views.
  struct Line {
    std::string label;
    std::string text;
  };

  // The rectangle tells one zone from another: setting an equal one while it is on screen changes
  // nothing.
  struct Zone {
    Rect rect;
    std::string target;  ///< A control's name, or a few words on what else lies there.

    // False for a zone that lies wholly past the left or top edge, which the player then ignores.
    // With x at -100 and a width of 96, the right edge is at -4 and the zone is off screen; an
    // edge at exactly 0 still counts as on.
    bool isOnScreen() const { return rect.x + rect.w >= 0 && rect.y + rect.h >= 0; }
  };

  // What the tutorial has put there.
  std::optional<Line> line;
  std::optional<Zone> zone;
  // While this is set, the player takes a pause for a request to drag.
  std::optional<Rect> dragArea;
  // In order of unlocking. Entries must only be added at the end, because the player remembers how
  // many it has announced.
  std::vector<int> unlockedButtons;
  bool maskShown = false;
  // Raised by `pause` and lowered by the player, not by a host call.
  bool paused = false;

  // What the player has done.
  bool dialogTouched = false;
  // Goes back to false when a new zone is set or the zone is closed, which is also how the player
  // recognises a new one.
  bool zoneTouched = false;
  bool skipTouched = false;
  // No host call changes this; `isFunctionBtnOpen` answers whatever the screen's owner has put
  // here.
  bool functionMenuOpen = false;

  // What has been stored and registered. No trigger ever fires here, so the rows are only counted.
  std::optional<std::int64_t> savedMark;
  // In order of arrival, with repeats kept.
  std::vector<std::string> loadList;
  int triggerCount = 0;

  void openDialog(std::string_view label, std::string_view text, int labelSize, int textSize, std::uint32_t labelColor,
                  std::uint32_t textColor, int side) override;
  void closeDialog() override;
  // A touch is not used up by asking. It holds until the dialogue is replaced or closed.
  bool isTouchDialog() override { return answer("isTouchDialog", dialogTouched); }

  void setTouchEvtKind(int kind) override { trace_.call("setTouchEvtKind", {kind}); }
  void setLimitTouch(Rect rect, int arrowSide) override;
  bool isTouchLimitZone() override { return answer("isTouchLimitZone", zoneTouched); }
  void closeLimitTouch() override;
  void setLimitTouchOnly(Rect area) override;
  void closeLimitTouchOnly() override;

  Rect getCurrentUIRect(std::string_view control) override;
  Rect getCurrentUISubRect(std::string_view list, int item) override;
  Rect getCurrentMapRect(int building) override;
  Rect getCurWarRect() override;
  Rect getCurrentWorldRect() override;

  void resetMapXY() override { trace_.call("resetMapXY"); }
  void moveMap(double dx, double dy) override { trace_.call("moveMap", {dx, dy}); }
  void moveBigMap(double dx, double dy) override { trace_.call("moveBigMap", {dx, dy}); }
  void jumpToIns() override { trace_.call("jumpToIns"); }

  void openBtnSkip() override { trace_.call("openBtnSkip"); }
  void closeBtnSkip() override;
  bool isTouchBtnSkip() override { return answer("isTouchBtnSkip", skipTouched); }

  void pause() override;
  void setActive() override { trace_.call("setActive"); }

  void openAniArrow4Drag(double x, double y) override { trace_.call("openAniArrow4Drag", {x, y}); }
  void closeAniArrow4Drag() override { trace_.call("closeAniArrow4Drag"); }
  void setDrawAniArrow(int on) override { trace_.call("setDrawAniArrow", {on}); }

  // Only recorded: the button stays in `unlockedButtons`.
  void hideMenuButton(int button) override { trace_.call("hideMenuButton", {button}); }
  void displayMenuButton(int button) override;
  void PalyOpenNewFuncAni(int button) override { trace_.call("PalyOpenNewFuncAni", {button}); }
  void playMenuSprite() override { trace_.call("playMenuSprite"); }
  void unplayMenuSprite() override { trace_.call("unplayMenuSprite"); }
  bool isFunctionBtnOpen() override { return answer("isFunctionBtnOpen", functionMenuOpen); }
  void setModuleEntryInner(int moduleEntry) override { trace_.call("setModuleEntryInner", {moduleEntry}); }
  void setDrawMask(int on) override;

  void saveLine(std::int64_t mark) override;
  void addLuaId(int tutorial) override { trace_.call("addLuaId", {tutorial}); }

  void addLuaFile(std::string_view fileName) override;
  void addArrowOffY(HostHandle p, int offset) override { trace_.call("addArrowOffY", {p, offset}); }
  void addMonarchLevelTrainLevel(HostHandle p, int level, int tutorial) override;
  void addMonsterScript(HostHandle p, int monster, int tutorial) override;
  void addTaskFakeScript(HostHandle p, int task, int tutorial, int extra) override;

 private:
  bool answer(std::string_view binding, bool truth) const;
  // Invents the rectangle for `target`, records the query with it, and keeps both in `lookedUp_`
  // for the next `setLimitTouch`.
  Rect lookUp(std::string_view binding, std::initializer_list<Value> arguments, std::string target);
  void addTrigger(std::string_view binding, std::initializer_list<Value> arguments);

  Trace trace_;
  // The latest lookup only. It outlives the zone, so a zone that is closed and set again on the
  // same rectangle keeps its name.
  std::optional<Zone> lookedUp_;
};

}  // namespace warscript::standin
