#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "warscript/host/value.hpp"

namespace warscript {

/// Why the layer refused a request.
enum class Fault {
  none,
  unknownModule,
  missingHost,  ///< The module needs bindings that the game host did not hand in.
  unknownName,
  notAFunction,
  notAValue,  ///< A function was read.
  notAVariable,
  missingArgument,
  wrongArgument,
  exception,  ///< A binding of the game host threw, or memory ran out.
};

struct Error {
  Fault fault = Fault::none;
  std::string message;  ///< One line for a person: which name, what was wanted and what came.
};

/// The answer to a request: a value, which may be no value, or an error.
class [[nodiscard]] Result {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)) {}
  /// Makes the value in place from whatever makes a `Value`.
  template <std::convertible_to<Value> T>
  Result(T&& value) : value_(std::forward<T>(value)) {}  // NOLINT(bugprone-forwarding-reference-overload)

  /// True if the request was carried out.
  explicit operator bool() const { return error_.fault == Fault::none; }
  const Value& value() const { return value_; }
  const Error& error() const { return error_; }

 private:
  Value value_;
  Error error_;
};

/// The error "SUBJECT: REASON".
inline Result refuse(Fault fault, std::string_view subject, std::string_view reason) {
  return Error{fault, std::string(subject).append(": ").append(reason)};
}

}  // namespace warscript
