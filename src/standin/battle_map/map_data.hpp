#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "warscript/host/events.hpp"

namespace warscript::standin {

/// What a tour needs to know that a map's story events cannot tell.
struct MapData {
  std::string_view name;
  Cell start;
  /// Where the map is won: the final enemy's cell, or, where the story has none, a fitting end.
  Cell last;
  /// Cells that must come in this order. Otherwise the army takes them as the events name them.
  std::vector<Cell> order{};
};

std::span<const MapData> mapData();

}  // namespace warscript::standin
