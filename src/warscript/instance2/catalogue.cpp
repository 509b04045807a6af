/*
 * Builds the table of battle map modules at compile time from WARSCRIPT_MAPS, giving each its
 * exported names and a shared reset.
 */
#include "warscript/instance2/catalogue.hpp"

#include <array>

#include "warscript/host/exports.hpp"
#include "warscript/instance2/maps.hpp"

namespace warscript::instance2 {
namespace {

/// A map's one name is `script`; only map 11 has another.
template <auto script>
constexpr std::array<Export<Story>, 1> names{exports::Function<script>{"script"}};
// Must stand before the table, whose use of names<&map_11::script> would otherwise instantiate the
// one-name template.
template <>
constexpr std::array<Export<Story>, 2> names<&map_11::script>{MEMBER(map_11, script), MEMBER(map_11, SetState)};

void renew(Story& story) { story.state = {}; }

#define MAP_MODULE(name) {"instance2/" #name, names<&map_##name::script>, renew},
constexpr Module<Story> all[] = {WARSCRIPT_MAPS(MAP_MODULE)};

}  // namespace

std::span<const Module<Story>> modules() { return all; }

}  // namespace warscript::instance2
