#pragma once

// Instances and battles: the grade of a run, first-kill rewards, the odds, and advice after a defeat.

#include "warscript/rules/arithmetic.hpp"
#include "warscript/rules/quality.hpp"

namespace warscript::rules {

// ---- The grid instance ----

inline constexpr double instance2_fast_complete_vip = 3;

/// The grade of a run, by the share of the map explored. A map of 0 cells is graded S.
constexpr double instance2_quality(double grid_num, double explored_num, double /*cur_army*/, double /*max_army*/) {
  const double progress = explored_num * 100 / grid_num;
  return below(progress, {{20, QUALITY_D}, {40, QUALITY_C}, {60, QUALITY_B}, {80, QUALITY_A}}).value_or(QUALITY_S);
}

/// The bonus of a run's grade, in percent.
constexpr double instance2_addition_quality_percent(double grid_num, double explored_num, double cur_army,
                                                    double max_army) {
  const double grade = instance2_quality(grid_num, explored_num, cur_army, max_army);
  return exactly(grade, {{QUALITY_D, 10}, {QUALITY_C, 20}, {QUALITY_B, 30}, {QUALITY_A, 40}}).value_or(50);
}

/// A value with the run's bonus on top.
constexpr double instance2_addition_quality(double base_val, double grid_num, double explored_num, double cur_army,
                                            double max_army) {
  return base_val + base_val * instance2_addition_quality_percent(grid_num, explored_num, cur_army, max_army) / 100;
}

/// Price of completing a run fast.
constexpr double instance2_fast_complete(double /*free_time*/, double /*pay_time*/) { return 25; }

// ---- Experience for a first kill. The grid instance gives the campaign's amount, plus the bonus on the base. ----

constexpr double instance_addition_general_exp_first_kill(double base_val) { return base_val * 1; }
constexpr double instance_addition_monarch_exp_first_kill(double base_val) { return base_val * 100; }

constexpr double instance2_addition_general_exp_first_kill(double base_val, double grid_num, double explored_num,
                                                           double cur_army, double max_army) {
  return instance_addition_general_exp_first_kill(base_val) +
         (instance2_addition_quality(base_val, grid_num, explored_num, cur_army, max_army) - base_val);
}

constexpr double instance2_addition_monarch_exp_first_kill(double base_val, double grid_num, double explored_num,
                                                           double cur_army, double max_army) {
  return instance_addition_monarch_exp_first_kill(base_val) +
         (instance2_addition_quality(base_val, grid_num, explored_num, cur_army, max_army) - base_val);
}

// ---- The odds ----

/// The class of a battle's expected outcome.
constexpr double get_victory_probability(double self_power, double animy_power) {
  constexpr double none = 0;
  constexpr double wan_sheng = 1;   // complete victory
  constexpr double da_sheng = 2;    // great victory
  constexpr double xiao_sheng = 3;  // narrow victory
  constexpr double jun_di = 4;      // even match
  constexpr double xiao_bai = 5;    // narrow defeat
  constexpr double da_bai = 6;      // heavy defeat
  constexpr double wan_bai = 7;     // complete defeat

  if (self_power < 0 || animy_power < 0) return none;
  if (self_power == 0 && animy_power == 0) return jun_di;
  if (self_power == 0 && animy_power > 0) return wan_bai;
  if (self_power > 0 && animy_power == 0) return wan_sheng;
  const std::initializer_list<Row> classByRatio{
      {2, wan_sheng}, {1.5, da_sheng}, {1.2, xiao_sheng}, {0.8, jun_di}, {0.66, xiao_bai}, {0.5, da_bai}, {0, wan_bai},
  };
  return above(self_power / animy_power, classByRatio).value_or(none);
}

// ---- The thresholds by which the game host advises a player after a lost battle ----

inline constexpr double Battle_Lost_Result_Cuescale = 40;
inline constexpr double Battle_Lost_Result_NoPay_Lv = 40;
inline constexpr double Battle_Lost_Result_Pay_Low_Lv = 20;
inline constexpr double Battle_Lost_Result_Leave_Lv = 30;
inline constexpr double Battle_Lost_GenCulture_Open = 60;
inline constexpr double Battle_Lost_Result_EquipNotenough = 2;
inline constexpr double Battle_Lost_Result_EquipLimitNotenough = 20;
inline constexpr double Battle_Lost_Result_SkillLimitNotenough = 30;
inline constexpr double Battle_Lost_Result_EquipStrengthen_ratio = 1.25;
inline constexpr double Battle_Lose_No_Jade_Lv = 80;

}  // namespace warscript::rules
