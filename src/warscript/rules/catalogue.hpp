#pragma once

#include <span>

#include "warscript/host/module.hpp"
#include "warscript/host/runtime.hpp"

namespace warscript::rules {

/// The rule modules, in the order in which a game host loads them at start-up.
std::span<const Module<Runtime>> modules();

}  // namespace warscript::rules
