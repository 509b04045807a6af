/*
 * Passes the process's arguments and streams to runProgram(), with colour, width and prompting set
 * from the terminal.
 */
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "standin/program.hpp"

namespace {

warscript::standin::Display terminalDisplay() {
  constexpr int widestForReading = 110;
  winsize size{};
  ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);  // a size that stays 0 means no wrapping
  const char* noColor = std::getenv("NO_COLOR");
  // An empty NO_COLOR counts as unset. A terminal of 200 columns wraps at 110, one of 80 at 80.
  return {.colour = noColor == nullptr || *noColor == '\0', .columns = std::min<int>(size.ws_col, widestForReading)};
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  warscript::standin::Streams streams{std::cin, std::cout, std::cerr};
  // Redirected output keeps the default display and gets no prompt, even with a keyboard as input.
  if (isatty(STDOUT_FILENO) == 1) {
    streams.display = terminalDisplay();
    streams.interactive = isatty(STDIN_FILENO) == 1;
  }
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return warscript::standin::runProgram(arguments, streams);
}
