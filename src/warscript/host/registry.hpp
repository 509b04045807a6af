#pragma once

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "warscript/host/module.hpp"

namespace warscript {

/// The names of one script environment. A request is checked in full before it acts, so a refused one changes nothing.
class Registry {
 public:
  /// Makes the module's state anew and defines its names, in place of any that are spelled the same.
  template <class Context>
  void load(const Module<Context>& module, Context& context) {
    if (module.renew) module.renew(context);
    for (const auto& [global] : module.exports) bindings_.insert_or_assign(global.name, Binding{&global, &context});
  }

  Result get(std::string_view name) const;
  Result set(std::string_view name, const Value& value);
  Result call(std::string_view name, std::span<const Value> arguments);

  /// Every name in force, in alphabetical order.
  std::vector<Global> globals() const;

 private:
  struct Binding {
    const Global* global;
    void* context;
  };

  std::unordered_map<std::string_view, Binding> bindings_;
};

}  // namespace warscript
