#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

#include "warscript/layer.hpp"

namespace warscript::standin {

/// Carries out one command per line until the input ends. Answers whether all of them worked.
bool runConsole(std::istream& in, std::ostream& out, bool prompt);

/// Calls a function with arguments in the console's notation.
Value callWithWords(Layer& layer, std::string_view name, std::span<const std::string_view> words);

}  // namespace warscript::standin
