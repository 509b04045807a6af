/*
 * Builds and compares the values that cross the boundary, and writes numbers as text.
 */
#include "warscript/host/value.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace warscript {

Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
// Keeps a literal from being ambiguous between the two text constructors above. The pointer must
// not be null.
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(List list) : data_(std::move(list)) {}
Value::Value(Table table) : data_(std::move(table)) {}

bool Value::operator==(const Value& other) const { return data_ == other.data_; }

std::string numberText(double number) {
  // Handled first, since `std::to_chars` may write a sign before it.
  if (std::isnan(number)) return "nan";
  std::array<char, std::numeric_limits<double>::max_exponent10 + 2> digits{};  // the largest number, and its sign
  char* first = digits.data();
  char* last = first + digits.size();
  const bool whole = number == std::trunc(number);
  // 1e21 is whole and gets all its 22 digits, without an exponent; 0.1 gives "0.1".
  const auto written =
      whole ? std::to_chars(first, last, number, std::chars_format::fixed) : std::to_chars(first, last, number);
  return {first, written.ptr};
}

}  // namespace warscript
