#pragma once

// The arithmetic that the formulas share. Every number is a double from argument to result, and no number, not even
// NaN or an infinity, leads outside a table.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace warscript::rules {

/// `x` without its fraction, toward zero; never minus zero.
constexpr double wholePart(double x) {
  const bool canHaveFraction = x > -0x1p52 && x < 0x1p52;
  return canHaveFraction ? static_cast<double>(static_cast<std::int64_t>(x)) : x;
}

constexpr double roundDown(double x) { return wholePart(x) > x ? wholePart(x) - 1 : wholePart(x); }

/// The whole part, plus 1 if a fraction remains. Below zero this is not the ceiling: -1.5 gives 0.
constexpr double roundUp(double x) { return wholePart(x) == x ? wholePart(x) : wholePart(x) + 1; }

/// The remainder of `x` by a positive `divisor`, never negative.
inline double modulo(double x, double divisor) {
  const double remainder = std::fmod(x, divisor);
  return remainder < 0 ? remainder + divisor : remainder;
}

/// Whether `x` is one of the whole numbers from `first` to `last`.
constexpr bool isNumbered(double x, double first, double last) { return x >= first && x <= last && x == wholePart(x); }

constexpr bool isOneOf(double x, std::initializer_list<double> values) {
  for (const double value : values) {
    if (x == value) return true;
  }
  return false;
}

/// The entry of a list that is numbered from 1; none for any other index.
template <class T, std::size_t N>
constexpr std::optional<T> entry(const std::array<T, N>& list, double index) {
  if (!isNumbered(index, 1, N)) return std::nullopt;
  return *(list.data() + static_cast<std::size_t>(index) - 1);
}

/// A row of a table. Each lookup below answers with the value of the first row that holds, and none if no row does.
struct Row {
  double key;
  double value;
};

template <class Test>
constexpr std::optional<double> firstRow(std::initializer_list<Row> rows, Test holds) {
  for (const Row& row : rows) {
    if (holds(row.key)) return row.value;
  }
  return std::nullopt;
}

constexpr std::optional<double> exactly(double x, std::initializer_list<Row> rows) {
  return firstRow(rows, [x](double key) { return x == key; });
}

constexpr std::optional<double> below(double x, std::initializer_list<Row> rows) {
  return firstRow(rows, [x](double key) { return x < key; });
}

constexpr std::optional<double> upTo(double x, std::initializer_list<Row> rows) {
  return firstRow(rows, [x](double key) { return x <= key; });
}

constexpr std::optional<double> atLeast(double x, std::initializer_list<Row> rows) {
  return firstRow(rows, [x](double key) { return x >= key; });
}

constexpr std::optional<double> above(double x, std::initializer_list<Row> rows) {
  return firstRow(rows, [x](double key) { return x > key; });
}

/// A row that holds from `first` to `last`, both included.
struct Band {
  double first;
  double last;
  double value;
};

constexpr std::optional<double> within(double x, std::initializer_list<Band> bands) {
  for (const Band& band : bands) {
    if (x >= band.first && x <= band.last) return band.value;
  }
  return std::nullopt;
}

/// A list of `N` numbers, and `R` rows of them.
template <std::size_t N>
using Numbers = std::array<double, N>;
template <std::size_t R, std::size_t N>
using Rows = std::array<Numbers<N>, R>;

/// One truth value per day of the week; which day comes first is the game host's calendar.
using Weekdays = std::array<bool, 7>;

}  // namespace warscript::rules
