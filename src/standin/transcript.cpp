/*
 * Lays out titles, scenes, speech and directions as indented, wrapped lines. The public methods
 * add styles to their text and hand it to write(), which takes it apart with takeWord() and starts
 * a new line where the next piece would pass the display's width. Since styling comes before
 * wrapping, takeWord() has to know escape codes and give them no width. With colour off, no codes
 * are added and fill tags are simply removed.
 */
#include "standin/transcript.hpp"

#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>

#include "standin/utf8.hpp"

namespace warscript::standin {
namespace {

constexpr std::string_view bold = "\x1b[1m";
constexpr std::string_view dim = "\x1b[2m";
constexpr std::string_view italic = "\x1b[3m";
constexpr std::string_view plain = "\x1b[0m";

/// Takes a fill tag off the front, if one is there, and answers with its colour as 0xRRGGBB.
std::optional<std::uint32_t> takeFillTag(std::string_view& text) {
  constexpr std::size_t prefix = std::string_view("[fill=0X").size();
  if (!text.starts_with("[fill=0X") && !text.starts_with("[fill=0x")) return std::nullopt;
  std::uint32_t colour = 0;
  const char* end = std::from_chars(text.data() + prefix, text.data() + text.size(), colour, 16).ptr;
  const auto length = static_cast<std::size_t>(end - text.data());
  // The length shows how many hex digits were read. Six make a colour; of the eight-digit values
  // only FFFFFFFF is accepted. Other counts, including none, are refused.
  const bool isColour = length == prefix + 6 || (length == prefix + 8 && colour == 0xFFFFFFFF);
  if (!isColour || !text.substr(length).starts_with(']')) return std::nullopt;
  // The text is shortened only now, so a refused tag is still whole and filled() copies it as
  // ordinary text.
  text.remove_prefix(length + 1);
  return colour & 0xFFFFFFU;
}

/// The nearest of a terminal's eight colours. White is the terminal's own text colour, which may well be black.
std::string terminalColour(std::uint32_t rgb) {
  // Takes the top bit of each channel, so a channel counts from 0x80 up. Red becomes bit 0, green
  // bit 1 and blue bit 2, as in the terminal's numbering: FF8000 gives 1 + 2 = 3 and so code 33.
  const std::uint32_t colour = (rgb >> 23U & 1U) | (rgb >> 14U & 2U) | (rgb >> 5U & 4U);
  return "\x1b[" + std::to_string(colour == 7 ? 39 : 30 + colour) + 'm';
}

bool isWide(char32_t character) { return character >= 0x2E80; }

struct Word {
  std::string_view bytes;
  int width = 0;
};

/// Takes what must stay on one line off the front: up to a blank, or a Chinese character with its closing punctuation.
Word takeWord(std::string_view& text) {
  constexpr std::u32string_view closing = U"，。、：；！？）”》";
  const std::string_view whole = text;
  int width = 0;
  // A break is allowed after a blank or a wide character, unless closing punctuation follows. "ab
  // cd" gives "ab " and "cd", the blank staying with the word before it; 你好， gives 你 and 好，.
  for (bool mayBreak = false; !text.empty();) {
    std::string_view rest = text;
    const char32_t character = takeCharacter(rest).value_or(U'?');
    if (character == U'\x1b') {  // a style takes no room
      // The styles used here end in 'm'. Skipping one leaves mayBreak alone, so a code after a
      // blank stays with the word before it.
      text = rest.substr(rest.find('m') + 1);
      continue;
    }
    if (mayBreak && closing.find(character) == std::u32string_view::npos) break;
    text = rest;
    width += isWide(character) ? 2 : 1;
    mayBreak = character == U' ' || isWide(character);
  }
  return {whole.substr(0, whole.size() - text.size()), width};
}

}  // namespace

void Transcript::title(std::string_view text) {
  paragraphBreak();
  write(0, styled(bold, "== " + std::string(text) + " =="));
}

void Transcript::scene(std::string_view text) {
  paragraphBreak();
  write(0, styled(bold, text));
}

void Transcript::narration(std::string_view text) { write(2, styled(italic, filled(text))); }

void Transcript::speech(std::string_view label, std::string_view text) {
  // The text goes through styled() for the reset at its end; a colour opened by a fill tag would
  // otherwise run on into later lines.
  write(2, styled(bold, label) + ' ' + styled("", filled(text)));
}

void Transcript::direction(std::string_view text) { write(6, styled(dim, '[' + std::string(text) + ']')); }

void Transcript::paragraphBreak() {
  // Nothing is written above the very first paragraph.
  if (!isEmpty_) out_ << '\n';
}

void Transcript::write(int indent, std::string_view styled) {
  const std::string margin(static_cast<std::size_t>(indent), ' ');
  out_ << margin;
  for (int column = indent; !styled.empty();) {
    const Word word = takeWord(styled);
    // The test against indent + 2 prevents a break where a continuation line has only just begun,
    // so a word wider than the line runs over the edge instead of leaving blank lines. With 80
    // columns, a word of width 3 at column 78 would reach 81 and moves down.
    if (display_.columns > 0 && column > indent + 2 && column + word.width > display_.columns) {
      out_ << '\n' << margin << "  ";
      column = indent + 2;
    }
    out_ << word.bytes;
    column += word.width;
  }
  out_ << '\n';
  isEmpty_ = false;
}

std::string Transcript::styled(std::string_view style, std::string_view text) const {
  // The reset ends all styles at once, so styled texts are joined side by side and not nested.
  return display_.colour ? std::string(style).append(text).append(plain) : std::string(text);
}

std::string Transcript::filled(std::string_view text) const {
  std::string shown;
  while (!text.empty()) {
    if (const auto colour = takeFillTag(text)) {
      if (display_.colour) shown += terminalColour(*colour);
    } else {
      shown += text.front();
      text.remove_prefix(1);
    }
  }
  return shown;
}

}  // namespace warscript::standin
