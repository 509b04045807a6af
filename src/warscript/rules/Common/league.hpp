#pragma once

// Leagues. "Proffer" is a member's contribution. Durations are in seconds, times of day in seconds after midnight.

#include <tuple>

#include "warscript/rules/arithmetic.hpp"

namespace warscript::rules {

// ---- The league ----

inline constexpr double quit_league_time_limut = 7200;
inline constexpr double create_league_coins = 50000;
inline constexpr double league_seal_max = 7;
inline constexpr double league_add_housecarl = 5;
inline constexpr double league_reward_proffer = 50;
inline constexpr double league_leader_logout_time = 180;

constexpr double league_reward_coins(double level) { return level * 1000; }

constexpr double GetLeagueTechCnt_byLeagueLevel(double legLevel) {
  return atLeast(legLevel, {{15, 4}, {5, 3}, {2, 2}}).value_or(1);
}

// ---- Activities ----

inline constexpr double League_Activity_Mall = 1;
inline constexpr double League_Activity_SevenStar = 2;
inline constexpr double League_Activity_Feast = 3;
inline constexpr double League_Activity_Peach = 4;
inline constexpr double League_Activity_Boss = 5;
inline constexpr double League_Activity_CityWar = 6;
inline constexpr double League_Activity_Task = 7;
inline constexpr double League_Activity_War = 8;

/// 1 for an activity that has peaches.
constexpr double get_is_has_peach(double id) {
  const bool has =
      isOneOf(id, {League_Activity_SevenStar, League_Activity_Feast, League_Activity_Peach, League_Activity_Task});
  return has ? 1 : 0;
}

// ---- Parties ----

inline constexpr double open_party_money = 800;
inline constexpr double open_party_long = 10800;
inline constexpr double open_party_reward_proffer = 500;
inline constexpr double open_party_reward_tonken = 20;
inline constexpr double other_join_reward_proffer = 50;
inline constexpr double join_party_reward_proffer = 50;
inline constexpr double join_party_reward_tonken = 20;

// ---- Tree visits ----

inline constexpr double common_visit_tree_consume = 50000;
inline constexpr double common_visit_tree_get_proffer = 50;
inline constexpr double common_vist_tree_get_culture = 50;
inline constexpr double golden_visit_tree_consume = 100;
inline constexpr double golden_visit_tree_get_proffer = 300;
inline constexpr double golden_visit_tree_get_culture = 300;
inline constexpr double golden_visit_vip = 3;

// ---- Peaches and declared battles ----

inline constexpr double peach_transfer_proffer = 10;
inline constexpr double league_mipeach_leader_time = 420;
inline constexpr double declare_battle_time = 3600;
inline constexpr double get_declare_battle_atk_order_15 = 1;
inline constexpr double get_declare_battle_atk_order_5 = 2;
inline constexpr double get_league_mission_finsh_atk_order = 1;
inline constexpr double get_leg_attack_defence_reduce = 15;

constexpr double declare_battle_transfer(double quality) { return 0.4 + 0.2 * quality; }

/// Peaches at stake in a declared battle, by the peaches owned.
constexpr double declare_battle_get_peach(double own_num) {
  return own_num <= 0 ? 0 : below(own_num, {{6, 1}, {15, 2}}).value_or(3);
}

/// A negative count shows the top sign.
constexpr double get_area_sign_by_peach(double cnt) {
  return within(cnt, {{0, 0, 0}, {0, 5, 1}, {5, 10, 2}}).value_or(3);
}

// ---- The league boss ----

inline constexpr double league_boss_init_level = 40;
inline constexpr Weekdays league_boss_open_wday{true, false, false, false, false, false, true};
inline constexpr Rows<1, 2> league_boss_open_time{{{61200, 1800}}};  // 17:00, for half an hour

// ---- The league battle ----

inline constexpr double league_battle_enter_time = 3600;
inline constexpr Weekdays league_battle_open_wday{false, false, false, true, false, false, true};
inline constexpr double league_battle_open_start = 70200;  // 19:30
/// When each phase begins and ends, counted from the start.
inline constexpr Rows<4, 2> league_battle_open_time{{{0, 1800}, {2100, 2700}, {3000, 3600}, {3900, 4500}}};
inline constexpr double league_battle_min = 5;  // participants
inline constexpr double league_battle_max = 16;
inline constexpr double league_battle_members = 15;
inline constexpr double league_member_able_enter_time = 86400;
inline constexpr double league_battle_inspire_value = 5;
inline constexpr double league_battle_inspire_max = 20;
inline constexpr double league_battle_inspire_consume = 20;
inline constexpr double league_reward_number = 3;
inline constexpr double league_continuous_win = 3;
inline constexpr double league_battle_sore_entry = 10;  // "sore" is the score
inline constexpr double league_battle_sore_win = 10;
inline constexpr double league_battle_sore_fail = 5;
inline constexpr double league_battle_sore_first = 50;
inline constexpr double league_battle_sore_second = 20;
inline constexpr double league_battle_single_win_value = 10;

constexpr double league_battle_reward_coins(double index, double level, double is_leader, double win_cnt) {
  return level * index * (1 + is_leader + win_cnt) * 12;
}

constexpr double league_battle_reward_proffer(double index, double level, double is_leader, double win_cnt) {
  return level * index * (1 + is_leader + win_cnt) / 10;
}

/// The jade of one reward index: the highest draw that still wins an item, and the items, after a loss and a win.
struct JadeDrop {
  double lossThreshold;
  Numbers<14> lossItems;
  double winThreshold;
  Numbers<14> winItems;

  constexpr auto fields() const { return std::tie(lossThreshold, lossItems, winThreshold, winItems); }
};

/// A row's items are its own nine, from `id` on, and five that all rows share.
constexpr JadeDrop jadeDropFrom(double id) {
  const Numbers<14> items{id,    id + 1, id + 2, id + 3, id + 4, id + 5, id + 6, id + 7, id + 8,  //
                          30009, 30017,  30040,  30041,  30042};
  return {70, items, 100, items};
}

inline constexpr std::array league_battle_jade{jadeDropFrom(100010), jadeDropFrom(100019), jadeDropFrom(100028),
                                               jadeDropFrom(100037)};

/// The item that the game host's draw wins, or 0; none outside the table and for a fraction that would win.
/// Only the first four items of a list can be drawn, which a server may rely on.
inline std::optional<double> league_battle_reward_jade(double index, double is_win, double rand) {
  const auto drop = entry(league_battle_jade, index);
  if (!drop) return std::nullopt;
  const bool won = is_win != 0;
  if (rand <= (won ? drop->winThreshold : drop->lossThreshold)) {
    if (rand != wholePart(rand)) return std::nullopt;
    return entry(won ? drop->winItems : drop->lossItems, modulo(rand, 4) + 1);
  }
  return 0;
}

}  // namespace warscript::rules
