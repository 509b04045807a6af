/*
 * Offers the battle maps as a read-only view of a static table.
 */
#pragma once

#include <span>

#include "warscript/host/module.hpp"
#include "warscript/host/story.hpp"

namespace warscript::instance2 {

std::span<const Module<Story>> modules();

}  // namespace warscript::instance2
