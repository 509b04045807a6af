#pragma once

// Skills. The module also defines the names of Common/bursts.hpp.

#include "warscript/rules/Common/bursts.hpp"
#include "warscript/rules/arithmetic.hpp"

namespace warscript::rules {

constexpr double FunSkillHurt(double skill_lv, double base_hurt, double add_hurt) {
  return base_hurt + skill_lv * add_hurt;
}

constexpr double FunSkillMaxExp(double skill_lv, double basis_exp) { return skill_lv * basis_exp; }

/// Gold to fill a skill's experience.
constexpr double FunAdvanceSkillGold(double cur_exp, double max_exp) { return roundUp((max_exp - cur_exp) / 2); }

namespace QV_Skill {

/// As `Common::GetBurstOpenPos`, but up to burst level 20.
constexpr std::optional<double> GetBurstOpenPos(double burst_id, double burst_level) {
  return burstPositions(burst_id, burst_level, 20);
}

}  // namespace QV_Skill
}  // namespace warscript::rules
