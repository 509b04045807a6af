/*
 * Walks an army over a loaded map so that its story events come due, and reports how many of the
 * cells they name it has stood on. The events themselves supply the route; the map data adds the
 * start, the final cell and any fixed order. Each stop is one round, played on the battlefield and
 * written down by a screenplay. The map must be entered before the tour is built, because the
 * route is read from the registered events at that moment.
 */
#include "standin/battle_map/tour.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "standin/battle_map/screenplay.hpp"
#include "standin/failure.hpp"

namespace warscript::standin {
namespace {

/// Where the army has to go for an event to come due.
std::vector<Cell> triggerCells(const Event& event) {
  // Stays empty for an event that waits for something other than a place, such as a round number
  // or a win.
  std::vector<Cell> cells;
  if (const auto* group = std::get_if<ConditionDefeatElite>(&event.cdt)) cells = group->elites;
  if (const auto* position = std::get_if<ConditionPosition>(&event.cdt)) cells.push_back(position->cell);
  if (event.cdt2) cells.push_back(event.cdt2->cell);
  return cells;
}

class Tour {
 public:
  Tour(Battlefield& battlefield, const MapData& map, Transcript& transcript)
      : battlefield_(battlefield), map_(map), screenplay_(battlefield, transcript) {
    for (const Event& event : battlefield.events()) {
      for (const Cell cell : triggerCells(event)) {
        stops_.push_back(cell);
        // Standing on one of these cells later counts as fighting its elite.
        if (event.conditionType == CONDITION_DEFEAT_ELITE) elites_.insert(cell);
      }
      if (const auto* timed = std::get_if<ConditionRound>(&event.cdt)) lastTimed_ = std::max(lastTimed_, timed->round);
    }
  }

  /// Answers with the cells on which the army has stood.
  std::set<Cell> run() {
    visit(map_.start);
    for (const Cell stop : stops_) {
      const auto place = std::find(map_.order.begin(), map_.order.end(), stop);
      // With the order A, B, C and C as the stop, A and B are visited first. Those already visited
      // are passed over.
      if (place != map_.order.end()) std::for_each(map_.order.begin(), place, [&](Cell earlier) { visit(earlier); });
      // Held back, because the win is played there at the end.
      if (stop != map_.last) visit(stop);
    }
    while (round_ + 1 < lastTimed_) playRound(army_);
    // Without the extra round, such a scene would play in the winning round, after the win is
    // announced.
    if (hasSceneAtRoundEnd(map_.last)) playRound(map_.last);  // which belongs before the win
    playRound(map_.last, true);
    playRound(map_.last);  // for what comes due only at the next round's beginning
    return visited_;
  }

 private:
  bool hasSceneAtRoundEnd(Cell cell) const {
    const auto& events = battlefield_.events();
    return std::any_of(events.begin(), events.end(), [&](const Event& event) {
      const auto* position = std::get_if<ConditionPosition>(&event.cdt);
      return event.roundType == ROUND_END && position && position->cell == cell;
    });
  }

  void visit(Cell cell) {
    if (visited_.contains(cell)) return;
    // The landing cell gets a round even if it was visited before. A teleport from there is not
    // followed, so two that lead to each other cannot trap the tour.
    if (const auto landing = playRound(cell)) playRound(*landing);
  }

  /// Answers with the landing cell if a teleport acted.
  std::optional<Cell> playRound(Cell cell, bool wins = false) {
    army_ = cell;
    visited_.insert(cell);
    screenplay_.beginRound(++round_, cell);
    battlefield_.play(round_, cell, ROUND_BEGIN);
    // Falls between the two halves, so events that wait for the defeat can play at this round's
    // end. `defeat` is true only the first time, so a return brings no second fight.
    if (elites_.contains(cell) && battlefield_.defeat(cell)) screenplay_.direction("You fight, and the elite falls.");
    if (wins) {
      battlefield_.win();
      screenplay_.direction("The map is won.");
    }
    const auto landing = battlefield_.play(round_, cell, ROUND_END);
    if (landing) screenplay_.direction("A teleport carries the army to " + cellText(*landing) + '.');
    screenplay_.endRound();
    return landing;
  }

  Battlefield& battlefield_;
  const MapData& map_;
  Screenplay screenplay_;
  std::vector<Cell> stops_;
  std::set<Cell> elites_;
  // With 12 here and 8 rounds played, `run` waits through rounds 9 to 11, and the final cell gets
  // round 12.
  int lastTimed_ = 0;  ///< The last round that an event waits for.
  std::set<Cell> visited_;
  Cell army_;
  int round_ = 0;
};

}  // namespace

// The loop variable is a reference, so the result refers to the map data itself and not to a local
// copy.
const MapData& findMap(std::string_view name) {
  for (const MapData& map : mapData()) {
    if (map.name == name) return map;
  }
  throw Failure(std::string(name) + ": no such map; `warscript list` names them");
}

std::set<Cell> cellsNamed(const Event& event) {
  const std::vector<Cell> triggers = triggerCells(event);
  std::set<Cell> cells(triggers.begin(), triggers.end());
  // Picks up whichever of these fields an alternative has; one with none adds nothing. Elite
  // groups have already come in through the trigger cells.
  const auto collect = [&](const auto& object) {
    if constexpr (requires { object.cell; }) cells.insert(object.cell);
    if constexpr (requires { object.block; }) cells.insert(object.block);
    if constexpr (requires { object.extraCells; }) cells.insert(object.extraCells.begin(), object.extraCells.end());
  };
  std::visit(collect, event.cdt);
  std::visit(collect, event.evt);
  return cells;
}

TourProgress tourMap(Game& game, const MapData& map, Transcript& transcript) {
  game.enter(std::string(mapFolder).append(map.name));
  // The tour is a temporary, so its screenplay lets go of the battlefield as soon as this line is
  // done.
  const std::set<Cell> visited = Tour(game.battlefield, map, transcript).run();
  std::set<Cell> named;
  for (const Event& event : game.battlefield.events()) named.merge(cellsNamed(event));
  // Counts only named cells: 12 named and 10 of them visited gives 12 and 10, whatever other cells
  // the army crossed.
  const auto seen = std::count_if(named.begin(), named.end(), [&](Cell cell) { return visited.contains(cell); });
  return {named.size(), static_cast<std::size_t>(seen)};
}

}  // namespace warscript::standin
