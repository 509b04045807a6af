/*
 * Feeds whole scripts to `runConsole` through string streams and compares what it prints. A line
 * that succeeds ends its output with `= ` and a result, after any host calls that it caused; a
 * line that fails gives `! ` and a message. State carries over from line to line within a script,
 * so the battle map tests start each script by loading a map and calling `script`. The literals of
 * those scripts are tested on their own with `parseLiteral` and `notation`.
 */
#include "standin/console/console.hpp"

#include "support/support.hpp"

namespace warscript::standin {
namespace {

using testing::EndsWith;
using testing::MatchesRegex;

// `shouldWork` is the expected return value of the run. The output is returned even when the run
// is expected to fail, so a test can still check what was printed around the failing line.
std::string console(const std::string& input, bool shouldWork = true) {
  std::istringstream in(input);
  std::ostringstream out;
  EXPECT_EQ(runConsole(in, out, false), shouldWork) << out.str();
  return out.str();
}

TEST(Console, ValuesReadBackExactly) {
  // Each word is already spelled the way `notation` writes it, since the text itself has to come
  // back. Another spelling of the same number, such as 1e-7 for 1e-07, would not.
  for (const std::string word : {"none", "true", "10000000", "-2.5", "0.1", "1e-07", "1000000000000000000000", "-0",
                                 "inf", "-inf", "nan", R"("")", R"("主公 \"a\\b\"\n\u0001’")"}) {
    EXPECT_EQ(notation(parseLiteral(word).value()), word);
  }
  EXPECT_EQ(parseLiteral(R"("\u00e9\u4e3b\ud83d\ude00\/")"), Value("é主😀/"));
  EXPECT_EQ(parseLiteral(notation(-1.7976931348623157e308)), Value(-1.7976931348623157e308));
  // A bare word is no literal: the parser gives nothing instead of taking it for a text.
  EXPECT_EQ(parseLiteral("infantry"), std::nullopt);
}

TEST(Console, TracesWhatReachesTheHost) {
  // The comment and the empty line print nothing, and the indent and the `\r` do no harm.
  // `POS_LEFT` is a name used as an argument and reaches the host as its value, 3. The last line
  // has no line break and still runs.
  const std::string output = console(
      "# a comment\n\n  load train/TrainCofig\r\nload train/TrainScript\n"
      "call setLimitTou 1 2 3 4.5 POS_LEFT 0\ntouch zone\ncall isTouchLimit\nget warRectW");
  EXPECT_EQ(output, R"(= none
= none
setLimitTouch(1, 2, 3, 4.5, 3)
= none
= none
isTouchLimitZone() -> true
setLimitTouch(-110, -110, 33, 33, 1)
= true
= 0
)");
}

TEST(Console, DrivesABattleMap) {
  const std::string map17 = "load instance2/17\ncall script\n";
  EXPECT_THAT(console(map17), HasSubstr("SetEvent(ROUND_END, CONDITION_LOCK_CLOSE, ConditionLockClose(16, 11), FOCUS, "
                                        "EventFocus(16, 11), CONDITION_POSITION, ConditionPosition(14, 10))\n"));
  // Each command gives one result. The teleport plays at the beginning of the round, and the
  // answer to `end` is then its landing cell, (10, 10), not the (8, 11) that was typed.
  EXPECT_THAT(console(map17 + "round 1 8 11 begin\nround 1 8 11 end"),
              EndsWith("play(22, EventDeliver(10, 10))\n= none\n= [10, 10]\n"));
  EXPECT_THAT(console(map17 + "round 1 14 10 end"), HasSubstr("play(94, "));
  // With the block at (16, 11) opened first, the round that played event 94 above plays nothing.
  EXPECT_THAT(console(map17 + "block 16 11 open\nround 1 14 10 end"), Not(HasSubstr("play(")));
  EXPECT_THAT(console(map17 + "win\nround 1 3 3 end"), HasSubstr("play(101, EventDialog(ROLE_LIANG, "));
  // The second load is not followed by `call script`, and the earlier `win` no longer plays
  // anything.
  EXPECT_THAT(console(map17 + "win\nload instance2/17\nround 1 3 3 end"), Not(HasSubstr("play(")));
  // A load that fails makes the run fail but leaves map 17 in place, so its event 22 still plays.
  EXPECT_THAT(console(map17 + "load instance2/99\nround 1 8 11 begin", false), HasSubstr("play(22, "));
  EXPECT_THAT(console("load instance2/0\ncall script\ndefeat 7 4\nround 1 3 3 end"),
              HasSubstr("play(15, EventOpenBlock(10, 7))"));
}

TEST(Console, AMalformedLineGetsOneErrorAndTheConsoleGoesOn) {
  // Besides bad commands and arguments, the lines hold invalid UTF-8: an overlong form
  // (`\xc0\x80`), an encoded surrogate (`\xed\xa0\x80`) and a character cut short (`\xe4\xb8`).
  // The line with a NUL needs its length, 7, spelled out, or the string would end at the NUL.
  const std::string lines[] = {
      "dance",
      "get",
      "get friend_max now",
      "call GetPayGold 6x",
      "call GetPayGold 1e999",
      "call GetPayGold gold",
      "call getRate \"open",
      "call getRate \"open\\",
      "call getRate \"a\"b",
      R"(call getRate "\q")",
      R"(call getRate "\u12")",
      R"(call getRate "\ud800\u0041")",
      "get \xff",
      "get \xc0\x80",
      "get \xed\xa0\x80",
      "get \xe4\xb8",
      std::string("get a\0b", 7),
      "\r\r",
      "get " + std::string(1 << 20, 'x'),
      "touch nose",
      "menu ajar",
      "round 0 1 1 begin",
      "round 1 2.5 1 end",
      "round 1 1 1 middle",
      "defeat nan 1",
      "block 1e300 1 open",
  };
  for (const std::string& line : lines) {
    // The pattern must match the whole output: one error between two good answers. The limit of
    // 200 characters means that even the line of a million letters may not be echoed in full.
    EXPECT_THAT(console("load Common\n" + line + "\nget friend_max\n", false),
                MatchesRegex("= none\n! [^\n]{1,200}\n= 100\n"))
        << line.substr(0, 40);
  }
}

}  // namespace
}  // namespace warscript::standin
