#pragma once

#include <optional>
#include <string>

namespace warscript::rules {

/// The label of a place, such as "Luoyang2area": the zone's name ("NULL" if it has none) and one area for every 16
/// sets. None for a set that is not finite.
std::optional<std::string> get_position_string(double zone, double set);

}  // namespace warscript::rules
