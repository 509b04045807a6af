#pragma once

// Bursts and rapid advance: the four names that `QV_Skill` defines too.

#include <algorithm>

#include "warscript/rules/arithmetic.hpp"

namespace warscript::rules {

constexpr double AdvanceTrainGetExp(double consume_soul) { return consume_soul * 10; }

constexpr double GetBurstEffect(double burst_level) { return burst_level * 2; }

/// One row per burst. An entry is a mask whose k-th decimal digit from the right marks position k as open.
inline constexpr Rows<8, 5> BrustTable{{
    {1000, 1001000, 1001001, 1011001, 1111001},
    {10000, 11000, 10011000, 10011010, 10111010},
    {1000000, 11000000, 11010000, 11010010, 11010110},
    {1000, 1001000, 1001001, 101001001, 101001101},
    {100000, 1100000, 1100001, 101100001, 101100501},  // the digit 5 is odd, but a server may rely on it
    {1000, 11000, 111000, 100111000, 100111100},
    {100000, 1100000, 1100001, 11100001, 11100011},
    {10000, 1010000, 1010001, 101010001, 101010101},
}};

/// The positions that a burst has open: one more at every other level, until all five are. 0 for a burst or a level
/// out of range; none below level 1 and for a fractional burst id.
constexpr std::optional<double> burstPositions(double burst_id, double burst_level, double topLevel) {
  if (burst_id <= 0 || burst_id > BrustTable.size() || burst_level < 0 || burst_level > topLevel) return 0;
  const auto masks = entry(BrustTable, burst_id);
  if (!masks) return std::nullopt;
  return entry(*masks, std::min<double>(roundDown((burst_level + 1) / 2), 5));
}

namespace Common {

/// `QV_Skill` has its own, which reaches further. By name, the module loaded later decides.
constexpr std::optional<double> GetBurstOpenPos(double burst_id, double burst_level) {
  return burstPositions(burst_id, burst_level, 10);
}

}  // namespace Common
}  // namespace warscript::rules
