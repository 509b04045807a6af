/*
 * Turns a list of cues into `SetEvent` calls on the game host, one per cue in list order, all with
 * the same trigger.
 */
#include "warscript/host/story.hpp"

namespace warscript {
namespace {

// `std::monostate` has no `type` member, so it needs this overload, which is preferred to the
// template below.
ConditionType typeOf(std::monostate /*success*/) { return CONDITION_SUCCESS; }

template <class Object>
ConditionType typeOf(const Object& /*condition*/) {
  return Object::type;
}

ConditionType typeOf(const Condition& condition) {
  return std::visit([](const auto& object) { return typeOf(object); }, condition);
}

}  // namespace

void Story::registerAll(RoundType roundType, const Condition& condition, std::optional<ConditionPosition> second,
                        std::span<Cue> cues) {
  const ConditionType conditionType = typeOf(condition);
  const auto secondType = second ? std::optional(ConditionPosition::type) : std::nullopt;
  for (Cue& cue : cues) {
    // Moving the action out leaves the cue spent, so a list can be registered only once.
    host.SetEvent(Event{roundType, conditionType, cue.type, condition, std::move(cue.action), secondType, second});
  }
}

ConditionDefeatElite elites(std::initializer_list<Cell> cells) { return {cells}; }

EventTrainDialog player(std::string_view text) { return {beginnerGuide, std::string(text), true}; }

}  // namespace warscript
