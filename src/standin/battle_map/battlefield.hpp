#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "standin/console/trace.hpp"
#include "warscript/host/battle_map_host.hpp"
#include "warscript/host/runtime.hpp"

namespace warscript::standin {

/// The battle-map event system: it keeps the story events of one map and plays those that come due. It has no terrain
/// and no troops; whoever drives the rounds says where the army stands and who has fallen.
class Battlefield : public BattleMapHost {
 public:
  explicit Battlefield(Runtime& runtime, Trace trace = Trace()) : runtime_(runtime), trace_(trace) {}

  /// Begins a new, empty map. Of the last, only the buffs granted without `NeedRemove` stay.
  void enterMap();

  /// Plays what is due at one end of a map round, in registration order. An event plays once per visit to the map;
  /// only teleports play every time. At the end of a round in which one acted, answers with the landing cell.
  std::optional<Cell> play(int round, Cell army, RoundType type);

  /// Answers whether the elite was still standing.
  bool defeat(Cell elite) { return map_.defeated.insert(elite).second; }
  void setBlock(Cell block, bool open) { map_.blocks[block] = open; }
  void win() { map_.won = true; }

  const std::vector<Event>& events() const { return map_.events; }
  /// Whether the event at this index of `events()` has played.
  bool hasPlayed(std::size_t index) const { return map_.played.contains(index); }
  bool isOpen(Cell block) const;
  bool holds(Buff buff) const;

  /// What the cutscene has asked for.
  struct Orders {
    std::optional<Cell> move;
    std::optional<std::string> battleFile;
    bool end = false;
  };
  Orders orders;

  /// Told of each action as it plays.
  std::function<void(const Action&)> audience;

  void SetEvent(Event event) override;
  void DoEvent(const Action& action, ActionType type) override;
  void GotoBattle(std::string_view path) override;
  void Move(int x, int y) override;
  void EndCG() override;

 private:
  struct Map {
    std::vector<Event> events;
    std::set<std::size_t> played;
    std::set<Cell> defeated;
    std::map<Cell, bool> blocks;  ///< True if open.
    bool won = false;
    int round = 0;
    Cell army;
    std::optional<Cell> landing;
  };

  bool isMet(const Condition& condition) const;
  bool isDue(std::size_t index, RoundType type) const;
  void perform(const Action& action);
  Cell drawLanding(const EventDeliver& teleport);

  Runtime& runtime_;
  Trace trace_;
  Map map_;
  std::vector<EventGetBuff> buffs_;
};

}  // namespace warscript::standin
