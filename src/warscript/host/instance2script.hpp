#pragma once

#include <string_view>

#include "warscript/host/module.hpp"
#include "warscript/host/story.hpp"

namespace warscript {

/// The module that every battle map and the cutscene load first: the kind constants, roles, buffs and `MONARCH_NAME`.
extern const Module<Story> instance2script;

/// The name of a kind constant, a role or a buff, such as "ROLE_SIMING"; empty for any other number.
std::string_view constantName(int value);

}  // namespace warscript
