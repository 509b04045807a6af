#pragma once

// Generals: training, talents, promotion, pills and the pub.

#include <algorithm>

#include "warscript/rules/arithmetic.hpp"
#include "warscript/rules/quality.hpp"

namespace warscript::rules {

// ---- Training ----

inline constexpr double train_update_exp_time = 20;
inline constexpr double train_pos_init = 3;  // training slots at the start
inline constexpr double unlock_gel_max_num_by_gold = 0;
inline constexpr double train_free_count = 0;

constexpr double get_unlock_gel_gold(double base, double own) { return (own + 1) * base; }

/// Price of a training slot.
constexpr double get_addpos_money(double pos) {
  return exactly(pos, {{0, 50}, {1, 50}, {2, 100}, {3, 150}, {4, 200}, {5, 250}}).value_or(300);
}

constexpr double get_train_money(double count) { return count + 1; }

// ---- Talents ----

inline constexpr double talent_once_fresh_num = 2;  // talents drawn per refresh
inline constexpr double general_wash_money = 5;

/// Price of a talent refresh. A free refresh waives the base price only.
constexpr double refresh_talent(double count, double free) {
  return (free > 0 ? 0 : 10) + exactly(count, {{0, 0}, {1, 20}, {2, 100}}).value_or(200);
}

constexpr double get_talent_number(double quality) {
  return above(quality, {{QUALITY_A, 4}, {QUALITY_B, 3}, {QUALITY_C, 2}, {QUALITY_D, 1}}).value_or(0);
}

// ---- Promotion and stars ----

inline constexpr double general_quality_max = QUALITY_S;
inline constexpr double starQuot = 1.6;
inline constexpr double get_general_lowest_star = 3;
inline constexpr double get_general_highest_star = 6;

/// From this level on, a general of this grade or a lower one may rise.
struct Promotion {
  double level;
  double quality;
};
inline constexpr std::array<Promotion, 4> promotions{
    {{15, QUALITY_D}, {40, QUALITY_C}, {60, QUALITY_B}, {80, QUALITY_A}}};

/// Whether a general may be promoted.
constexpr bool general_up_quality(double level, double quality) {
  return std::any_of(promotions.begin(), promotions.end(),
                     [=](Promotion promotion) { return level >= promotion.level && quality <= promotion.quality; });
}

/// 1 if an upgrade reaches a promotion level from below.
constexpr double general_can_promote_after_upgrade(double oldLevel, double newLevel) {
  for (const Promotion& promotion : promotions) {
    if (oldLevel < promotion.level && newLevel >= promotion.level) return 1;
  }
  return 0;
}

/// The level that the next promotion needs; 100, beyond any general, for a grade that has none.
constexpr double general_promote_next_level(double quality) {
  for (const Promotion& promotion : promotions) {
    if (std::max(quality, QUALITY_D) == promotion.quality) return promotion.level;
  }
  return 100;
}

constexpr double general_current_max_quality() { return general_quality_max; }

// ---- Pills ----

inline constexpr double pill_count_max = 50;
inline constexpr Numbers<7> general_pill_by_quatliy{0, 0, 20, 0, 0, 0, 0};  // experience of a pill, by its grade
inline constexpr double get_meridian_pill_num_rand = 6;
inline constexpr double get_meridian_luck_promote = 5;

/// 0 outside the grades D to S; none for a fraction among them.
constexpr std::optional<double> added_experience_after_eat_pill(double quality) {
  if (quality < QUALITY_D || quality >= QUALITY_SS) return 0;
  return entry(general_pill_by_quatliy, quality);
}

constexpr double get_compose_pill_money(double type) { return exactly(type, {{1, 2}, {2, 10}}).value_or(0); }

/// Crit of a pill compose.
constexpr double get_compose_pill_violent(double type) { return exactly(type, {{1, 20}, {2, 40}}).value_or(0); }

constexpr double get_meridian_pill_consume_money(double count) { return std::min((count + 1) * 20, 200.0); }

// ---- The pub ----

inline constexpr double get_visit_pub_by_onetime = 288;
inline constexpr double get_visit_pub_by_tentimes = 2500;
inline constexpr double get_visit_score_by_onetime = 10;
inline constexpr double get_visit_score_by_tentimes = 100;

/// Price of a refresh, by the refreshes so far.
constexpr double pub_refresh_general(double count) {
  return count <= 0 ? 5 : exactly(count, {{1, 10}, {2, 20}, {3, 40}}).value_or(50);
}

}  // namespace warscript::rules
