#pragma once

#include <string>

#include "warscript/host/buffs.hpp"
#include "warscript/host/roles.hpp"

namespace warscript::standin {

// The names that a player sees, as docs/story.md has them.
std::string shownName(Role role);
std::string shownName(Buff buff);

}  // namespace warscript::standin
