#pragma once

// How the console writes values and reads its lines; docs/console.md describes the notation.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "warscript/host/value.hpp"

namespace warscript::standin {

std::string notation(const Value& value);

/// The items with ", " between them.
std::string commaList(const std::vector<std::string>& items);

/// Splits a line at its blanks; a text in quotes is one word. Fails on a line that is no clean UTF-8.
std::vector<std::string_view> splitWords(std::string_view line);

/// Fails unless the input is UTF-8 with no control character but the tab.
void requireCleanUtf8(std::string_view input);

/// The value that a word spells out; none if the word is a name. Fails on a malformed text or number.
std::optional<Value> parseLiteral(std::string_view word);

}  // namespace warscript::standin
