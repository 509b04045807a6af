/*
 * Finds names in a hash table and checks each request before it reaches the bound function. `get`,
 * `set` and `call` start with `slotOf`, answer a free slot with an unknown-name error, and test
 * the kind of name; the latter two then test the incoming values with `fits`. The bound functions
 * unpack without testing, so this order must hold. On loading, `reserve` has to run before
 * `define`, because `slotOf` stops only at a match or a free slot.
 */
#include "warscript/host/registry.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "warscript/host/kinds.hpp"

namespace warscript {
namespace {

/// Names differ in their first or their last eight bytes nearly always, so the rest need not be read.
std::size_t hashOf(std::string_view name) {
  std::uint64_t head = 0;
  std::uint64_t tail = 0;
  // The two reads overlap for names of 8 to 15 bytes and skip the middle beyond 16. Names alike in
  // length and at both ends collide, and `slotOf` tells them apart by a full comparison. Shorter
  // names are packed whole: "AB" gives 0x4142.
  if (name.size() >= sizeof head) {
    std::memcpy(&head, name.data(), sizeof head);
    std::memcpy(&tail, name.data() + name.size() - sizeof tail, sizeof tail);
  } else {
    for (const char c : name) head = head << 8U | static_cast<unsigned char>(c);
  }
  constexpr std::uint64_t goldenRatio = 0x9E3779B97F4A7C15;
  const std::uint64_t mixed = (head + name.size()) * goldenRatio ^ tail;
  // The low bits of a product depend only on the low bits of its factors, and `slotOf` keeps only
  // low bits, so the upper half is shifted down.
  return static_cast<std::size_t>((mixed ^ mixed >> 32U) * goldenRatio >> 32U);
}

bool isWholeWithin(const Value& value, double limit) {
  const auto number = value.number();
  // The range test comes first because casting a `double` that `std::int64_t` cannot hold is
  // undefined. NaN fails it too; 2.5 fails the last test, being cut to 2.
  return number && std::abs(*number) <= limit && *number == static_cast<double>(static_cast<std::int64_t>(*number));
}

bool fits(const Value& value, Type type) {
  switch (type) {
    case Type::truth: return value.truth().has_value();
    case Type::number: return value.number().has_value();
    case Type::text: return value.text().has_value();
    case Type::step: return isWholeWithin(value, 0x1p53);
    case Type::stepOrNone: return value.isNone() || isWholeWithin(value, 0x1p53);
    case Type::id: return isWholeWithin(value, std::numeric_limits<int>::max());
    case Type::roundType: return value.number() == double{ROUND_BEGIN} || value.number() == double{ROUND_END};
  }
  return false;
}

std::string describe(Type type) {
  switch (type) {
    case Type::truth: return "a truth value";
    case Type::number: return "a number";
    case Type::text: return "a text";
    case Type::step: return "a whole number within ±2^53";
    case Type::stepOrNone: return "a whole number within ±2^53 or no value";
    case Type::id: return "a whole number within ±2147483647";
    case Type::roundType: return "ROUND_BEGIN or ROUND_END";
  }
  return {};
}

std::string describe(const Value& value) {
  if (const auto truth = value.truth()) return *truth ? "true" : "false";
  if (const auto number = value.number()) return numberText(*number);
  if (value.text()) return "a text";
  if (value.list()) return "a list";
  return value.table() ? "a keyed table" : "no value";
}

Result unknown(std::string_view name) { return refuse(Fault::unknownName, name, "no loaded module defines this name"); }

/// Refuses a call for the argument at `index`, which is missing or does not fit.
Result refuseArgument(const Global& function, std::span<const Value> arguments, std::size_t index) {
  const std::string wanted =
      "argument " + std::to_string(index + 1) + " must be " + describe(function.parameters[index]);
  if (index >= arguments.size()) return refuse(Fault::missingArgument, function.name, wanted + ", but is missing");
  return refuse(Fault::wrongArgument, function.name, wanted + ", but is " + describe(arguments[index]));
}

}  // namespace

Result Registry::get(std::string_view name) const {
  const auto [global, context] = slots_[slotOf(name)];
  if (!global) return unknown(name);
  if (global->isFunction()) return refuse(Fault::notAValue, name, "a function has no value to read; call it");
  return global->read(context);
}

Result Registry::set(std::string_view name, const Value& value) {
  const auto [global, context] = slots_[slotOf(name)];
  if (!global) return unknown(name);
  if (!global->isVariable()) return refuse(Fault::notAVariable, name, "not a variable, so it cannot be set");
  if (const Type type = global->parameters.front(); !fits(value, type)) {
    return refuse(Fault::wrongArgument, name, "the value must be " + describe(type) + ", but is " + describe(value));
  }
  return global->call(context, &value);
}

Result Registry::call(std::string_view name, std::span<const Value> arguments) {
  // A copy, because the function may reach a binding that loads modules.
  const auto [global, context] = slots_[slotOf(name)];
  if (!global) return unknown(name);
  if (!global->isFunction()) return refuse(Fault::notAFunction, name, "not a function, so it cannot be called");
  // Runs over the parameters, so surplus arguments are ignored. With two parameters and one
  // argument, `i` reaches 1 and the call is refused before `arguments[1]` is read.
  for (std::size_t i = 0; i < global->parameters.size(); ++i) {
    if (i == arguments.size() || !fits(arguments[i], global->parameters[i])) {
      return refuseArgument(*global, arguments, i);
    }
  }
  return global->call(context, arguments.data());
}

std::vector<Global> Registry::globals() const {
  std::vector<Global> all;
  for (const Binding& binding : slots_) {
    if (binding.global) all.push_back(*binding.global);
  }
  std::sort(all.begin(), all.end(), [](const Global& a, const Global& b) { return a.name < b.name; });
  return all;
}

std::size_t Registry::slotOf(std::string_view name) const {
  const std::size_t mask = slots_.size() - 1;
  // The mask acts as a modulo, so a probe from slot 1023 of 1024 goes on at 0. The free slots end
  // the search for an absent name.
  std::size_t slot = hashOf(name) & mask;
  while (slots_[slot].global && slots_[slot].global->name != name) slot = (slot + 1) & mask;
  return slot;
}

void Registry::define(Binding binding) {
  Binding& slot = slots_[slotOf(binding.global->name)];
  // A name that is defined again keeps its slot and is not counted twice.
  if (!slot.global) ++count_;
  slot = binding;
}

void Registry::reserve(std::size_t count) {
  // 1024 slots serve up to 512 names; 513 need 1026, which is rounded up to 2048.
  if (2 * count <= slots_.size()) return;
  // The new table is in place before the loop starts, so `slotOf` searches it with the new mask
  // while the old one lives on as the loop's range. The names only move, so `count_` stays.
  for (const Binding& binding : std::exchange(slots_, std::vector<Binding>(std::bit_ceil(2 * count)))) {
    if (binding.global) slots_[slotOf(binding.global->name)] = binding;
  }
}

}  // namespace warscript
