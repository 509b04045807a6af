#include "warscript/host/story.hpp"

namespace warscript {
namespace {

ConditionType typeOf(std::monostate /*success*/) { return CONDITION_SUCCESS; }

template <class Object>
ConditionType typeOf(const Object& /*condition*/) {
  return Object::type;
}

ConditionType typeOf(const Condition& condition) {
  return std::visit([](const auto& object) { return typeOf(object); }, condition);
}

}  // namespace

void Story::on(RoundType roundType, const Condition& condition, std::initializer_list<Cue> cues) {
  on(roundType, condition, Condition(), cues);
}

void Story::on(RoundType roundType, const Condition& condition, const Condition& second,
               std::initializer_list<Cue> cues) {
  const ConditionType conditionType = typeOf(condition);
  std::optional<ConditionType> secondType;
  if (!std::holds_alternative<std::monostate>(second)) secondType = typeOf(second);
  for (const Cue& cue : cues) {
    host.SetEvent(Event{roundType, conditionType, cue.type, condition, cue.action, secondType, second});
  }
}

ConditionDefeatElite elites(std::initializer_list<Cell> cells) { return {cells}; }

EventTrainDialog player(std::string_view text) { return {beginnerGuide, std::string(text), true}; }

}  // namespace warscript
