#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "warscript/host/result.hpp"

namespace warscript {

/// The file extension of a script module. A module's path loads with or without it.
inline constexpr std::string_view moduleExtension = ".lua";

/// What a function wants for an argument, or a variable for its value.
enum class Type : std::uint8_t {
  truth,
  number,
  text,
  step,  ///< A whole number within ±2^53, where a number still counts by ones.
  stepOrNone,
  id,  ///< A whole number that fits an `int`: an id, an index, a round or a cell's coordinate.
  roundType,
};

/// One name of a module. A constant can be read, a function can be called, and a variable can do both: its `call`
/// stores its one argument. `context` is the state that the module was loaded with.
struct Global {
  std::string_view name;
  Value (*read)(const void* context) = nullptr;
  /// Takes one argument per entry of `parameters`, each already checked against it.
  Result (*call)(void* context, const Value* arguments) = nullptr;
  std::span<const Type> parameters{};

  constexpr bool isFunction() const { return read == nullptr; }
  constexpr bool isVariable() const { return read != nullptr && call != nullptr; }
};

/// A global whose context is known to be a `Context`; exports.hpp makes them.
template <class Context>
struct Export {
  Global global;
};

/// What a path loads. Modules are immutable; whatever changes lives in the `Context`, which a layer owns.
template <class Context>
struct Module {
  std::string_view path;
  std::span<const Export<Context>> exports;
  /// Makes the module's share of the state anew, if it has one.
  void (*renew)(Context&) = nullptr;
};

}  // namespace warscript
