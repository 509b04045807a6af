/*
 * Lets a person or a script act as the game host, one command per line. runConsole() reads a line,
 * splits it into words, has its Console perform them, and prints the value after "= " or the
 * failure's message after "! ". The Console owns one Game for the whole run, so what a command
 * loads or sets is still there for later ones. A Failure ends its own command only; the loop goes
 * on and remembers it for the answer.
 */
#include "standin/console/console.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "standin/console/notation.hpp"
#include "standin/failure.hpp"
#include "standin/game.hpp"

namespace warscript::standin {
namespace {

// Counted in bytes. It doubles as the upper operand limit of `call`, which no accepted line can
// reach, since its words need blanks between them.
constexpr std::size_t longestLine = 65536;

using Words = std::span<const std::string_view>;

/// A literal, or the value of the global that the word names.
Value argument(const Layer& layer, std::string_view word) {
  // A literal wins over a global, so a global called none, true or inf cannot be passed by its
  // name.
  if (auto literal = parseLiteral(word)) return *std::move(literal);
  const Result global = layer.get(word);
  // Only an unknown name gets the hint, as a text with its quotes forgotten looks just like one.
  // must() reports the other faults unchanged.
  if (global.error().fault == Fault::unknownName) {
    throw Failure(global.error().message + " (a text stands in double quotes)");
  }
  return must(global);
}

class Console {
 public:
  // The trace and the answers share one stream, so the host calls that a command causes appear
  // above its "= " line.
  explicit Console(std::ostream& out) : game_(Trace(&out)) {}

  Value perform(std::string_view name, Words words) {
    // The operand count is checked against this table before the member function runs. The
    // functions below therefore index `words` up to their `fewest` without a check of their own.
    struct Command {
      std::string_view name;
      std::string_view operands;
      std::size_t fewest;
      std::size_t most;
      Value (Console::*perform)(Words);
    };
    static constexpr Command commands[] = {
        {"load", " PATH", 1, 1, &Console::load},
        {"get", " NAME", 1, 1, &Console::get},
        {"set", " NAME VALUE", 2, 2, &Console::set},
        {"call", " NAME ARG…", 1, longestLine, &Console::call},
        {"touch", " dialog|zone|skip", 1, 1, &Console::touch},
        {"menu", " open|closed", 1, 1, &Console::menu},
        {"round", " N X Y begin|end", 4, 4, &Console::round},
        {"defeat", " X Y", 2, 2, &Console::defeat},
        {"block", " X Y open|closed", 3, 3, &Console::block},
        {"win", "", 0, 0, &Console::win},
    };
    // Gathers the names passed during the search. On a match its last entry starts the usage line;
    // without one it has become the full list for the error message.
    std::vector<std::string> known;
    for (const Command& command : commands) {
      known.emplace_back(command.name);
      if (command.name != name) continue;
      if (words.size() < command.fewest || words.size() > command.most) {
        throw Failure("usage: " + known.back().append(command.operands));
      }
      return (this->*command.perform)(words);
    }
    throw Failure(std::string(name) + ": no such command; there are " + commaList(known));
  }

 private:
  Value load(Words words) {
    game_.load(words[0]);
    return {};
  }

  Value get(Words words) { return must(game_.layer.get(words[0])); }
  Value set(Words words) { return must(game_.layer.set(words[0], argument(game_.layer, words[1]))); }
  Value call(Words words) { return callWithWords(game_.layer, words[0], words.subspan(1)); }

  Value touch(Words words) {
    Screen& screen = game_.screen;
    // The order must match the choices on the next line, whose index picks the flag: "zone" gives
    // 1 and so zoneTouched.
    const std::array touched{&screen.dialogTouched, &screen.zoneTouched, &screen.skipTouched};
    *touched[choice(words[0], {"dialog", "zone", "skip"})] = true;
    return {};
  }

  Value menu(Words words) {
    game_.screen.functionMenuOpen = isOpen(words[0]);
    return {};
  }

