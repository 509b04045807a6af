// Every name that the game host finds in a tutorial module.

#include "warscript/train/catalogue.hpp"

#include "warscript/host/exports.hpp"
#include "warscript/train/tutorials.hpp"
#include "warscript/train/tutorials/Train/segments.hpp"
#include "warscript/train/tutorials/Train02.hpp"

namespace warscript::train {
namespace {

using Name = Export<Machine>;

// clang-format off
constexpr Name cofigNames[] = {
    VARIABLE(Machine, netType), VARIABLE(Machine, bCzfUpdateIn), VARIABLE(Machine, isTest), VARIABLE(Machine, warRectX),
    VARIABLE(Machine, warRectY), VARIABLE(Machine, warRectW), VARIABLE(Machine, warRectH),
    MEMBER(Machine, initLoadlua_C), MEMBER(Machine, initArrowAni_C),
    CONSTANT(TRAINTOTALLINE), CONSTANT(fontSizeDialog), CONSTANT(fontSizeName), CONSTANT(colorDialog),
    CONSTANT(colorName), CONSTANT(dialogOffY), CONSTANT(wordOffX), CONSTANT(wordOffY), CONSTANT(btnSkipX),
    CONSTANT(btnSkipY), CONSTANT(duplicate_num), CONSTANT(promt_wu_general_uid), CONSTANT(promt_wei_general_uid),
    CONSTANT(promt_shu_general_uid), CONSTANT(advace_general_level), CONSTANT(monarch_build_level),
    CONSTANT(monarch_level_after_end_train),
    CONSTANT(TRAIN_SCENE_MAIN_CITY), CONSTANT(TRAIN_SCENE_INSTANCE),
    CONSTANT(NoneKind), CONSTANT(UiEvtKind), CONSTANT(MapEvtKind), CONSTANT(WarEvtKind), CONSTANT(WorldEvtKind),
    CONSTANT(POS_TOP), CONSTANT(POS_BOTTOM), CONSTANT(POS_LEFT), CONSTANT(POS_RIGHT),
    CONSTANT(TYPE_NONET), CONSTANT(TYPE_BUILDING_UP), CONSTANT(TYPE_ENTER_DUNGEON), CONSTANT(TYPE_ENTER_BATTLE),
    CONSTANT(TYPE_CHALLENGE_BATTLE), CONSTANT(TYPE_SAVE_FORMAT), CONSTANT(TYPE_AREA_MAP), CONSTANT(TYPE_TASK_LIST),
    CONSTANT(TYPE_GET_MISSION_REWARE), CONSTANT(TYPE_RECUIT_GENE), CONSTANT(TYPE_TRAIN_GENE),
    CONSTANT(TYPE_ADVANCE_TRAIN_GENE), CONSTANT(TYPE_GET_PROFIT), CONSTANT(TYPE_CLEAR_COOLING_TIME),
    CONSTANT(TYPE_BUY_GOODS), CONSTANT(TYPE_STRENGTH_EQUIP), CONSTANT(TYPE_ADD_EQUIP),
    CONSTANT(TYPE_MON_BUILDING_UP_LVLX), CONSTANT(TYPE_ADVANCE_TRAIN_GENE_LVLX), CONSTANT(TYPE_USE_THIS_FORMAT),
    CONSTANT(TYPE_TASK_FAKE), CONSTANT(TYPE_TASK_FAKE_REWARD), CONSTANT(TYPE_TASK_WORLD_SETTLE),
    CONSTANT(TYPE_ENTER_GENE_RECRUIT_LIST), CONSTANT(TYPE_NET_ERROR),
    CONSTANT(NEW_FUNC_NONE), CONSTANT(NEW_FUNC_AREA), CONSTANT(NEW_FUNC_WORLD), CONSTANT(NEW_FUNC_RESOURCE),
    CONSTANT(NEW_FUNC_MAINCITY), CONSTANT(NEW_FUNC_LEAGUE), CONSTANT(NEW_FUNC_ACHIEVE), CONSTANT(NEW_FUNC_PROCESS),
    CONSTANT(ENone), CONSTANT(EAltarVist), CONSTANT(EContend), CONSTANT(EPtetrochemical), CONSTANT(EUnderground),
    CONSTANT(EDailyTask), CONSTANT(ELadder), CONSTANT(EluckyDraw), CONSTANT(Esign), CONSTANT(Evitality),
    CONSTANT(Eboss), CONSTANT(EJade), CONSTANT(EScratch),
    CONSTANT(NEW_ENone), CONSTANT(NEW_EluckyDraw), CONSTANT(NEW_Esign), CONSTANT(NEW_EScratch), CONSTANT(NEW_Evitality),
    CONSTANT(NEW_ELadder), CONSTANT(NEW_EAltarVist), CONSTANT(NEW_EContend), CONSTANT(NEW_Eboss),
    CONSTANT(NEW_EPtetrochemical), CONSTANT(NEW_EHeaven),
};

// The `VARIABLE` entries of a table go together with the state struct that its module renews
// below. Here that is `desLine`, the one field of `TrainScriptState`; the table above holds the
// seven fields of `TrainCofigState` in the same way. A field moved to another struct has to move
// to that struct's table as well, or loading one module would reset a variable that another module
// exports.
constexpr Name scriptNames[] = {
    VARIABLE(Machine, desLine),
    CONSTANT(_LEFT), CONSTANT(_RIGHT),
    CONSTANT(BUILDING_NONE), CONSTANT(BULIDING_CENTER_CASTLE), CONSTANT(BUILDING_DEFENCE_HOUSE),
    CONSTANT(BUILDING_CENTER_TENT), CONSTANT(BUILDING_CAMP), CONSTANT(BUILDING_SMITHY), CONSTANT(BUILDING_PUB),
    CONSTANT(BUILDING_STORAGE), CONSTANT(BUILDING_MARKET), CONSTANT(BUILDING_STRATEGY_HOUSE),
    CONSTANT(BUILDING_CITIZEN_HOUSE_A), CONSTANT(BUILDING_CITIZEN_HOUSE_B), CONSTANT(BUILDING_CITIZEN_HOUSE_C),
    CONSTANT(BUILDING_CITIZEN_HOUSE_D), CONSTANT(BUILDING_CROPLAND), CONSTANT(BUILDING_ALTAR),
    CONSTANT(BUILDING_ARCH_MAX_NUM),
    FUNCTION(getDuplicateNum_C), FUNCTION(get_promt_wu_general_uid_C), FUNCTION(get_promt_wei_general_uid_C),
    FUNCTION(get_promt_shu_general_uid_C), FUNCTION(getAdvanceGeneralLevel_C), FUNCTION(getMonarchBuildLevel_C),
    FUNCTION(getMonarchLevelAfterTrain_C),
    MEMBER(Machine, skipToLine), MEMBER(Machine, setNetType_C), MEMBER(Machine, setCzfUpdateIn_C),
    MEMBER(Machine, isCzfUpdateIn),
    MEMBER(Machine, openDia), MEMBER(Machine, openDiaLeft), MEMBER(Machine, openDiaRight), MEMBER(Machine, closeDia),
    MEMBER(Machine, setLimitTou), MEMBER(Machine, setTouchOff), MEMBER(Machine, setLimitTouForUI),
    MEMBER(Machine, setLimitTouForPopUI), MEMBER(Machine, setLimitTouForUISub), MEMBER(Machine, setLimitTouForMap),
    MEMBER(Machine, setCurWarRct), MEMBER(Machine, setLimitTouForWar), MEMBER(Machine, setLimitTouForWorld),
    MEMBER(Machine, closeLimitTou), MEMBER(Machine, onlyOpenLimitTouch), MEMBER(Machine, onlyCloseLimitTouch),
    MEMBER(Machine, moveMapCity), MEMBER(Machine, moveWarMap), MEMBER(Machine, jumpToInstance),
    MEMBER(Machine, isTouchDia), MEMBER(Machine, isTouchLimit), MEMBER(Machine, ifIsTouchDia),
    MEMBER(Machine, ifIsTouchLimit), MEMBER(Machine, ifIsTouchBtnSkip), MEMBER(Machine, ifIsNetLimit),
    MEMBER(Machine, ifIsNetLimitConfirm), MEMBER(Machine, initNetType), MEMBER(Machine, resetNetType),
    MEMBER(Machine, openSkip), MEMBER(Machine, closeSkip),
    MEMBER(Machine, HideMainMenuButton), MEMBER(Machine, DisplayMainMenuButton),
    MEMBER(Machine, PalyOpenNewFuncAnimation), MEMBER(Machine, setModuleEntry), MEMBER(Machine, skipIfFuncBtnOpen),
    MEMBER(Machine, OpenMenuSprite), MEMBER(Machine, CloseMenuSprite), MEMBER(Machine, showMask),
    MEMBER(Machine, hideMask), MEMBER(Machine, pauseLua), MEMBER(Machine, pauseLuaOnly),
    MEMBER(Machine, openAniArrowForDrag), MEMBER(Machine, closeAniArrowForDrag),
    MEMBER(Machine, save), MEMBER(Machine, saveFuture), MEMBER(Machine, addTrainId), MEMBER(Machine, popUIA),
    MEMBER(Machine, saveScene), MEMBER(Machine, restoreTheScene),
};

// The four variables are the whole of `TrainSystemState`. The last entry is written out by hand
// because `goto` is a keyword in C++: the method has to be called `goto_`, while scripts still
// find it as `goto`.
constexpr Name systemNames[] = {
    VARIABLE(Machine, line), VARIABLE(Machine, activeLine), VARIABLE(Machine, cTime), VARIABLE(Machine, isFi),
    MEMBER(Machine, start), MEMBER(Machine, setLine_C), MEMBER(Machine, resetLine), MEMBER(Machine, addLine),
    MEMBER(Machine, reduceLine), MEMBER(Machine, isFinish), MEMBER(Machine, ResetFinish),
    MEMBER(Machine, gotoIf), MEMBER(Machine, wait), MEMBER(Machine, activeGame), MEMBER(Machine, stop),
    MEMBER(Machine, printLine),
    exports::Function<&Machine::goto_>{"goto"},
};

// No variables here, so this module's row in `all` names no renewing function, and loading it
// leaves the run state alone.
constexpr Name passivePubNames[] = {MEMBER(Machine, init_passive), MEMBER(Machine, back_off)};

// The comma belongs to the macro, so that the expanded list reads as array elements. The one left
// after the last element is allowed in an initializer.
#define SEGMENT_NAME(name) FUNCTION(name),
constexpr Name trainNames[] = {VARIABLE(Machine, off_y), FUNCTION(train_0), WARSCRIPT_SEGMENTS(SEGMENT_NAME)};

// These are members of `Train02`, so its `battle1_upper` can live beside the free function of the
// same name.
constexpr Name train02Names[] = {
    MEMBER(Train02, train_1), MEMBER(Train02, battle1_upper), MEMBER(Train02, battle2_lower),
    MEMBER(Train02, battle2_upper),
};

// For a tutorial `foo` this defines an array `foo_names` with the single entry `foo`.
// `PASSIVE_MODULE` builds the same name again, so the `_names` suffix must match in both macros.
#define PASSIVE_NAMES(name) constexpr Name name##_names[] = {FUNCTION(name)};
// No semicolon follows, since each expansion already ends with its own. This has to stand before
// `all`, which refers to the arrays defined here.
WARSCRIPT_PASSIVE_TUTORIALS(PASSIVE_NAMES)
// clang-format on

template <class State>
void renew(Machine& m) {
  // The cast narrows the assignment to one base of the machine, and `{}` fills that base from its
  // default member initializers. With `TrainCofigState`, `isTest` becomes true again and `netType`
  // becomes `TYPE_NONET`, while `line` and `desLine` keep their values. `State` can't be deduced
  // from the argument, so callers name it.
  static_cast<State&>(m) = {};
}

// Loading `train/Train` needs more than `renew`, because `loadedBattle1Upper` is a member of
// `Machine` itself and lies outside `TrainState`.
void renewTrain(Machine& m) {
  renew<TrainState>(m);
  // Unqualified, the name means the free function, not the member of `Train02`.
  m.loadedBattle1Upper = battle1_upper;
}

// Switches the pointer and nothing else, so an `off_y` that a script has changed survives this
// load. After `train/Train` and then `train/Train02` the pointer leads to the `Train02` version;
// loading `train/Train` again turns it back and sets `off_y` to 50.
void renewTrain02(Machine& m) { m.loadedBattle1Upper = Train02::battle1_upper; }

// `#name` makes a string literal that joins the one before it, so `foo` gives the module name
// `train/foo`. Passive tutorials get no renewing function: they keep their progress in the
// machine's shared fields, which must outlast the loading of a tutorial.
#define PASSIVE_MODULE(name) {"train/" #name, name##_names},
// A row holds the module's name, its table of exports and, where loading has to reset something,
// the function that does it. The four state structs are spread over four rows, so each part of the
// run state is renewed by exactly one module.
constexpr Module<Machine> all[] = {
    {"train/TrainCofig", cofigNames, renew<TrainCofigState>},
    {"train/TrainScript", scriptNames, renew<TrainScriptState>},
    {"train/TrainSystem", systemNames, renew<TrainSystemState>},
    {"train/train_passive_pub", passivePubNames},
    {"train/Train", trainNames, renewTrain},
    {"train/Train02", train02Names, renewTrain02},
    WARSCRIPT_PASSIVE_TUTORIALS(PASSIVE_MODULE)  //
};

}  // namespace

// The span points into a constant array with static storage, so it stays valid for the whole run
// and callers have nothing to free.
std::span<const Module<Machine>> modules() { return all; }

}  // namespace warscript::train
