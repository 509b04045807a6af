#pragma once

// The battle rating. For each aspect of a general, `get_gel_…` gives the factor of the actual value and `get_mod_…`
// the factor that a model general of a level has. The game host weighs the one against the other.

#include <cmath>

#include "warscript/rules/arithmetic.hpp"
#include "warscript/rules/quality.hpp"

namespace warscript::rules {

// ---- The game host's weights ----

inline constexpr double LEVEL_FACTOR = 10;
inline constexpr double EQUIP_FACTOR = 10;
inline constexpr double OTHER_FACTOR = 1;
inline constexpr double SKILL_FACTOR = 0.5;
inline constexpr double TALENT_FACTOR = 0.5;

// ---- The general ----

inline double get_gel_quality(double quality) { return std::pow(2.56, quality - QUALITY_D); }

/// Above 5 stars the factor is 0, which a caller may rely on.
constexpr double get_gel_star(double star_level) {
  if (star_level <= 3) return 1;
  if (star_level <= 4) return 1 + 0.6 * (star_level - 3);
  if (star_level <= 5) return 1.6 + 0.96 * (star_level - 4);
  return 0;
}

inline double get_gel_equip_quality(double quality) { return std::pow(2.56, quality - QUALITY_D); }
inline double get_gel_equip_grade(double grade) { return std::pow(1.2, grade); }
constexpr double get_gel_tech(double level) { return 0.2 * level / 20; }
constexpr double get_gel_burst_level(double level) { return 0.1 * level / 20; }
constexpr double get_gel_compose(double /*count*/) { return 0; }

/// The burst factor at a general's level: one burst level for every four.
constexpr double get_burst_level(double level) { return get_gel_burst_level(roundDown(level / 4)); }

inline double get_gel_skill_quality(double skill_quality, double special) {
  return std::pow(1.2, skill_quality - QUALITY_D) * std::pow(1.2, special);
}

constexpr double get_skill_level(double skill_level) { return 0.6 + 0.1 * skill_level; }

constexpr double get_talent_intensity(double talent_count, double compose_count, double is_special) {
  return 1 + 0.25 * talent_count + 0.25 * compose_count + 0.25 * is_special;
}

constexpr double general_battle_min_level(double quality) {
  return upTo(quality, {{QUALITY_D, 0}, {QUALITY_C, 15}, {QUALITY_B, 40}, {QUALITY_A, 60}}).value_or(80);
}

// ---- The model general ----
// A straight stretch joins two of the general's factors over 20 levels. Outside its bands a factor is 0.
// Several curves dip in band C; ratings rely on them as they are.

// The first level of each band.
inline constexpr double MOD_LEVEL_D = 1;
inline constexpr double MOD_LEVEL_C = 15;
inline constexpr double MOD_LEVEL_B = 40;
inline constexpr double MOD_LEVEL_A = 60;
inline constexpr double MOD_LEVEL_S = 80;

/// Whether a level lies in the bands D to A, the first level of band S included.
constexpr bool isModelled(double level) { return level >= MOD_LEVEL_D && level <= MOD_LEVEL_S; }

// The quality curves all climb by these two stretches: 2.56 to 2.56², then on to 2.56³.
constexpr double qualityInBandB(double level) { return 2.56 + 0.19968 * (level - MOD_LEVEL_B); }
constexpr double qualityInBandA(double level) { return 6.5536 + 0.5111808 * (level - MOD_LEVEL_A); }

constexpr double get_mod_quality(double level) {
  if (!isModelled(level)) return 0;
  if (level < MOD_LEVEL_C) return 1;
  if (level <= MOD_LEVEL_B) {
    return below(level, {{23, 1.87}, {24, 2.56}, {28, 2.02}, {34, 2.56}, {38, 2.12}}).value_or(2.56);
  }
  return level <= MOD_LEVEL_A ? qualityInBandB(level) : qualityInBandA(level);
}

/// The grade that the model's quality stands for, with band C taken as flat; minus infinity outside the bands.
inline double get_mod_needquality(double level) {
  const auto factor = [level]() -> double {
    if (!isModelled(level)) return 0;
    if (level < MOD_LEVEL_C) return 1;
    if (level < MOD_LEVEL_B) return 2.56;
    return level < MOD_LEVEL_A ? qualityInBandB(level) : qualityInBandA(level);
  };
  return std::log(factor()) / std::log(2.56) + QUALITY_D;
}

constexpr double get_mod_star(double level) {
  if (!isModelled(level)) return 0;
  if (level <= MOD_LEVEL_B) return 1;
  if (level <= MOD_LEVEL_A) return 1 + 0.03 * (level - MOD_LEVEL_B);
  return 1.6 + 0.048 * (level - MOD_LEVEL_A);
}

constexpr double get_mod_equip_level(double level) { return level; }

constexpr double get_mod_equip_quality(double level) {
  if (!isModelled(level)) return 0;
  if (level <= MOD_LEVEL_C) return 1;
  if (level <= MOD_LEVEL_B) return 1 + 0.078 * (level - 20);
  return level <= MOD_LEVEL_A ? qualityInBandB(level) : qualityInBandA(level);
}

constexpr double get_mod_equip_grade(double level) {
  if (!isModelled(level)) return 0;
  if (level < 30) return 1;
  return level <= MOD_LEVEL_B ? 1.2 : 1.44;
}

constexpr double get_mod_tech(double level) {
  return isModelled(level) && level > MOD_LEVEL_A ? 0.2 * (level - MOD_LEVEL_A) / 20 : 0;
}

constexpr double get_mod_offical(double level) {
  return isModelled(level) && level > MOD_LEVEL_B ? 0.2 * (level - MOD_LEVEL_B) / 40 : 0;
}

constexpr double get_mod_compose(double /*level*/) { return 0; }

/// The one model factor that goes on rising through band S.
constexpr double get_mod_skill_quality(double level) {
  if (level >= MOD_LEVEL_S) return 1.728 + 0.01728 * (level - MOD_LEVEL_S);
  if (level >= MOD_LEVEL_A) return 1.44 + 0.0144 * (level - MOD_LEVEL_A);
  if (level >= MOD_LEVEL_B) return 1.2 + 0.012 * (level - MOD_LEVEL_B);
  if (level >= MOD_LEVEL_C) return 1 + 0.01 * (level - 20);
  return level >= MOD_LEVEL_D ? 1 : 0;
}

}  // namespace warscript::rules
