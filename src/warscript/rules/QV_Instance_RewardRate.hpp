#pragma once

#include <string_view>

namespace warscript::rules {

/// The label of a drop percentage.
constexpr std::string_view getRate(double rate) {
  if (rate > 100 || rate < 0) return "incorrect chance";
  if (rate >= 50) return "high drop chance";
  if (rate >= 30) return "middle drop chance";
  if (rate >= 20) return "middle drop chance ";  // only the blank tells this band from the one above
  if (rate >= 10) return "low drop chance";
  return "very low drop chance";
}

}  // namespace warscript::rules
