#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace warscript::standin {

/// Takes one character off the front of a text that is not empty. None, and one byte is taken, if it is malformed.
std::optional<char32_t> takeCharacter(std::string_view& text);

void appendCharacter(std::string& text, char32_t character);

constexpr bool isSurrogate(char32_t character) { return character >= 0xD800 && character <= 0xDFFF; }

}  // namespace warscript::standin
