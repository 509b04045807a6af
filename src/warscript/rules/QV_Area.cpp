#include "warscript/rules/QV_Area.hpp"

#include <cmath>
#include <string_view>

#include "warscript/host/value.hpp"
#include "warscript/rules/arithmetic.hpp"

namespace warscript::rules {
namespace {

struct Zone {
  double id;
  std::string_view name;
};

// Callers may rely on the two leading blanks and on both kinds of apostrophe.
// clang-format off
constexpr Zone zones[] = {
    {0, "beginner"}, {100, "beginner"}, {200, "beginner"},
    {1, "Beihai"},   {101, "Yong'an"},  {201, "Jian’an"},
    {2, "Yecheng"},  {102, "Yunnan"},   {202, "Changsha"},
    {4, "Chang’an"}, {104, "Hanzhong"}, {204, "Jiangling"},
    {6, "Luoyang"},  {106, "Chengdu"},  {206, "Jianye"},
    {8, "Beihai"},   {108, " Yong'an"}, {208, " Jian’an"},
};
// clang-format on

std::string_view zoneName(double id) {
  for (const Zone& zone : zones) {
    if (zone.id == id) return zone.name;
  }
  return "NULL";
}

}  // namespace

std::optional<std::string> get_position_string(double zone, double set) {
  if (!std::isfinite(set)) return std::nullopt;
  return std::string(zoneName(zone)) + numberText(wholePart(set / 16 + 1)) + "area";
}

}  // namespace warscript::rules
