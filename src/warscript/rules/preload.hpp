#pragma once

// What the game host loads ahead of need: at present, nothing.

#include <array>
#include <string_view>

namespace warscript::rules {

inline constexpr std::array<std::string_view, 0> PreLoad_Image_data{};
inline constexpr std::array<std::string_view, 0> PreLoad_Lua_data{};

}  // namespace warscript::rules
