#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "warscript/host/module.hpp"

namespace warscript {

/// The names of one script environment. A request is checked in full before it acts, so a refused one changes nothing.
class Registry {
 public:
  /// Makes the module's state anew and defines its names, in place of any that are spelled the same.
  template <class Context>
  void load(const Module<Context>& module, Context& context) {
    reserve(count_ + module.exports.size());
    if (module.renew) module.renew(context);
    for (const auto& [global] : module.exports) define({&global, &context});
  }

  Result get(std::string_view name) const;
  Result set(std::string_view name, const Value& value);
  Result call(std::string_view name, std::span<const Value> arguments);

  /// Every name in force, in alphabetical order.
  std::vector<Global> globals() const;

 private:
  struct Binding {
    const Global* global = nullptr;
    void* context = nullptr;
  };

  /// The slot that holds the name, or the free one where it belongs.
  std::size_t slotOf(std::string_view name) const;
  void define(Binding binding);
  void reserve(std::size_t count);

  /// A hash table in one block, probed linearly. Its size is a power of two, and at least half of it is free.
  std::vector<Binding> slots_ = std::vector<Binding>(1024);
  std::size_t count_ = 0;
};

}  // namespace warscript
