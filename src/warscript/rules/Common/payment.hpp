#pragma once

// What money buys: gold in each market, and VIP levels.

#include <string_view>

#include "warscript/rules/Common/store_products.hpp"
#include "warscript/rules/arithmetic.hpp"

namespace warscript::rules {

// ---- Gold for a price. Only the exact price points carry a bonus. ----

inline constexpr double gold_conversion_ratio = 1;

constexpr double GetPayGold(double price) {
  const std::initializer_list<Row> goldByPrice{
      {6, 60},     {18, 189},   {20, 210},     {30, 318},     {48, 510},     {50, 538},   {100, 1098},
      {138, 1490}, {198, 2178}, {200, 2238},   {248, 2778},   {300, 3468},   {328, 3772}, {500, 5888},
      {610, 7198}, {648, 7668}, {1000, 12000}, {1030, 12360}, {2000, 24000},
  };
  return exactly(price, goldByPrice).value_or(price * 10);
}

constexpr double GetPayGold_Taiwan(double price) {
  const std::initializer_list<Row> goldByPrice{
      {30, 60}, {90, 189}, {240, 538}, {630, 1490}, {890, 2178}, {1140, 2778}, {1490, 3778}, {2990, 7668},
  };
  return exactly(price, goldByPrice).value_or(price * 2);
}

constexpr double GetPayGold_Vietnamese(double price) {
  const std::initializer_list<Row> goldByPrice{
      {30, 31}, {90, 92}, {240, 244}, {630, 640}, {890, 910}, {1140, 1160}, {1490, 1600}, {2990, 3100},
  };
  return exactly(price, goldByPrice).value_or(price);
}

// ---- Payment channels and the store ----

inline constexpr Numbers<8> YidongTable{10, 20, 30, 50, 100, 200, 300, 500};
inline constexpr Numbers<8> YinlianTable{10, 20, 30, 50, 100, 200, 300, 500};

constexpr std::optional<double> GetYidongMoney(double id) { return entry(YidongTable, id); }
constexpr std::optional<double> GetYinlianMoney(double id) { return entry(YinlianTable, id); }

/// Price of a store product; 0 for an unknown one.
constexpr double GetMoneyByIosProductId(std::string_view productId) {
  for (const StoreProduct& product : storeProducts) {
    if (product.id == productId) return product.price;
  }
  return 0;
}

// ---- VIP ----

inline constexpr double vip_level_limit_sendchat = 8;

/// The VIP level that the total paid reaches.
constexpr double GetVipLevelWithMoney(double money) {
  return below(money, {{30, 0}, {100, 1}, {200, 2}, {500, 3}, {1000, 4}, {2000, 5}, {5000, 6}, {10000, 7}}).value_or(8);
}

}  // namespace warscript::rules
