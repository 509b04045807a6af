#pragma once

#include <span>

#include "warscript/host/module.hpp"
#include "warscript/train/machine.hpp"

namespace warscript::train {

/// The step machine's modules and every tutorial's.
std::span<const Module<Machine>> modules();

}  // namespace warscript::train
