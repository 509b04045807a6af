/*
 * Renders host calls as single lines such as EventFocus(x, y). A Call gathers its arguments as
 * finished strings and joins them when it is converted to a string. The show() overloads turn
 * conditions and actions into such calls, and the Trace methods nest the results as arguments of
 * an outer call. Without a stream the Trace methods write nothing.
 */
#include "standin/console/trace.hpp"

#include <ostream>
#include <string>
#include <vector>

#include "standin/console/notation.hpp"
#include "warscript/host/instance2script.hpp"

namespace warscript::standin {
namespace {

/// Builds "name(argument, argument)".
class Call {
 public:
  explicit Call(std::string_view name, std::initializer_list<Value> values = {}) : name_(name) {
    for (const Value& one : values) value(one);
  }

  // Adds the text bare, as constants and nested calls need it. A text that should appear in quotes
  // goes through value().
  Call& word(std::string_view word) {
    arguments_.emplace_back(word);
    return *this;
  }
  Call& value(const Value& value) { return word(notation(value)); }
  Call& constant(int constant) { return word(constantName(constant)); }
  // A false flag adds no argument at all, so its absence in a line means false.
  Call& flag(bool flag) { return flag ? value(true) : *this; }
  Call& cell(Cell cell) { return value(cell.x).value(cell.y); }
  // Adds one [x, y] list per cell, whereas cell() adds x and y as two separate arguments.
  Call& cells(const std::vector<Cell>& cells) {
    for (const auto& [x, y] : cells) value(Value(Value::List{x, y}));
    return *this;
  }

  // Implicit on purpose of use: the show() functions below return a Call where a std::string is
  // declared.
  operator std::string() const { return std::string(name_) + '(' + commaList(arguments_) + ')'; }

 private:
  // A view, so the name must outlive the Call. Literals and the parameters of the Trace methods
  // do.
  std::string_view name_;
  std::vector<std::string> arguments_;
};

// This alternative has no data to show, so it stands as a bare word and not as a call.
std::string show(std::monostate /*success*/) { return "none"; }
std::string show(const ConditionPosition& c) { return Call("ConditionPosition").cell(c.cell); }
std::string show(const ConditionRound& c) { return Call("ConditionRound", {c.round}); }
std::string show(const ConditionDefeatElite& c) { return Call("ConditionDefeatElite").cells(c.elites); }
std::string show(const ConditionLockOpen& c) { return Call("ConditionLockOpen").cell(c.block); }
std::string show(const ConditionLockClose& c) { return Call("ConditionLockClose").cell(c.block); }

std::string show(const EventText& a) { return Call("EventText", {a.text}).flag(a.flag); }
std::string show(const EventMessage& a) { return Call("EventMessage", {a.text}); }
std::string show(const EventDialog& a) { return Call("EventDialog").constant(a.role).value(a.text).flag(a.flag); }
std::string show(const EventTrainDialog& a) { return Call("EventTrainDialog", {a.label, a.text}).flag(a.flag); }
std::string show(const EventLightGrid& a) { return Call("EventLightGrid").cell(a.cell); }
std::string show(const EventOpenBlock& a) { return Call("EventOpenBlock").cell(a.cell); }
std::string show(const EventCloseBlock& a) { return Call("EventCloseBlock").cell(a.cell); }
std::string show(const EventFocus& a) { return Call("EventFocus").cell(a.cell); }
std::string show(const EventDeliver& a) { return Call("EventDeliver").cell(a.cell).cells(a.extraCells); }
std::string show(const EventRemoveBuff& a) { return Call("EventRemoveBuff").constant(a.buff); }

std::string show(const EventDialogAnimation& a) {
  // The chain answers with a reference to a temporary. Copying it into `call` keeps the contents;
  // a reference would dangle after this statement.
  Call call = Call("EventDialogAnimation", {a.label, a.text}).flag(a.flag);
  // An empty anchor is left out, not shown as an empty text.
  return a.anchor.empty() ? call : call.value(a.anchor);
}

std::string show(const EventGetBuff& a) {
  Call call = Call("EventGetBuff").constant(a.buff);
  return a.needRemove ? call.word("NeedRemove") : call;
}

// Forwards to the overload for the type that the variant holds, so a new alternative needs a
// show() of its own.
template <class... Object>
std::string show(const std::variant<Object...>& variant) {
  return std::visit([](const auto& object) { return show(object); }, variant);
}

}  // namespace

void Trace::call(std::string_view binding, std::initializer_list<Value> arguments) const {
  if (out_) *out_ << std::string(Call(binding, arguments)) << '\n';
}

void Trace::query(std::string_view binding, std::initializer_list<Value> arguments, const Value& answer) const {
  if (out_) *out_ << std::string(Call(binding, arguments)) << " -> " << notation(answer) << '\n';
}

void Trace::setEvent(const Event& event) const {
  if (!out_) return;
  Call call("SetEvent");
  // Types come before their objects: the round type, then the condition's pair, then the action's
  // pair.
  call.constant(event.roundType).constant(event.conditionType).word(show(event.cdt));
  call.constant(event.actionType).word(show(event.evt));
  // The second condition is written only if both its type and its object are there; half a pair is
  // left out.
  if (event.conditionType2 && event.cdt2) call.constant(*event.conditionType2).word(show(*event.cdt2));
  *out_ << std::string(call) << '\n';
}

void Trace::doEvent(const Action& action, ActionType type) const {
  // Here the action precedes its type, the reverse of the order in setEvent().
  if (out_) *out_ << std::string(Call("DoEvent").word(show(action)).constant(type)) << '\n';
}

void Trace::play(std::size_t number, const Action& action) const {
  if (out_) *out_ << std::string(Call("play", {number}).word(show(action))) << '\n';
}

}  // namespace warscript::standin
