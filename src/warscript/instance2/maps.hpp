#pragma once

#include "warscript/host/story.hpp"

/// The battle maps. Each is the module `instance2/NAME` and the file NAME.cpp, whose `script` is in `map_NAME`.
#define WARSCRIPT_MAPS(MAP) \
  MAP(train)                \
  MAP(0)                    \
  MAP(1)                    \
  MAP(2)                    \
  MAP(3)                    \
  MAP(4)                    \
  MAP(5)                    \
  MAP(6)                    \
  MAP(7)                    \
  MAP(8)                    \
  MAP(9)                    \
  MAP(10)                   \
  MAP(11)                   \
  MAP(12)                   \
  MAP(13)                   \
  MAP(14)                   \
  MAP(15)                   \
  MAP(16)                   \
  MAP(17)                   \
  MAP(18)                   \
  MAP(19)                   \
  MAP(20)                   \
  MAP(21)                   \
  MAP(22)                   \
  MAP(23)                   \
  MAP(24)                   \
  MAP(25)

namespace warscript::instance2 {

// `script` registers the map's story events. The game host calls it once each time the army enters the map.
#define WARSCRIPT_DECLARE(name) \
  namespace map_##name {        \
    void script(Story& story);  \
  }
WARSCRIPT_MAPS(WARSCRIPT_DECLARE)
#undef WARSCRIPT_DECLARE

namespace map_11 {
/// Keeps the round state, which nothing reads.
void SetState(Story& story, int curRound, int x, int y, RoundType roundType);
}  // namespace map_11

}  // namespace warscript::instance2
