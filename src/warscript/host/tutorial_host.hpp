#pragma once

#include <cstdint>
#include <string_view>

namespace warscript {

/// A screen rectangle, in the game host's units.
struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  bool operator==(const Rect&) const = default;
};

/// Whatever whole number the game host passed to `initArrowAni_C`. It only ever comes back.
using HostHandle = std::int64_t;

/// What the tutorial asks of the game host. Ids, sides and kinds are the constants of train/TrainCofig.hpp and
/// train/TrainScript.hpp. A text is valid during the call only. A binding may call back into the layer.
class TutorialHost {
 public:
  virtual ~TutorialHost() = default;

  // ---- The dialog box, which takes touches whatever the touch-limit zone ----

  /// Shows a line in place of the one before. Colours have the alpha byte first; the text may carry fill tags.
  virtual void openDialog(std::string_view label, std::string_view text, int labelSize, int textSize,
                          std::uint32_t labelColor, std::uint32_t textColor, int side) = 0;
  virtual void closeDialog() = 0;
  /// True once the shown line has been touched.
  virtual bool isTouchDialog() = 0;

  // ---- The touch limiter ----

  /// Names the layer of the next rectangle.
  virtual void setTouchEvtKind(int kind) = 0;
  /// Makes the zone the only touchable area; a touch inside reaches the control beneath. The same zone may be set
  /// again in every tick, which must not lose a touch.
  virtual void setLimitTouch(Rect zone, int arrowSide) = 0;
  /// True after a touch inside the zone.
  virtual bool isTouchLimitZone() = 0;
  virtual void closeLimitTouch() = 0;
  /// A touchable area without an arrow, for a drag.
  virtual void setLimitTouchOnly(Rect area) = 0;
  virtual void closeLimitTouchOnly() = 0;

  // ---- Where things are on the screen ----

  virtual Rect getCurrentUIRect(std::string_view control) = 0;
  /// Items count from 0.
  virtual Rect getCurrentUISubRect(std::string_view list, int item) = 0;
  virtual Rect getCurrentMapRect(int building) = 0;
  /// The current target on the campaign map.
  virtual Rect getCurWarRect() = 0;
  /// The current target on the world map.
  virtual Rect getCurrentWorldRect() = 0;

  // ---- Map moves ----

  virtual void resetMapXY() = 0;
  /// Scrolls the city map.
  virtual void moveMap(double dx, double dy) = 0;
  /// Scrolls the campaign map.
  virtual void moveBigMap(double dx, double dy) = 0;
  /// Opens the instance screen.
  virtual void jumpToIns() = 0;

  // ---- The skip button ----

  virtual void openBtnSkip() = 0;
  virtual void closeBtnSkip() = 0;
  virtual bool isTouchBtnSkip() = 0;

  // ---- Run control ----

  /// No further tick until the battle's result screen is up, or the drag is done.
  virtual void pause() = 0;
  /// A run has begun.
  virtual void setActive() = 0;

  // ---- Arrows ----

  virtual void openAniArrow4Drag(double x, double y) = 0;
  virtual void closeAniArrow4Drag() = 0;
  /// 0 turns the zone's arrow off.
  virtual void setDrawAniArrow(int on) = 0;

  // ---- The main menu and the mask ----

  virtual void hideMenuButton(int button) = 0;
  virtual void displayMenuButton(int button) = 0;
  /// Plays a button's unlock animation.
  virtual void PalyOpenNewFuncAni(int button) = 0;
  virtual void playMenuSprite() = 0;
  virtual void unplayMenuSprite() = 0;
  /// Whether the function menu is open.
  virtual bool isFunctionBtnOpen() = 0;
  /// Preselects an entry of the module-jump list.
  virtual void setModuleEntryInner(int moduleEntry) = 0;
  /// 1 shows the tutorial mask, 0 hides it.
  virtual void setDrawMask(int on) = 0;

  // ---- The progress store ----

  virtual void saveLine(std::int64_t mark) = 0;
  virtual void addLuaId(int tutorial) = 0;

  // ---- Start-up registration ----

  /// Names a module of the tutorial folder for the game host to load.
  virtual void addLuaFile(std::string_view fileName) = 0;
  /// One frame of the arrow's bob.
  virtual void addArrowOffY(HostHandle p, int offset) = 0;
  virtual void addMonarchLevelTrainLevel(HostHandle p, int level, int tutorial) = 0;
  virtual void addMonsterScript(HostHandle p, int monster, int tutorial) = 0;
  /// A task of the Lords' Way. `extra` is always -1.
  virtual void addTaskFakeScript(HostHandle p, int task, int tutorial, int extra) = 0;
};

}  // namespace warscript
