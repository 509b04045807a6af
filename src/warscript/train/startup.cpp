// What the game host learns at start-up: which modules to load, and which events start a tutorial.

#include <string>
#include <string_view>

#include "warscript/host/module.hpp"
#include "warscript/train/machine.hpp"

namespace warscript::train {
namespace {

/// Modules of the tutorial folder, in the order of loading.
constexpr std::string_view loadList[] = {
    "Train",
    "train_passive_41",
    "train_passive_toFormat",
    "train_passive_general_promt",
    "train_passive_altar_vist",
    "train_passive_contend",
    "train_passive_daily_task",
    "train_passive_ptetrochemical",
    "train_passive_underground",
    "train_passive_first_move_city",
    "train_passive_ladder",
    "train_passive_monarch_21",
    "train_passive_25",
    "train_passive_30",
    "train_passive_35",
    "train_passive_59",
    "train_passive_21",
    "train_passive_11",
    "train_passive_8",
    "train_passive_44",
    "train_passive_36",
    "train_passive_50",
    "train_passive_afterDefeat_xunluo",
    "train_passive_afterDefeat_zhangliang",
    "train_skill_learn",
    "train_passive_60",
    "train_passive_24",
    "train_passive_monarch_30",
    "train_passive_monarch_31",
    "train_passive_2",
    "train_passive_5",
    "train_passive_afterDefeat_bocai",
    "train_passive_afterDefeat_gaosheng",
    "train_passive_afterDefeat_zhangbao",
    "train_passive_afterDefeat_zhongjunbudui1",
    "train_passive_afterDefeat_zhongjunbudui2",
    "train_passive_gloryway_shield",
    "train_passive_gloryway_sword",
    "train_passive_afterDefeat_zhangyan",
    "train_passive_afterDefeat_zhangmancheng",
    "train_passive_gloryway_move",
    "train_passive_res",
    "train_passive_afterDefeat_sunzhong",
    "train_passive_gloryway_afterDefeat_xunluo",
    "train_passive_afterDefeat_huangjinweijun",
    "train_passive_afterDefeat_baimatuan",
    "train_passive_monarch_37",
    "train_passive_monarch_40",
    "train_passive_48",
    "train_passive_gloryway_10005",
    "train_passive_gloryway_10006",
    "train_passive_gloryway_10007",
    "train_passive_gloryway_10008",
    "train_passive_gloryway_10009",
    "train_passive_gloryway_10011",
    "train_passive_gloryway_10012",
    "train_passive_gloryway_10013",
    "train_passive_gloryway_10014",
    "train_passive_gloryway_10015",
    "train_passive_gloryway_10018",
    "train_passive_gloryway_10025",
    "train_passive_afterDefeat_yanzheng",
    "train_passive_afterDefeat_zhangjiao",
    "train_passive_afterDefeat_jiangdongweidui",
    "train_passive_farm",
    "train_passive_monarch_75",
    "train_passive_70",
};

/// The arrow's bob, frame by frame.
constexpr int arrowOffsets[] = {15, 13, 11, 9, 7, 5, 3, 1, 0, 1, 3, 5, 7, 9, 11, 13, 15};

/// Which module a tutorial id starts is the game host's business; an id is not the number in a module's name.
struct Trigger {
  // A monarch level, a monster or a task, depending on the table that holds the row.
  int event;
  int tutorialId;
};

// The row `{5, 2}` ties monarch level 5 to tutorial id 2. In `{31, 5}` the 5 is an id, so the same
// number can stand on either side with different meanings.
constexpr Trigger monarchLevels[] = {{5, 2}, {21, 3}, {30, 69}, {31, 5}, {80, 70}};

// Monster first, tutorial id second. Both are plain integers, so a swapped row would still compile
// and tie the wrong monster to the wrong tutorial. Each monster and each id occurs once, and the
// rows follow no numeric order.
constexpr Trigger defeatedMonsters[] = {
    {105, 4},  {125, 50}, {140, 51}, {2, 53},  {4, 40},   {33, 46},  {49, 29},  {41, 28},
    {10, 36},  {23, 48},  {95, 49},  {25, 67}, {65, 8},   {181, 17}, {254, 26}, {387, 11},
    {120, 25}, {90, 9},   {402, 30}, {60, 31}, {115, 44}, {417, 14}, {229, 52},
};

constexpr Trigger lordsWayTasks[] = {{10006, 55}, {10009, 58}, {10011, 60}, {10012, 61}, {10014, 63}};

}  // namespace

// Passes the file names to the host in the order of the list. They carry no `train/` prefix,
// unlike the module names in the catalogue.
void Machine::initLoadlua_C() {
  // `append` needs a string that owns its characters, so each view is copied first and the list
  // stays unchanged.
  for (const std::string_view name : loadList) host_.addLuaFile(std::string(name).append(moduleExtension));
}

// Registers the arrow's frames and, despite its name, all three trigger tables too. The handle `p`
// goes unchanged into every call.
void Machine::initArrowAni_C(HostHandle p) {
  // The order of these calls is the order of the frames: 17 offsets that fall from 15 to 0 and
  // rise to 15 again.
  for (const int offset : arrowOffsets) host_.addArrowOffY(p, offset);
  // The names in brackets bind by position, here and in the next two loops. Reordering the fields
  // of `Trigger` would swap event and id without an error.
  for (const auto& [level, id] : monarchLevels) host_.addMonarchLevelTrainLevel(p, level, id);
  for (const auto& [monster, id] : defeatedMonsters) host_.addMonsterScript(p, monster, id);
  // Tasks take one more argument than levels and monsters, and it is -1 for every row.
  for (const auto& [task, id] : lordsWayTasks) host_.addTaskFakeScript(p, task, id, -1);
}

}  // namespace warscript::train
