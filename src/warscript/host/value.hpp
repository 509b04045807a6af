#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace warscript {

/// What crosses the boundary as a number: any arithmetic type but `bool`, and the named constants.
template <class T>
concept Numeric = !std::same_as<T, bool> && (std::is_arithmetic_v<T> || std::is_enum_v<T>);

/// What the game host and the layer hand each other by name: no value, a truth value, a number, a text, a list or a
/// keyed table. Each accessor answers only for its own kind; nothing is converted and nothing throws.
class Value {
 public:
  struct Field;
  using List = std::vector<Value>;
  using Table = std::vector<Field>;

  Value() = default;
  template <std::same_as<bool> T>
  Value(T truth) : data_(truth) {}
  template <Numeric T>
  Value(T number);
  Value(std::string text);
  Value(std::string_view text);
  Value(const char* text);
  explicit Value(List list);
  explicit Value(Table table);

  bool isNone() const { return std::holds_alternative<std::monostate>(data_); }
  std::optional<bool> truth() const { return held<bool>(); }
  std::optional<double> number() const { return held<double>(); }
  std::optional<std::string_view> text() const { return held<std::string, std::string_view>(); }
  const List* list() const { return std::get_if<List>(&data_); }
  const Table* table() const { return std::get_if<Table>(&data_); }

  bool operator==(const Value& other) const;

 private:
  template <class Stored, class Shown = Stored>
  std::optional<Shown> held() const {
    if (const auto* stored = std::get_if<Stored>(&data_)) return *stored;
    return std::nullopt;
  }

  std::variant<std::monostate, bool, double, std::string, List, Table> data_;
};

/// One entry of a keyed table.
struct Value::Field {
  std::string key;
  Value value;

  bool operator==(const Field&) const = default;
};

template <Numeric T>
Value::Value(T number) : data_(static_cast<double>(number)) {}

/// A number written so that it reads back exactly: a whole one in plain digits, and "inf", "-inf" or "nan".
std::string numberText(double number);

}  // namespace warscript
