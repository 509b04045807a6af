/*
 * Converts between UTF-8 bytes and code points, one character at a time. Both directions share
 * `encodedLength`, by which the decoder also turns down forms longer than needed.
 */
#include "standin/utf8.hpp"

#include <bit>
#include <cstddef>

namespace warscript::standin {
namespace {

std::size_t encodedLength(char32_t character) {
  if (character < 0x80) return 1;
  if (character < 0x800) return 2;
  return character < 0x10000 ? 3 : 4;
}

}  // namespace

std::optional<char32_t> takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  // A stray continuation byte has one leading 1 bit, hence the lower bound. The lead is already
  // off `text`, so 1 is added back.
  if (length < 2 || length > text.size() + 1) return std::nullopt;
  // Keeps the payload bits of the lead: 0xE2 has length 3, and the mask 0x0F leaves 2.
  char32_t character = lead & (0x7FU >> length);
  for (const char next : text.substr(0, length - 1)) {
    const auto byte = static_cast<unsigned char>(next);
    // The continuation bytes are still in `text`, so a failure costs only the lead.
    if ((byte & 0xC0U) != 0x80) return std::nullopt;
    character = character << 6U | (byte & 0x3FU);
  }
  // 0xC0 0xAF would give 0x2F, which needs one byte and not two. Leads that announce five bytes or
  // more fail here too.
  if (encodedLength(character) != length || isSurrogate(character) || character > 0x10FFFF) return std::nullopt;
  text.remove_prefix(length - 1);
  return character;
}

void appendCharacter(std::string& text, char32_t character) {
  const std::size_t length = encodedLength(character);
  std::size_t shift = 6 * (length - 1);
  // For length 3 the shift gives 0x1FE0, whose low byte 0xE0 is the lead's mark; the cast drops
  // the rest.
  const unsigned leadMarks = length == 1 ? 0 : 0xFF00U >> length;
  text += static_cast<char>(leadMarks | character >> shift);
  while (shift > 0) {
    shift -= 6;
    text += static_cast<char>(0x80U | (character >> shift & 0x3FU));
  }
}

}  // namespace warscript::standin
