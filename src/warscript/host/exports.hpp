/*
 * Bridges typed C++ functions and variables to the type-erased `Global` records of a module.
 * `Constant`, `Function` and `Variable` convert themselves into an `Export` that holds plain
 * function pointers. On a call, `Caller::call` turns the `Value` arguments into typed ones with
 * `unpack`, runs the function and turns its answer back with `pack`. `unpack` tests nothing
 * itself: it relies on the arguments having been checked against `parameters`, which `typeOf`
 * derives from the same signature.
 */
#pragma once

// Turns typed constants, variables and functions into the names of a module:
//
//     constexpr Export<Runtime> names[] = {CONSTANT(friend_max), FUNCTION(GetPayGold)};
//
// Signatures are deduced. A member function, or a function whose first parameter is a reference, is handed the
// module's context there. Because of its short macros, only source files include this header.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "warscript/host/kinds.hpp"
#include "warscript/host/module.hpp"

namespace warscript::exports {

// ---- From a typed value to a `Value` ----

template <class T>
Value pack(const T& typed);

template <class T>
Value pack(const std::optional<T>& typed) {
  return typed ? pack(*typed) : Value();
}

template <class T, std::size_t N>
Value pack(const std::array<T, N>& items) {
  Value::List list;
  for (const T& item : items) list.push_back(pack(item));
  return Value(std::move(list));
}

// More specialized than the overload above, so an array of pairs becomes a keyed table and not a
// list. Entries keep their order, and equal keys are not merged.
template <class T, std::size_t N>
Value pack(const std::array<std::pair<std::string_view, T>, N>& entries) {
  Value::Table table;
  for (const auto& [key, item] : entries) table.push_back({std::string(key), pack(item)});
  return Value(std::move(table));
}

/// A record crosses as the list of its `fields()`.
template <class T>
Value pack(const T& typed) {
  if constexpr (requires { typed.fields(); }) {
    return std::apply([](const auto&... field) { return Value(Value::List{pack(field)...}); }, typed.fields());
  } else {
    return typed;
  }
}

// ---- From a checked `Value` to a typed argument ----

template <class T>
constexpr Type typeOf() {
  // A type that matches none of these lines runs off the end, which a constant expression may not
  // do. Exporting a function with a `float` parameter therefore fails to compile instead of
  // failing during a call.
  if constexpr (std::is_same_v<T, bool>) return Type::truth;
  if constexpr (std::is_same_v<T, double>) return Type::number;
  if constexpr (std::is_convertible_v<T, std::string_view>) return Type::text;
  if constexpr (std::is_same_v<T, std::int64_t>) return Type::step;
  if constexpr (std::is_same_v<T, std::optional<std::int64_t>>) return Type::stepOrNone;
  if constexpr (std::is_same_v<T, int>) return Type::id;
  if constexpr (std::is_same_v<T, RoundType>) return Type::roundType;
}

// Needs a value that has passed the check for `typeOf<T>()`, since the optionals are dereferenced
// untested. A `std::string_view` result points into `checked` and must not outlive it.
template <class T>
T unpack(const Value& checked) {
  constexpr Type type = typeOf<T>();
  if constexpr (type == Type::truth) {
    return *checked.truth();
  } else if constexpr (type == Type::text) {
    return T(*checked.text());
  } else if constexpr (type == Type::stepOrNone) {
    return checked.isNone() ? T() : T(unpack<std::int64_t>(checked));
  } else if constexpr (type == Type::roundType) {
    return static_cast<T>(unpack<int>(checked));
  } else {
    // Serves `number`, `step` and `id`. The check has limited the last two to whole numbers in
    // range, so the cast loses nothing: 7.0 becomes 7.
    return static_cast<T>(*checked.number());
  }
}

// ---- Signatures ----

template <bool takesContext, class... Parameter>
struct Caller {
  static constexpr std::array<Type, sizeof...(Parameter)> parameters{typeOf<Parameter>()...};

  template <class Context, auto function>
  static Result call(void* context, const Value* arguments) {
    const auto invoke = [=]<std::size_t... index>(std::index_sequence<index...>) {
      if constexpr (takesContext) {
        // `std::invoke` covers both a member function and a free function that takes the context
        // first. `Context` must be the type whose address was stored as `void*`.
        return std::invoke(function, *static_cast<Context*>(context), unpack<Parameter>(arguments[index])...);
      } else {
        return function(unpack<Parameter>(arguments[index])...);
      }
    };
    constexpr std::index_sequence_for<Parameter...> all;
    if constexpr (std::is_void_v<decltype(invoke(all))>) {
      invoke(all);
      return {};
    } else if constexpr (std::is_convertible_v<decltype(invoke(all)), Value>) {
      return invoke(all);
    } else {
      return pack(invoke(all));
    }
  }
};

template <class Result, class... Parameter>
Caller<false, Parameter...> callerOf(Result (*)(Parameter...));
// A function such as `int f(Runtime&, int)` matches the overload above as well, but this one wins
// as the more specialized, so the reference stays out of `parameters`. The overloads need no
// bodies, being named only inside `decltype`.
template <class Result, class Context, class... Parameter>
Caller<true, Parameter...> callerOf(Result (*)(Context&, Parameter...));
template <class Result, class Context, class... Parameter>
Caller<true, Parameter...> callerOf(Result (Context::*)(Parameter...));
template <class Result, class Context, class... Parameter>
Caller<true, Parameter...> callerOf(Result (Context::*)(Parameter...) const);

// ---- The three kinds of name. Each becomes an `Export` of whichever module lists it. ----

struct Constant {
  std::string_view name;
  Value (*read)(const void*);

  template <class Context>
  constexpr operator Export<Context>() const {
    return {{name, read}};
  }
};

template <auto function>
struct Function {
  std::string_view name;

  template <class Context>
  constexpr operator Export<Context>() const {
    using Deduced = decltype(callerOf(function));
    // The null `read` marks this as a function. `parameters` is a static array, so the span to it
    // stays valid.
    return {{name, nullptr, &Deduced::template call<Context, function>, Deduced::parameters}};
  }
};

template <auto member, bool writable = true>
struct Variable {
  std::string_view name;

  template <class Context>
  constexpr operator Export<Context>() const {
    using Stored = std::remove_reference_t<std::invoke_result_t<decltype(member), Context&>>;
    const auto read = [](const void* context) { return pack(static_cast<const Context*>(context)->*member); };
    const auto write = [](void* context, const Value* value) {
      static_cast<Context*>(context)->*member = unpack<Stored>(*value);
      return Result();
    };
    // Storing is a call with one argument, so the list has one entry, the member's type. The
    // read-only form below leaves `call` null, which is how `isVariable` tells the two apart.
    if constexpr (writable) return {{name, read, write, Caller<false, Stored>::parameters}};
    return {{name, read}};
  }
};

}  // namespace warscript::exports

#define CONSTANT(name) (::warscript::exports::Constant{#name, [](const void*) { return exports::pack(name); }})
#define FUNCTION(name) (::warscript::exports::Function<&(name)>{#name})
#define MEMBER(Scope, name) (::warscript::exports::Function<&Scope::name>{#name})  // of a class or a namespace
#define VARIABLE(Context, name) (::warscript::exports::Variable<&Context::name>{#name})
#define READ_ONLY(Context, name) (::warscript::exports::Variable<&Context::name, false>{#name})
