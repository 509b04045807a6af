/*
 * Checks how `Transcript` prints one line of speech: with fill tags dropped or turned into
 * terminal colours, and wrapped to a given width.
 */
#include "standin/transcript.hpp"

#include "support/support.hpp"

namespace warscript::standin {
namespace {

std::string spoken(std::string_view text, Display display) {
  std::ostringstream out;
  Transcript(out, display).speech("A:", text);
  return out.str();
}

TEST(Transcript, FillTagsBecomeColoursOrVanish) {
  constexpr std::string_view text = "a[fill=0Xff0000]b[fill=0x00ff00]c[fill=0Xffffffff]d[fill=0Xff]";
  // The last tag has two digits instead of six or eight, so it is no tag and stays as text.
  EXPECT_EQ(spoken(text, {}), "  A: abcd[fill=0Xff]\n");
  EXPECT_EQ(spoken(text, {.colour = true}), "  \x1b[1mA:\x1b[0m a\x1b[31mb\x1b[32mc\x1b[39md[fill=0Xff]\x1b[0m\n");
}

TEST(Transcript, ATerminalWrapsBetweenWordsAndNeverBeforeAFullStop) {
  EXPECT_EQ(spoken("one two three four", {.columns = 14}), "  A: one two \n    three four\n");
  // The prefix takes 5 columns and each Chinese character 2. The fifth character would end exactly
  // at column 15, but the full stop would then open the next line, so both move down.
  EXPECT_EQ(spoken("主公请出兵。好", {.columns = 15}), "  A: 主公请出\n    兵。好\n");
}

}  // namespace
}  // namespace warscript::standin
