#pragma once

// A deployment sets these identifiers to those of its store's product list. The prices are fixed.

#include <array>
#include <string_view>

namespace warscript::rules {

struct StoreProduct {
  std::string_view id;
  double price;
};

inline constexpr std::array<StoreProduct, 16> storeProducts{{
    // The first edition: price points of `GetPayGold`.
    {"com.example.first.gold00138", 138},
    {"com.example.first.gold00018", 18},
    {"com.example.first.gold00198", 198},
    {"com.example.first.gold00248", 248},
    {"com.example.first.gold00328", 328},
    {"com.example.first.gold00050", 50},
    {"com.example.first.gold00648", 648},
    {"com.example.first.gold00006", 6},
    // The second edition: price points of `GetPayGold_Taiwan`.
    {"com.example.second.gold00030", 30},
    {"com.example.second.gold00090", 90},
    {"com.example.second.gold00240", 240},
    {"com.example.second.gold00630", 630},
    {"com.example.second.gold00890", 890},
    {"com.example.second.gold01140", 1140},
    {"com.example.second.gold01490", 1490},
    {"com.example.second.gold02990", 2990},
}};

}  // namespace warscript::rules
