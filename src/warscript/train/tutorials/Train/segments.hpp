#pragma once

// The segments of the module `train/Train`: ready-made stretches of guidance from which a tick function can be
// composed. A segment lays out its steps from `n`, and its last step makes the next tick run step `next`.

#include "warscript/train/machine.hpp"

/// The segments, by file.
#define WARSCRIPT_SEGMENTS(SEGMENT) \
  /* Train.cpp */                   \
  SEGMENT(fight_1)                  \
  SEGMENT(fight_2)                  \
  /* city.cpp */                    \
  SEGMENT(uplevel_mainHouse_to2)    \
  SEGMENT(uplevel_mainHouse_to10)   \
  SEGMENT(goto_zhongjunzhang)       \
  SEGMENT(goto_market)              \
  SEGMENT(zhengshou)                \
  SEGMENT(yunabo_refresh)           \
  SEGMENT(goto_force_zhengshou)     \
  /* generals.cpp */                \
  SEGMENT(call_for_role)            \
  SEGMENT(train_for_role)           \
  SEGMENT(sudden_uplevel)           \
  SEGMENT(step_to_matrix)           \
  SEGMENT(skill)                    \
  /* equipment.cpp */               \
  SEGMENT(equip_uplevel)            \
  SEGMENT(equip_wear)               \
  SEGMENT(equip_wear_again)         \
  SEGMENT(equip_after_m_1)          \
  SEGMENT(equip_7)                  \
  SEGMENT(sec_uplevel_equip_2)      \
  SEGMENT(equip_after_m_2)          \
  SEGMENT(equip_after_fight)        \
  SEGMENT(fight_8)                  \
  /* tasks.cpp */                   \
  SEGMENT(task)                     \
  SEGMENT(task_zhengshou)           \
  SEGMENT(battle4_lower)            \
  SEGMENT(m_fight_6)                \
  /* battles.cpp */                 \
  SEGMENT(battle1_upper)            \
  SEGMENT(battle1_lower)            \
  SEGMENT(battle2_upper)            \
  SEGMENT(battle2_lower)            \
  SEGMENT(battle3_upper)            \
  SEGMENT(battle3_lower)            \
  SEGMENT(battle4_upper)            \
  SEGMENT(goodbye)                  \
  SEGMENT(got_prize)                \
  SEGMENT(fight_4)                  \
  SEGMENT(fight_5)                  \
  SEGMENT(fight_6)                  \
  SEGMENT(fight_7)                  \
  SEGMENT(fight_10)                 \
  SEGMENT(fight_11)                 \
  SEGMENT(fight_12)                 \
  SEGMENT(fight_13)                 \
  SEGMENT(sec_fight_1)              \
  SEGMENT(sec_fight_3)

namespace warscript::train {

#define WARSCRIPT_DECLARE(name) void name(Machine& m, Step n, Step next);
WARSCRIPT_SEGMENTS(WARSCRIPT_DECLARE)
#undef WARSCRIPT_DECLARE

}  // namespace warscript::train