  Value round(Words words) {
    const int number = counted(words[0]);
    // cell() reads just the first two words of the span, so the trailing begin|end does no harm.
    const Cell army = cell(words.subspan(1));
    const RoundType type = choice(words[3], {"begin", "end"}) == 0 ? ROUND_BEGIN : ROUND_END;
    const auto landing = game_.battlefield.play(number, army, type);
    return landing ? Value(Value::List{landing->x, landing->y}) : Value();
  }

  Value defeat(Words words) {
    game_.battlefield.defeat(cell(words));
    return {};
  }

  Value block(Words words) {
    const Cell where = cell(words);
    game_.battlefield.setBlock(where, isOpen(words[2]));
    return {};
  }

  Value win(Words /*words*/) {
    game_.battlefield.win();
    return {};
  }

  /// Which of the choices the word is.
  static std::size_t choice(std::string_view word, const std::vector<std::string>& choices) {
    const auto found = std::find(choices.begin(), choices.end(), word);
    if (found == choices.end()) throw Failure(std::string(word) + ": must be one of " + commaList(choices));
    return static_cast<std::size_t>(found - choices.begin());
  }

  static bool isOpen(std::string_view word) { return choice(word, {"open", "closed"}) == 0; }

  /// A round's number or a cell's coordinate.
  int counted(std::string_view word) const {
    // A value without a number becomes 0 and is then refused by the range check.
    const double number = argument(game_.layer, word).number().value_or(0);
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. NaN fails the first comparison, and 2.5 fails against its truncated self.
    if (number >= 1 && number <= std::numeric_limits<int>::max() && number == std::trunc(number)) {
      return static_cast<int>(number);
    }
    throw Failure(std::string(word) + ": rounds and cells are whole numbers from 1 to 2147483647");
  }

  // Braces evaluate from left to right, so if both coordinates are wrong, X is the one reported.
  Cell cell(Words words) const { return {counted(words[0]), counted(words[1])}; }

  Game game_;
};

/// The next line without its indent and its end. Of an overlong line, only enough is kept to tell that it is.
std::optional<std::string> readLine(std::istream& in) {
  // Tells the end of the input, which ends the loop, from an empty line, which is merely skipped.
  if (in.peek() == std::istream::traits_type::eof()) return std::nullopt;
  std::string line;
  for (char c = 0; in.get(c) && c != '\n';) {
    const bool isIndent = line.empty() && (c == ' ' || c == '\t');
    // Bytes past the limit are read but dropped, so the next call starts on a fresh line. Two
    // spare bytes are kept because one may be a carriage return: without it, an overlong line
    // still has longestLine + 1 bytes and is recognised.
    if (!isIndent && line.size() < longestLine + 2) line += c;
  }
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

}  // namespace

Value callWithWords(Layer& layer, std::string_view name, Words words) {
  std::vector<Value> arguments;
  // All words are resolved before the call, so a bad one means that the function does not run.
  for (const std::string_view word : words) arguments.push_back(argument(layer, word));
  return must(layer.call(name, arguments));
}

bool runConsole(std::istream& in, std::ostream& out, bool prompt) {
  Console console(out);
  bool allWorked = true;
  while (out) {
    if (prompt) out << "> " << std::flush;
    const auto line = readLine(in);
    if (!line) break;
    // The indent is already gone, so a line of blanks is empty here. What passes holds at least
    // one word, which words.front() below relies on.
    if (line->empty() || line->front() == '#') continue;
    try {
      if (line->size() > longestLine)
        throw Failure("the line is longer than " + std::to_string(longestLine) + " bytes");
      // The words are views into `line` and must not outlive this round of the loop.
      const auto words = splitWords(*line);
      const Value value = console.perform(words.front(), Words(words).subspan(1));
      out << "= " << notation(value) << std::endl;
    } catch (const Failure& failure) {
      out << "! " << failure.what() << std::endl;
      allWorked = false;
    }
  }
  if (prompt) out << '\n';
  return allWorked;
}

}  // namespace warscript::standin
