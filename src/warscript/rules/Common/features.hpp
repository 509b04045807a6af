#pragma once

// Bosses, the city battle, the ladder, the black market, PK props and the nation challenge.
// Durations are in seconds, times of day in seconds after midnight.

#include <algorithm>

#include "warscript/rules/arithmetic.hpp"

namespace warscript::rules {

// ---- The world boss and the tribe boss ----

inline constexpr double world_boss_init_level = 50;
inline constexpr Rows<2, 2> boss_open_time{{{43200, 1800}, {72000, 1800}}};  // 12:00 and 20:00, for half an hour
inline constexpr double boss_up_level_time = 1200;
inline constexpr double boss_hurt_rank_cnt = 10;
inline constexpr double boss_hurt_log_cnt = 10;
inline constexpr double inspire_consume_by_copper = 30000;
inline constexpr double inspire_consume_by_golden = 10;
inline constexpr double inspire_success = 20;  // chance
inline constexpr double inspire_add_value = 10;
inline constexpr double tribe_boss_init_level = 1;
inline constexpr double get_tribe_attack_defence_reduce = 25;

constexpr double get_boss_hurt_coins(double hurt) { return hurt / 50; }

/// Levels that the boss gains: the shorter the time, the more.
constexpr double get_boss_level_up(double time) { return time > 0 ? below(time, {{300, 3}, {600, 2}}).value_or(1) : 1; }

// ---- The city battle ----

inline constexpr double btl_Siege_token_price = 20;
inline constexpr Weekdays btl_city_open_wday{true, false, true, false, true, false, false};
inline constexpr double btl_city_open_start = 71100;  // 19:45
inline constexpr double btl_city_continued_time = 3600;
inline constexpr double btl_city_end_time = 4500;
inline constexpr double btl_city_entry_time = 900;
inline constexpr double btl_city_test_entry_time = 600;
inline constexpr double btl_city_sml_stage_time = 1200;
inline constexpr double btl_city_big_stage_time = 1800;
inline constexpr double btl_city_food_win_add_value = 30;
inline constexpr Numbers<7> get_btl_city_buff_time{0, 4, 8, 12, 14, 18, 22};
inline constexpr double get_btl_city_specail_time = 21;
inline constexpr double get_btl_city_reward_radix_max = 20;
inline constexpr double get_build_btl_city_defence_gold = 5;
inline constexpr double get_repair_btl_city_add_defence = 5;
inline constexpr double get_btl_city_atk_order = 1;

constexpr double get_btl_city_item_count(double days, double base, double radix) {
  return base + std::min(radix, get_btl_city_reward_radix_max) * days;
}

/// The durability lost, in percent.
constexpr double get_btl_city_dbuff_by_durability(double cur, double max) { return (max - cur) * 100 / max; }

// ---- The ladder ----

inline constexpr double ladder_lookat_once = 5;
inline constexpr double ladder_swarm_hint = 15;
inline constexpr double ladder_number = 1000;  // ranked places

constexpr double get_ladder_consume_money(double count) { return (count + 1) * 2; }
constexpr double get_level_remainder(double /*rank*/) { return 1; }

constexpr double get_ladder_reward_money(double level, double rank) {
  if (rank <= 10) return level * (3000 + (11 - rank) * 100);
  if (rank <= 200) return level * (2000 + (201 - rank) * 5);
  if (rank <= 500) return level * (1000 + (501 - rank) * 3);
  if (rank <= 1000) return level * (500 + (1001 - rank));
  return level * (200 + 300 / (rank - 1000));
}

constexpr double get_ladder_reward_prestige(double level, double rank) {
  return get_ladder_reward_money(level, rank) / 8;
}

// ---- The black market and the malls ----

inline constexpr double get_score_token_mall_fresh_num = 6;
inline constexpr double get_score_token_mall_fresh_gold = 25;
inline constexpr double get_chips_mystical_mall_fresh_num = 6;
inline constexpr double get_chips_mystical_mall_fresh_gold = 25;

constexpr double black_market_total_point() { return 30; }
constexpr double black_market_point_classify(double ingot) { return below(ingot, {{16, 1}, {31, 2}}).value_or(3); }
constexpr double black_market_copper_classify(double coin) { return below(coin, {{16000, 1}, {35000, 2}}).value_or(3); }

constexpr double black_market_open_limit(double index) {
  return exactly(index, {{0, 0}, {1, 0}, {2, 0}, {3, 3}}).value_or(5);
}

/// The mall's level band. The mall opens at level 48; a level before that, or past 100, is in band 1.
constexpr double blackmall_level_range(double rolelevel) {
  return upTo(rolelevel, {{54, 1}, {60, 2}, {66, 3}, {72, 4}, {77, 5}, {80, 6}, {100, 7}}).value_or(1);
}

// ---- PK props ----

inline constexpr double prop_pk_attack_effect = 10;
inline constexpr double prop_pk_defence_effect = 10;
inline constexpr double prop_pk_crit_effect = 10;
inline constexpr double prop_pk_duck_effect = 10;
inline constexpr double prop_pk_extend_effect = 0.5;
inline constexpr double prop_pk_strength_extend_effect = 1;
inline constexpr double prop_pk_reduce_damage = 5;

// ---- The nation challenge ----

/// The nation's bar, from 0 to 100: quick at first, slow at the end.
constexpr double country_top_bar(double fight_times) {
  if (fight_times < 0) return 0;
  if (fight_times < 10) return 2 * fight_times;
  if (fight_times < 80) return 10 + fight_times;
  if (fight_times < 100) return 50 + fight_times / 2;
  return 100;
}

constexpr double nation_challenge_score(double enemy_level, double n_factor, double /*kill_enemy*/) {
  return enemy_level * n_factor;
}

}  // namespace warscript::rules
