#pragma once

// Equipment: its random values, strengthening, sale, dismantling, smelting, jade and looks.

#include <algorithm>

#include "warscript/host/runtime.hpp"
#include "warscript/rules/arithmetic.hpp"
#include "warscript/rules/quality.hpp"

namespace warscript::rules {

// ---- A new piece ----

inline constexpr double equip_maxvalue_ratio = 1.2;
inline constexpr double hundred_percent_equip = 5;
inline constexpr double equip_lianhua_open = 45;  // the level at which refining opens
inline constexpr double equip_first_kill_level = 10;

inline double equip_main(Runtime& runtime, double /*value*/) { return runtime.random(0, 200); }

/// The base value and up to half as much again.
inline double equip_attach(Runtime& runtime, double value) { return value + value * runtime.random(0, 50) / 100; }

// ---- Strengthening ----

constexpr double get_ratio_by_equip_part(double npart) { return isNumbered(npart, 1, 6) ? 25 : 0; }

constexpr double get_ratio_by_equip_quality(double nquality) {
  if (nquality <= QUALITY_D) return 10;
  return exactly(nquality, {{QUALITY_C, 12}, {QUALITY_B, 14}, {QUALITY_A, 17}}).value_or(20);
}

constexpr double get_equip_strengthen_consume_copper(double baseconsume, double npart, double nquality) {
  return roundUp(baseconsume * npart * nquality / 10 / 100);
}

/// Growth of the crit chance at a strengthening level.
constexpr double baojizengzhang(double qianghuadengji) {
  return below(qianghuadengji, {{20, 5}, {40, 4}, {60, 3}}).value_or(2);
}

/// Crit chance of a strengthening: plain equipment crits more often.
constexpr double chance_final(double equippinzhi, double iron_crt, double vip_crt) {
  return (iron_crt + vip_crt) * exactly(equippinzhi, {{QUALITY_D, 4}, {QUALITY_C, 2}}).value_or(1);
}

// ---- Sale and resources ----

constexpr double equip_sell_factor(double quality) {
  return exactly(quality, {{QUALITY_D, 0.15}, {QUALITY_C, 0.2}}).value_or(0.4);
}

constexpr double get_use_res(double quality, double level) { return quality * level + 10; }
constexpr double get_god_res(double quality, double level) { return quality / 3 * level / 5 + 2; }

// ---- Dismantling ----

inline constexpr double equip_dismantle_success_small = 2;
inline constexpr double euqip_dismantle_success_big = 20;
inline constexpr double equip_dismantle_violent_small = 2;  // "violent" is a crit
inline constexpr double equip_dismantle_violent_big = 20;
inline constexpr double success_small_raise = 1.2;
inline constexpr double success_big_raise = 1.5;
inline constexpr double violent_small_raise = 1.2;
inline constexpr double violent_big_raise = 1.5;

/// Chance of success, by the equipment's price.
constexpr double equip_dismantle_success(double price) { return std::clamp(price / 2200000, 0.01, 1.0); }

/// A negative count is taken for 1.
constexpr double equip_dismantle_crit(double count) {
  return count == 0 ? 0 : below(count, {{2, 5}, {3, 10}}).value_or(20);
}

// ---- Smelting and composing ----

inline constexpr double equip_smelt_attri_max = 4;
inline constexpr double equip_smelt_attri_lock_max = 2;
inline constexpr double equip_smelt_material = 5;
inline constexpr double equip_smelt_stone = 1;
inline constexpr double compose_equip_lv_dVal = 5;  // level difference of a compose

/// Price of a smelt, by the attributes locked.
constexpr double equip_smelt_money(double lock) { return exactly(lock, {{1, 50}, {2, 150}}).value_or(0); }

constexpr double get_equip_compose_money(double lv) { return lv * 100; }

// ---- Jade ----

inline constexpr double compose_jade_coins = 5000;

/// Price of opening a socket, by its number.
constexpr double hole_jade_cost(double i) { return exactly(i, {{1, 10}, {2, 50}, {3, 100}}).value_or(200); }

constexpr std::optional<double> jade_scale_factor(double i) { return exactly(i, {{0, 0.75}}); }
constexpr double jade_max_level() { return 6; }

constexpr double get_equip_jade_grade(double level) {
  return level < 1 ? 0 : upTo(level, {{14, 1}, {22, 2}}).value_or(3);
}

// ---- Looks ----

/// The sprite slot of an equipment part; -1 where it has none, as part 4 does.
constexpr double get_sprite_pos_by_equip_part(double part) {
  return exactly(part, {{1, 1}, {2, 0}, {3, 1}, {5, 2}, {6, 3}}).value_or(-1);
}

constexpr std::optional<double> display_weapon_default(double career) {
  return exactly(career, {{1, 1}, {2, 1}, {3, 1}, {4, 0}, {5, 0}});
}

}  // namespace warscript::rules
