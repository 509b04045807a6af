#pragma once

namespace warscript::rules {

// The quality grades of generals, equipment, skills, battles and grid-instance runs.
inline constexpr double QUALITY_D = 3;
inline constexpr double QUALITY_C = 4;
inline constexpr double QUALITY_B = 5;
inline constexpr double QUALITY_A = 6;
inline constexpr double QUALITY_S = 7;
inline constexpr double QUALITY_SS = 8;
inline constexpr double QUALITY_SSS = 9;  // a name of `Qv_BattleResult` alone

}  // namespace warscript::rules
