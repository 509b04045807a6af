/*
 * Runs the program as a command line would, but on string streams, and checks its exit status,
 * standard output and standard error together. Status 0 is success, 1 is a request that failed,
 * and 2 is a command line that is itself malformed. A failing command leaves standard output empty
 * and puts a single line on standard error.
 */
#include "standin/program.hpp"

#include "support/support.hpp"

namespace warscript::standin {
namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// The input is empty unless given, so only the console tests need to pass one.
Outcome run(const std::vector<std::string_view>& arguments, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = runProgram(arguments, {in, out, err});
  return {status, out.str(), err.str()};
}

// The output is the bare result, without the `= ` that the console puts before it.
TEST(Program, TheShortFormsPrintTheResultAlone) {
  EXPECT_EQ(run({"call", "GetPayGold", "648"}).out, "7668\n");
  EXPECT_EQ(run({"call", "GetBurstOpenPos", "1", "11"}).out, "1111001\n");
  EXPECT_EQ(run({"call", "setLine_C", "TYPE_NET_ERROR"}).out, "none\n");
  EXPECT_EQ(run({"get", "off_y"}).out, "50\n");
}

TEST(Program, AFailureIsOneLineAndItsStatusTellsWhoseFaultItIs) {
  // Status 1 goes with a known command whose name, argument or map is refused, and status 2 with
  // an unknown command or a missing or surplus operand. The name with a line break in it checks
  // that the message still fits on one line.
  const std::pair<std::vector<std::string_view>, int> cases[] = {
      {{"call", "GetPayGold"}, 1},
      {{"get", "nothing"}, 1},
      {{"get", "a\nb"}, 1},
      {{"call", "getRate", "\""}, 1},
      {{"tutorial", "train_9"}, 1},
      {{"tutorial", "addLine"}, 1},
      {{"map", "26"}, 1},
      {{"dance"}, 2},
      {{"call"}, 2},
      {{"map"}, 2},
      {{"list", "all"}, 2},
  };
  for (const auto& [arguments, status] : cases) {
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, status) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    EXPECT_THAT(outcome.err, testing::MatchesRegex("warscript: [^\n]+\n"));
  }
  EXPECT_EQ(run({"console"}, "load Common\n").status, 0);
  // The console goes on after the bad load, but the good line that follows does not bring the
  // status back to 0.
  EXPECT_EQ(run({"console"}, "load Rare\nload Common\n").status, 1);
}

TEST(Program, OutputThatCannotBeWrittenIsAFailure) {
  std::istringstream in;
  // A stream without a buffer is in a failed state from the start, so nothing can be written to
  // it.
  std::ostream nowhere(nullptr);
  std::ostringstream err;
  EXPECT_EQ(runProgram(std::vector<std::string_view>{"list"}, {in, nowhere, err}), 1);
}

TEST(Program, TheRoadLeadsFromStartUpToAGrade) {
  const Outcome road = run({});
  EXPECT_EQ(road.status, 0) << road.err;
  std::size_t position = 0;
  for (const auto* next : {"67 tutorial modules", "The cutscene ends.", "alpha 60", "新手引导员:",
                           "tutorial is complete", "The map is won.", "9 of 9 cells", "grade is S", "--help"}) {
    // Each search starts where the last one matched, so the phrases must appear in this order and
    // not merely somewhere.
    position = road.out.find(next, position);
    ASSERT_NE(position, std::string::npos) << next;
  }
  EXPECT_THAT(road.out, Not(testing::AnyOf(HasSubstr("[fill"), HasSubstr("\x1b"), HasSubstr("the current line"))));
}

}  // namespace
}  // namespace warscript::standin
