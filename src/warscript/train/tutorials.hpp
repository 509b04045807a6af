/*
 * Declares the functions that play tutorials tick by tick: the main one by hand, the others by
 * expanding a single list of names. They share one signature, taking only the Machine by
 * reference, so progress between ticks is carried by that object and not by a parameter or a
 * return value. The list is a macro that takes another macro as its argument and applies it to one
 * name after another. It stays defined after this header, so an including file can expand the same
 * names into something else, such as a lookup table, and keep it in step with the declarations.
 */
#pragma once

// The tick functions. The game host calls one of them, then `addLine`, in every tick of a run.

#include "warscript/train/machine.hpp"

/// The passive tutorials, by folder. Each is the module `train/NAME`, whose one name is its tick function, NAME.
#define WARSCRIPT_PASSIVE_TUTORIALS(TUTORIAL)         \
  /* numbered */                                      \
  TUTORIAL(train_passive_2)                           \
  TUTORIAL(train_passive_5)                           \
  TUTORIAL(train_passive_7)                           \
  TUTORIAL(train_passive_8)                           \
  TUTORIAL(train_passive_9)                           \
  TUTORIAL(train_passive_10)                          \
  TUTORIAL(train_passive_11)                          \
  TUTORIAL(train_passive_21)                          \
  TUTORIAL(train_passive_23)                          \
  TUTORIAL(train_passive_24)                          \
  TUTORIAL(train_passive_25)                          \
  TUTORIAL(train_passive_30)                          \
  TUTORIAL(train_passive_35)                          \
  TUTORIAL(train_passive_36)                          \
  TUTORIAL(train_passive_41)                          \
  TUTORIAL(train_passive_44)                          \
  TUTORIAL(train_passive_45)                          \
  TUTORIAL(train_passive_48)                          \
  TUTORIAL(train_passive_50)                          \
  TUTORIAL(train_passive_59)                          \
  TUTORIAL(train_passive_60)                          \
  TUTORIAL(train_passive_70)                          \
  TUTORIAL(train_passive_XX)                          \
  /* monarch */                                       \
  TUTORIAL(train_passive_monarch_21)                  \
  TUTORIAL(train_passive_monarch_30)                  \
  TUTORIAL(train_passive_monarch_31)                  \
  TUTORIAL(train_passive_monarch_37)                  \
  TUTORIAL(train_passive_monarch_40)                  \
  TUTORIAL(train_passive_monarch_75)                  \
  /* features */                                      \
  TUTORIAL(train_passive_altar_vist)                  \
  TUTORIAL(train_passive_contend)                     \
  TUTORIAL(train_passive_daily_task)                  \
  TUTORIAL(train_passive_farm)                        \
  TUTORIAL(train_passive_first_move_city)             \
  TUTORIAL(train_passive_general_promt)               \
  TUTORIAL(train_passive_ladder)                      \
  TUTORIAL(train_passive_ptetrochemical)              \
  TUTORIAL(train_passive_res)                         \
  TUTORIAL(train_passive_toFormat)                    \
  TUTORIAL(train_passive_underground)                 \
  TUTORIAL(train_skill_learn)                         \
  /* afterDefeat */                                   \
  TUTORIAL(train_passive_afterDefeat_baimatuan)       \
  TUTORIAL(train_passive_afterDefeat_bocai)           \
  TUTORIAL(train_passive_afterDefeat_gaosheng)        \
  TUTORIAL(train_passive_afterDefeat_huangjinweijun)  \
  TUTORIAL(train_passive_afterDefeat_jiangdongweidui) \
  TUTORIAL(train_passive_afterDefeat_sunzhong)        \
  TUTORIAL(train_passive_afterDefeat_xunluo)          \
  TUTORIAL(train_passive_afterDefeat_yanzheng)        \
  TUTORIAL(train_passive_afterDefeat_zhangbao)        \
  TUTORIAL(train_passive_afterDefeat_zhangjiao)       \
  TUTORIAL(train_passive_afterDefeat_zhangliang)      \
  TUTORIAL(train_passive_afterDefeat_zhangmancheng)   \
  TUTORIAL(train_passive_afterDefeat_zhangyan)        \
  TUTORIAL(train_passive_afterDefeat_zhongjunbudui1)  \
  TUTORIAL(train_passive_afterDefeat_zhongjunbudui2)  \
  /* gloryway */                                      \
  TUTORIAL(train_passive_gloryway_10005)              \
  TUTORIAL(train_passive_gloryway_10006)              \
  TUTORIAL(train_passive_gloryway_10007)              \
  TUTORIAL(train_passive_gloryway_10008)              \
  TUTORIAL(train_passive_gloryway_10009)              \
  TUTORIAL(train_passive_gloryway_10010)              \
  TUTORIAL(train_passive_gloryway_10011)              \
  TUTORIAL(train_passive_gloryway_10012)              \
  TUTORIAL(train_passive_gloryway_10013)              \
  TUTORIAL(train_passive_gloryway_10014)              \
  TUTORIAL(train_passive_gloryway_10015)              \
  TUTORIAL(train_passive_gloryway_10018)              \
  TUTORIAL(train_passive_gloryway_10025)              \
  TUTORIAL(train_passive_gloryway_afterDefeat_xunluo) \
  TUTORIAL(train_passive_gloryway_move)               \
  TUTORIAL(train_passive_gloryway_shield)             \
  TUTORIAL(train_passive_gloryway_sword)

namespace warscript::train {

/// The main tutorial, of the module `train/Train`. Its first step is 1.
void train_0(Machine& m);

// Turns one name of the list into a declaration: train_passive_2 becomes void
// train_passive_2(Machine& m); with the semicolon supplied here, because the list puts only white
// space between its entries. The macro has to be undefined after use. segments.hpp defines the
// same macro name with two more parameters in the body, and Train.cpp includes both headers, so a
// definition left over from here would clash with that one.
#define WARSCRIPT_DECLARE(name) void name(Machine& m);
// The expansion stands inside the namespace, so the definitions must be in warscript::train too. A
// listed name without a definition still compiles here and fails at link time once something
// refers to it. When adding a name, end every line of the list but the last with a backslash. Keep
// the group titles as block comments: lines are joined before comments are removed, so a
// double-slash comment would swallow the rest of the list.
WARSCRIPT_PASSIVE_TUTORIALS(WARSCRIPT_DECLARE)
#undef WARSCRIPT_DECLARE

}  // namespace warscript::train
