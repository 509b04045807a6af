#pragma once

#include <cstddef>
#include <set>
#include <string_view>

#include "standin/battle_map/map_data.hpp"
#include "standin/game.hpp"
#include "standin/transcript.hpp"

namespace warscript::standin {

/// The row of the map with this name, "7" or "train". Fails if there is none.
const MapData& findMap(std::string_view name);

/// Every cell that an event's conditions or its action name.
std::set<Cell> cellsNamed(const Event& event);

struct TourProgress {
  std::size_t cellsNamed;
  std::size_t cellsVisited;  ///< Of those.
};

/// Enters a map and takes the army straight from trigger to trigger, so that every story event plays.
TourProgress tourMap(Game& game, const MapData& map, Transcript& transcript);

}  // namespace warscript::standin
