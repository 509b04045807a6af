/*
 * Keeps a map's registered events and decides, at each end of a round, which of them play. A
 * script registers events through the host calls; the driver then calls `play` with the round and
 * the army's cell, which tests each event and passes its action to `perform`. That changes blocks,
 * buffs or the landing cell and then tells the audience. Direct actions from a script take the
 * same last step without any test.
 */
#include "standin/battle_map/battlefield.hpp"

#include <algorithm>
#include <utility>

#include "standin/battle_map/overloaded.hpp"

namespace warscript::standin {

// The whole map state is replaced at once: events, played marks, fallen elites, blocks and the
// win. Calling this after a script has registered its events would lose them.
void Battlefield::enterMap() {
  map_ = {};
  orders = {};
  std::erase_if(buffs_, [](const EventGetBuff& grant) { return grant.needRemove; });
}

std::optional<Cell> Battlefield::play(int round, Cell army, RoundType type) {
  // A landing drawn at a round's beginning has to last until the same round's end, where it is
  // handed out. One left over from an earlier round is dropped here.
  if (type == ROUND_BEGIN || round != map_.round) map_.landing.reset();
  map_.round = round;
  map_.army = army;
  // By index and on a copy, because the audience may call back in and register further events.
  for (std::size_t index = 0; index < map_.events.size(); ++index) {
    // Tested only when its turn comes, so an event that opens a block can make a later one due in
    // the same pass.
    if (!isDue(index, type)) continue;
    // Marked before it acts, so a callback that plays the same round again does not repeat it.
    map_.played.insert(index);
    const Action action = map_.events[index].evt;
    trace_.play(index + 1, action);
    perform(action);
  }
  return type == ROUND_END ? std::exchange(map_.landing, std::nullopt) : std::nullopt;
}

// A block that nothing has mentioned counts as open.
bool Battlefield::isOpen(Cell block) const {
  const auto found = map_.blocks.find(block);
  return found == map_.blocks.end() || found->second;
}

bool Battlefield::holds(Buff buff) const {
  return std::any_of(buffs_.begin(), buffs_.end(), [=](const EventGetBuff& grant) { return grant.buff == buff; });
}

void Battlefield::SetEvent(Event event) {
  trace_.setEvent(event);
  // With no map data to go by, a block starts in the opposite of the state that its first event gives it.
  if (const auto* opening = std::get_if<EventOpenBlock>(&event.evt)) map_.blocks.try_emplace(opening->cell, false);
  // `try_emplace` keeps an existing entry, so only the first event for a block counts: one that is
  // opened and later closed starts closed.
  if (const auto* closing = std::get_if<EventCloseBlock>(&event.evt)) map_.blocks.try_emplace(closing->cell, true);
  map_.events.push_back(std::move(event));
}

// Acts at once. The action is not registered, tested or marked as played, and the type only
// reaches the trace.
void Battlefield::DoEvent(const Action& action, ActionType type) {
  trace_.doEvent(action, type);
  perform(action);
}

void Battlefield::GotoBattle(std::string_view path) {
  trace_.call("GotoBattle", {path});
  orders.battleFile = path;
}

void Battlefield::Move(int x, int y) {
  trace_.call("Move", {x, y});
  orders.move = {x, y};
}

void Battlefield::EndCG() {
  trace_.call("EndCG");
  orders.end = true;
}

// An elite condition needs all its cells fallen, so an empty list is met at once.
bool Battlefield::isMet(const Condition& condition) const {
  const auto hasFallen = [&](Cell elite) { return map_.defeated.contains(elite); };
  const Overloaded test{
      [&](std::monostate /*success*/) { return map_.won; },
      [&](const ConditionPosition& c) { return c.cell == map_.army; },
      [&](const ConditionRound& c) { return c.round == map_.round; },
      [&](const ConditionDefeatElite& c) { return std::all_of(c.elites.begin(), c.elites.end(), hasFallen); },
      [&](const ConditionLockOpen& c) { return isOpen(c.block); },
      [&](const ConditionLockClose& c) { return !isOpen(c.block); },
  };
  return std::visit(test, condition);
}

bool Battlefield::isDue(std::size_t index, RoundType type) const {
  const Event& event = map_.events[index];
  // Teleports are never spent, which lets them act on each visit to their cell.
  const bool isSpent = hasPlayed(index) && !std::holds_alternative<EventDeliver>(event.evt);
  return event.roundType == type && !isSpent && isMet(event.cdt) && (!event.cdt2 || isMet(*event.cdt2));
}

void Battlefield::perform(const Action& action) {
  const Overloaded effect{
      [&](const EventOpenBlock& a) { setBlock(a.cell, true); },
      [&](const EventCloseBlock& a) { setBlock(a.cell, false); },
      [&](const EventDeliver& a) { map_.landing = drawLanding(a); },
      [&](const EventGetBuff& a) { buffs_.push_back(a); },
      [&](const EventRemoveBuff& a) { std::erase_if(buffs_, [&](const auto& grant) { return grant.buff == a.buff; }); },
      [](const auto& /*onlyShown*/) {},
  };
  std::visit(effect, action);
  // Told last, so the audience already sees the new state.
  if (audience) audience(action);
}

Cell Battlefield::drawLanding(const EventDeliver& teleport) {
  // With two extra cells the draw is 0 to 2: 0 is the main cell, 1 and 2 are extras 0 and 1.
  const auto draw = static_cast<std::size_t>(runtime_.random(0, static_cast<int>(teleport.extraCells.size())));
  return draw == 0 ? teleport.cell : teleport.extraCells[draw - 1];
}

}  // namespace warscript::standin
