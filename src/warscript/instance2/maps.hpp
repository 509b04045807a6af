#pragma once

#include "warscript/host/story.hpp"

/// The battle maps. Each is the module `instance2/NAME` and the file NAME.cpp, whose `script` is in `map_NAME`.
#define WARSCRIPT_MAPS(MAP) \
  MAP(train)                \
  MAP(0)

namespace warscript::instance2 {

// `script` registers the map's story events. The game host calls it once each time the army enters the map.
#define WARSCRIPT_DECLARE(name) \
  namespace map_##name {        \
    void script(Story& story);  \
  }
WARSCRIPT_MAPS(WARSCRIPT_DECLARE)
#undef WARSCRIPT_DECLARE

namespace map_11 {
void script(Story& story);
void SetState(Story& story, int curRound, int x, int y, RoundType roundType);
}  // namespace map_11

}  // namespace warscript::instance2
