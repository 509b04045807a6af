#pragma once

// A general's combat statistics. "Violent" is a crit.

#include <cmath>

#include "warscript/rules/arithmetic.hpp"
#include "warscript/rules/quality.hpp"

namespace warscript::rules {

// ---- Base values ----

inline constexpr Numbers<10> qualityQuot{0.2, 0.5, 1, 1.1, 1.2, 1.3, 1.4, 1.5, 2, 3};

constexpr double getBaseNormalForce(double force, double level) { return force * (10 + level) * 2.5 * 0.015; }

constexpr double getBaseNormalDefence(double force, double defence, double level) {
  return (force + defence) * (10 + level) * 2.5 * 0.005;
}

constexpr double getbaseMagicForce(double intellect, double level) { return intellect * (10 + level) * 2.5 * 0.015; }

constexpr double getBaseMagicDefence(double intellect, double defence, double level) {
  return (intellect + defence) * (10 + level) * 2.5 * 0.005;
}

constexpr double getBaseMaxHp(double defence, double level) { return defence * (10 + level) * 2.5 * 0.1; }

// A base rate is the number that the game host drew, whatever the general's type, level and quality.
constexpr double getBaseHitRate(double rand, double /*type*/, double /*level*/, double /*quality*/) { return rand; }
constexpr double getBaseDodgeRate(double rand, double /*type*/, double /*level*/, double /*quality*/) { return rand; }
constexpr double getBaseViolentRate(double rand, double /*type*/, double /*level*/, double /*quality*/) { return rand; }
constexpr double getBaseCounterAttackRate(double rand, double /*type*/, double /*level*/, double /*quality*/) {
  return rand;
}

// ---- Real rates, in percent ----

inline constexpr double hitQuot = 0.005;
inline constexpr double dodgeQuot = 0.0025;
inline constexpr double violentQuot = 0.0025;
inline constexpr double counterattackQuot = 0.0025;

/// One row of flags per general type: the game host's own, then a gift for dodge, crit and counter-attack.
inline constexpr Rows<6, 4> baseType{{
    {0, 0, 0, 1},
    {0, 1, 0, 0},
    {0, 0, 1, 0},
    {1, 0, 0, 0},
    {0, 0, 0, 0},
    {1, 1, 1, 1},
}};

/// The columns of `baseType`.
enum class Gift : std::size_t { dodge = 1, violent, counterAttack };

/// Rises with `x` toward 35 for a type with the gift and toward 17.5 for one without; none for an unknown type.
constexpr std::optional<double> giftedRate(double x, double type, Gift gift) {
  const auto flags = entry(baseType, type);
  if (!flags) return std::nullopt;
  return 0.35 / (2 - (*flags)[static_cast<std::size_t>(gift)]) * x / (1 + x) * 100;
}

/// Rises from 100 toward 120.
constexpr double getRealHitRate(double hit) {
  const double x = hit * hitQuot;
  return (1 + 0.2 * x / (1 + x)) * 100;
}

constexpr std::optional<double> getRealDogeRate(double dodge, double type) {
  return giftedRate(dodge * dodgeQuot, type, Gift::dodge);
}

constexpr std::optional<double> getRealViolentRate(double violent, double type) {
  return giftedRate(violent * violentQuot, type, Gift::violent);
}

constexpr std::optional<double> getRealCounterAttackRate(double counterAttack, double type) {
  return giftedRate(counterAttack * counterattackQuot, type, Gift::counterAttack);
}

// ---- Equipment and stars ----

/// What one equipment level adds: a row per general type, an entry per equipment quality.
inline constexpr Rows<6, 7> upAddins{{
    {2, 4, 8, 16, 32, 64, 128},
    {2, 4, 8, 16, 32, 64, 128},
    {2, 4, 8, 16, 32, 64, 128},
    {2, 4, 8, 16, 32, 64, 128},
    {2, 4, 8, 16, 32, 64, 128},
    {2, 4, 8, 16, 32, 64, 128},
}};

/// None for a type or a quality outside the table.
constexpr std::optional<double> get_equip_addins(double base, double level, double type, double quality) {
  const auto row = entry(upAddins, type);
  const auto perLevel = row ? entry(*row, quality) : std::nullopt;
  if (!perLevel) return std::nullopt;
  return base + level * *perLevel;
}

/// The multiplier of the stars gained since the first; 1 for a star level outside the table.
constexpr double getUpstarRate(double current_star_level, double init_star_level) {
  constexpr Numbers<7> riseTo{1, 1, 1, 1.6, 1.6, 1.25, 1.25};
  if (!entry(riseTo, current_star_level) || !entry(riseTo, init_star_level)) return 1;
  const auto first = static_cast<std::size_t>(init_star_level);
  const auto last = static_cast<std::size_t>(current_star_level);
  double rate = 1;
  for (std::size_t star = first + 1; star <= last; ++star) rate *= riseTo[star - 1];
  return rate;
}

// ---- Battle ----

/// The damage of one blow. The higher the defender's level, the less a point of defence is worth.
inline double get_hurt_value(double force, double defence, double /*left_level*/, double right_level) {
  const double scale = (80 + 8 * right_level) * std::pow(2.56, right_level / 20) * std::pow(1.6, right_level / 80);
  return force / (1 + defence / scale);
}

/// The grade of a battle's outcome, by the percentage of hit points lost; 1, below the scale, if all are.
constexpr double battle_quality(double hp, double max_hp) {
  const double hp_lost = (max_hp - hp) / max_hp * 100;
  const std::initializer_list<Row> gradeByLoss{
      {0, QUALITY_SS}, {30, QUALITY_S}, {50, QUALITY_A}, {60, QUALITY_B}, {80, QUALITY_C}, {100, QUALITY_D},
  };
  return below(hp_lost, gradeByLoss).value_or(1);
}

}  // namespace warscript::rules
