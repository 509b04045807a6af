#pragma once

#include <initializer_list>
#include <iosfwd>
#include <string_view>

#include "warscript/host/events.hpp"
#include "warscript/host/value.hpp"

namespace warscript::standin {

/// Writes one line for each call that the layer makes into the host. Without a stream it writes nothing.
class Trace {
 public:
  explicit Trace(std::ostream* out = nullptr) : out_(out) {}

  void call(std::string_view binding, std::initializer_list<Value> arguments = {}) const;
  /// A call that the host answers.
  void query(std::string_view binding, std::initializer_list<Value> arguments, const Value& answer) const;

  void setEvent(const Event& event) const;
  void doEvent(const Action& action, ActionType type) const;
  /// The event of this registration number plays.
  void play(std::size_t number, const Action& action) const;

 private:
  std::ostream* out_;
};

}  // namespace warscript::standin
