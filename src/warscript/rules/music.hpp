/*
 * Maps sound keys to file paths through fixed tables built at compile time. Each table is searched
 * on its own, so the caller must pass the one that holds the key: "click" is found in
 * `effect_common` and gives none in `effect_battle`.
 */
#pragma once

// The audio catalogue: sound keys, and their files under the data root.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace warscript::rules {

// Each pair is the key, then the path. `N` must grow with the rows: too many rows do not compile,
// while too large an `N` leaves blank pairs at the end.
template <std::size_t N>
using Sounds = std::array<std::pair<std::string_view, std::string_view>, N>;

/// The file of a sound key; none if the table does not hold the key.
template <std::size_t N>
constexpr std::optional<std::string_view> soundFile(const Sounds<N>& sounds, std::string_view key) {
  // Scans in table order, so the first of two equal keys would win.
  for (const auto& [name, file] : sounds) {
    // The whole key must match, case included: "skill1" does not find "skill10". The result views
    // the table's own text and is no copy.
    if (name == key) return file;
  }
  return std::nullopt;
}

/// Background music. `instance1` to `instance7` number the battle tracks, not the battle maps.
inline constexpr Sounds<9> music_list{{
    {"logging", "music/logging.ogg"},
    {"maincity", "music/maincity.ogg"},
    {"instance1", "music/war1.ogg"},
    {"instance2", "music/war2.ogg"},
    {"instance3", "music/war3.ogg"},
    {"instance4", "music/war4.ogg"},
    {"instance5", "music/war5.ogg"},
    {"instance6", "music/war6.ogg"},
    {"instance7", "music/war7.ogg"},
}};

inline constexpr Sounds<5> effect_common{{
    {"click", "music/click.wav"},
    {"instance2_begin", "music/fight_begin.wav"},
    {"battle_lose", "music/fight_fail.wav"},
    {"battle_victory", "music/fight_victory.wav"},
    {"uplevel", "music/uplevel.wav"},
}};

inline constexpr Sounds<1> effect_once{{
    {"open_treasure", "music/open_treasure.wav"},
}};

// 26 numbered skill sounds and two others make up the 28 rows.
inline constexpr Sounds<28> effect_battle{{
    {"skill1", "music/skill1.wav"},   {"skill2", "music/skill2.wav"},
    {"skill3", "music/skill3.wav"},   {"skill4", "music/skill4.wav"},
    {"skill5", "music/skill5.wav"},   {"skill6", "music/skill6.wav"},
    {"skill7", "music/skill7.wav"},   {"skill8", "music/skill8.wav"},
    {"skill9", "music/skill9.wav"},   {"skill10", "music/skill10.wav"},
    {"skill11", "music/skill11.wav"}, {"skill12", "music/skill12.wav"},
    {"skill13", "music/skill13.wav"}, {"skill14", "music/skill14.wav"},
    {"skill15", "music/skill15.wav"}, {"skill16", "music/skill16.wav"},
    {"skill17", "music/skill17.wav"}, {"skill18", "music/skill18.wav"},
    {"skill19", "music/skill19.wav"}, {"skill20", "music/skill20.wav"},
    {"skill21", "music/skill21.wav"}, {"skill22", "music/skill22.wav"},
    {"skill23", "music/skill23.wav"}, {"skill24", "music/skill24.wav"},
    {"skill25", "music/skill25.wav"}, {"skill26", "music/skill26.wav"},
    {"hurt", "music/hurt.wav"},       {"attack_gushou", "music/attack_gushou.wav"},
}};

}  // namespace warscript::rules
