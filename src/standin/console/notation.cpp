/*
 * Converts between values and their written form. Outwards, notation() descends through lists and
 * tables and writes texts with JSON escapes. Inwards, splitWords() checks a line and cuts it into
 * views of that same line, and parseLiteral() turns one such word into a value, with unquote()
 * undoing what quote() does. Lists and tables can be written but have no literal to read them
 * back.
 */
#include "standin/console/notation.hpp"

#include <algorithm>
#include <charconv>

#include "standin/failure.hpp"
#include "standin/utf8.hpp"

namespace warscript::standin {
namespace {

constexpr std::string_view blanks = " \t";

// JSON's short escapes, and the letters that stand for them behind a backslash.
constexpr std::string_view escaped = "\"\\\b\f\n\r\t";
// Paired with `escaped` by position, so both need the same length and order: index 4 joins the
// newline to 'n'.
constexpr std::string_view escapeLetters = "\"\\bfnrt";

std::string quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (const auto index = escaped.find(c); index != std::string_view::npos) {
      quoted += {'\\', escapeLetters[index]};
    } else if (const auto byte = static_cast<unsigned char>(c); byte < 0x20 || byte == 0x7F) {
      constexpr std::string_view hex = "0123456789abcdef";
      quoted += {'\\', 'u', '0', '0', hex[byte / 16], hex[byte % 16]};
    } else {
      // The parts of longer UTF-8 characters pass through unchanged. Without the cast to unsigned
      // char they could be negative and would count as below 0x20.
      quoted += c;
    }
  }
  return quoted + '"';
}

/// The length of the quoted text with which `input` begins, both quotes included.
std::size_t quotedLength(std::string_view input) {
  for (std::size_t i = 1; i < input.size(); ++i) {
    if (input[i] == '"') return i + 1;
    // Steps over the escaped character, so that \" does not end the text.
    if (input[i] == '\\') ++i;
  }
  throw Failure("a text has no closing quote");
}

/// Takes a "\uXXXX" off the front.
char32_t takeCodeUnit(std::string_view& input) {
  if (input.size() >= 6 && input.starts_with("\\u")) {
    unsigned unit = 0;
    const char* end = input.data() + 6;
    // from_chars stops at the first character that is no hex digit, so reaching `end` proves that
    // all four were.
    if (std::from_chars(input.data() + 2, end, unit, 16).ptr == end) {
      input.remove_prefix(6);
      return unit;
    }
  }
  throw Failure("a text has a malformed \\u escape");
}

/// Takes an escape off the front: a short one, a "\uXXXX", or two of those that make a surrogate pair.
char32_t takeEscape(std::string_view& input) {
  // input[1] exists: quotedLength() has skipped a character after each backslash before it
  // accepted the closing quote.
  if (const char letter = input[1]; letter != 'u') {
    input.remove_prefix(2);
    if (letter == '/') return '/';
    const auto index = escapeLetters.find(letter);
    if (index == std::string_view::npos) throw Failure("a text has an unknown escape");
    return static_cast<unsigned char>(escaped[index]);
  }
  const char32_t high = takeCodeUnit(input);
  if (!isSurrogate(high)) return high;
  const char32_t low = takeCodeUnit(input);
  // Refuses a low half that comes first, and a high half followed by anything but a low one.
  if (high >= 0xDC00 || low < 0xDC00 || !isSurrogate(low)) throw Failure("a text has half a surrogate pair");
  // Each half carries ten bits: D83D and DE00 give 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
  return 0x10000 + (high - 0xD800) * 0x400 + (low - 0xDC00);
}

std::string unquote(std::string_view word) {
  // splitWords() leaves characters that touch the closing quote in the word, so "ab"c arrives here
  // with length 5 against 4 and fails.
  if (quotedLength(word) != word.size()) throw Failure("a blank must follow a text's closing quote");
  std::string text;
  for (std::string_view rest = word.substr(1, word.size() - 2); !rest.empty();) {
    if (rest.front() == '\\') {
      appendCharacter(text, takeEscape(rest));
    } else {
      text += rest.front();
      rest.remove_prefix(1);
    }
  }
  return text;
}

double parseNumber(std::string_view word) {
  double number = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  // For text that is no number at all, from_chars leaves `stop` at the start, so this check has to
  // come first. What remains for the next one is a well-formed number out of range, such as 1e999.
  if (stop != end) throw Failure(std::string(word) + ": not a number");
  if (error != std::errc()) throw Failure(std::string(word) + ": out of a number's range");
  return number;
}

}  // namespace

std::string notation(const Value& value) {
  if (const auto truth = value.truth()) return *truth ? "true" : "false";
  if (const auto number = value.number()) return numberText(*number);
  if (const auto text = value.text()) return quote(*text);
  std::vector<std::string> items;
  if (const auto* list = value.list()) {
    for (const Value& item : *list) items.push_back(notation(item));
    return '[' + commaList(items) + ']';
  }
  if (const auto* table = value.table()) {
    for (const auto& [key, item] : *table) items.push_back(quote(key) + ": " + notation(item));
    return '{' + commaList(items) + '}';
  }
  return "none";
}

std::string commaList(const std::vector<std::string>& items) {
  std::string list;
  // The first item is told by its address, not its content, so equal items still get their
  // separators.
  for (const std::string& item : items) list.append(&item == items.data() ? "" : ", ").append(item);
  return list;
}

void requireCleanUtf8(std::string_view input) {
  while (!input.empty()) {
    const auto character = takeCharacter(input);
    if (!character) throw Failure("the input is not valid UTF-8");
    if (*character < ' ' && *character != '\t') throw Failure("the input holds a control character");
  }
}

std::vector<std::string_view> splitWords(std::string_view line) {
  requireCleanUtf8(line);
  std::vector<std::string_view> words;
  while (true) {
    // On a line with nothing but blanks the search gives npos; min() cuts that to the line's
    // length, which empties the line.
    line.remove_prefix(std::min(line.find_first_not_of(blanks), line.size()));
    if (line.empty()) return words;
    // For a quoted word the search for a blank starts behind its closing quote, so "a b" c gives
    // two words. With no blank left, npos takes the rest of the line.
    words.push_back(line.substr(0, line.find_first_of(blanks, line.front() == '"' ? quotedLength(line) : 0)));
    line.remove_prefix(words.back().size());
  }
}

std::optional<Value> parseLiteral(std::string_view word) {
  if (word == "none") return Value();
  if (word == "true" || word == "false") return Value(word == "true");
  if (word.starts_with('"')) return Value(unquote(word));
  // inf and nan must match whole, so that longer names beginning with them stay names. Otherwise
  // the first character decides, which also lets -inf through to parseNumber().
  if (word == "inf" || word == "nan" || word.find_first_of("-.0123456789") == 0) return Value(parseNumber(word));
  return std::nullopt;
}

}  // namespace warscript::standin
