#pragma once

// The account and the city: start values, caps, prices, queues, lotteries and the levy.

#include <algorithm>

#include "warscript/rules/arithmetic.hpp"
#include "warscript/rules/quality.hpp"

namespace warscript::rules {

// ---- What a new player starts with ----

inline constexpr double init_user_solider = 100000;
inline constexpr double init_user_coins = 20000;
inline constexpr double init_user_money = 100;
inline constexpr double init_user_military_token = 50;
inline constexpr double init_user_food = 20000;
inline constexpr double package_init_num = 20;  // bag slots

// ---- Caps, and the levels at which features open ----

inline constexpr double role_max_level = 90;
inline constexpr double friend_max = 100;
inline constexpr double military_token_max = 50;
inline constexpr double package_all_max = 300;  // bag slots
inline constexpr double challenger_count = 5;
inline constexpr double challenge_open_level = 30;
inline constexpr double jisu_open_level = 60;
inline constexpr double BlessOpen = 5;
inline constexpr double BlessOff = 21;

// ---- Battles ----

inline constexpr double challenge_refresh_time = 600;  // seconds
inline constexpr double battle_time_jump = 2;
inline constexpr double farm_battle_bg = 1;  // backgrounds
inline constexpr double mine_battle_bg = 4;
inline constexpr double challage_battle_bg = 7;
inline constexpr double focus_attack_money = 5;
inline constexpr double focus_attack_cost = 5;
inline constexpr double jc_single_solider_grain_price = 1;
inline constexpr double train_update_map_resource = 600;  // update period of the map's resources

constexpr double get_expectation_pillage(double left_level, double right_level) {
  return 80 + (right_level - left_level) / 10;
}

/// The share left to the side that is the higher in level; none if it has no level itself.
constexpr std::optional<double> level_remainder_factor(double level_left, double level_right) {
  if (const auto share = above(level_left - level_right, {{10, 0}, {5, 0.5}})) return share;
  if (level_left > 0) return 1;
  return std::nullopt;
}

/// A negative value falls in the top scope.
constexpr double get_drop_scope(double value) { return below(value, {{0, 3}, {20, 0}, {40, 1}, {80, 2}}).value_or(3); }

constexpr double get_use_food(double soilders) { return roundUp(soilders / 100); }

constexpr double get_defence_stationstroop(double level_my, double level_other, double time) {
  return 500 + level_my * level_other * time;
}

constexpr double clear_battle_cooling_golden(double cur_clear_cnt) { return cur_clear_cnt + 1; }

/// Price of military tokens. A fraction between two tiers pays the top price.
constexpr double armToken_ten_money(double count) {
  if (count < 1) return 0;
  return within(count, {{1, 1, 30}, {2, 3, 60}, {4, 6, 80}, {7, 10, 100}}).value_or(200);
}

// ---- The account ----

inline constexpr double modify_mon_name_max = 1;  // renamings of the monarch, and their price
inline constexpr double modify_mon_name_consume = 1000;
inline constexpr double modify_leg_name_max = 1;  // renamings of a league, and their price
inline constexpr double modify_leg_name_consume = 1000;
inline constexpr Rows<2, 1> bind_account_reward{{{50002}, {200}}};
inline constexpr Rows<2, 3> free_tonken_time{{{12, 1, 5}, {20, 1, 5}}};
inline constexpr double market_clear_money = 50;
inline constexpr double culture_compose_consume_num = 3;
inline constexpr double assignRwardSoul = 10000;

/// Price of the next bag slot.
constexpr double get_buy_package(double packageNum) { return std::min((packageNum + 1) * 10, 50.0); }

constexpr double get_upload_soul_number(double level) { return level * 100; }
constexpr double get_repution(double soul) { return soul / 10; }
constexpr double get_salary(double office_level) { return office_level * 100; }
constexpr double get_prestige(double soul) { return soul; }

/// Price by the times used so far. A negative count, or a fraction between two tiers, pays the top price.
constexpr double get_use_money(double count) {
  return within(count, {{0, 2, 10}, {3, 5, 20}, {6, 10, 40}, {11, 15, 60}, {16, 25, 80}}).value_or(100);
}

// ---- Advisers and immortals ----

inline constexpr double get_adviser_present = 5;
inline constexpr Numbers<3> JunShiTable{500, 1000, 2000};

/// Price of an adviser; none outside the table.
constexpr std::optional<double> GetJunShiMoney(double id) { return entry(JunShiTable, id); }

// One entry for each of the five immortals.
inline constexpr Numbers<5> visit_immortal_coins{2000, 4000, 7000, 12000, 20000};
inline constexpr Numbers<5> visit_immortal_money{1, 5, 10, 50, 100};
inline constexpr Numbers<5> visit_immortal_quality{QUALITY_D, QUALITY_C, QUALITY_B, QUALITY_A, QUALITY_S};
inline constexpr Numbers<5> visit_immortal_up{70, 45, 25, 15, 0};

// ---- Quick refreshes and lotteries ----

inline constexpr double goldPubQuickReresh = 5;
inline constexpr double goldCityzenQuickRefresh = 1;
inline constexpr double goldMissionQuickRefresh = 10;
inline constexpr double lotteryNormalFreeCount = 1;
inline constexpr double lotteryAdvancedCount = 20;
inline constexpr double refresh_lotteryNormal = 5;
inline constexpr double refresh_lotteryAdvanced = 20;
inline constexpr double scratch_lottery_consume_gold = 20;

// Neither lottery has a lower bound: past ten draws the result is negative.
constexpr double get_lottery_normal(double normal_count) { return 100 - 10 * normal_count; }
constexpr double get_lottery_advanced(double advanced_count) { return 1000 - 100 * advanced_count; }

constexpr double get_refresh_cost() { return 50; }

// ---- Buildings ----

inline constexpr Numbers<8> BuildProgressTable{4, 4, 5, 5, 6, 6, 7, 7};

/// Building queues at a level from 0 to 8.
constexpr std::optional<double> GetBuildQueueNum(double lv) { return lv == 0 ? 3 : entry(BuildProgressTable, lv); }

constexpr std::optional<double> buy_building_queue(double queue_cnt) {
  return exactly(queue_cnt, {{2, 50}, {3, 100}, {4, 150}, {5, 200}, {6, 250}});
}

constexpr double GetClearConsume(double cur, double pro) { return roundUp(cur / (60 * pro)); }

/// A repair costs the damaged share of the building's upgrade resources.
constexpr double get_repairbuild_use_res(double nowhp, double maxhp, double updateres) {
  return maxhp > 0 ? (maxhp - nowhp) * updateres / maxhp : 0;
}

constexpr double get_repairbuild_use_money(double usetime) { return roundUp(usetime / 600); }

/// Coins of a levy, with a jump at every twentieth level.
constexpr double get_levy_coins_food(double level) {
  return (2000 + 100 * (level - 1)) * (roundDown(level / 20) * 2 + 10);
}

/// Food of a levy.
constexpr double get_levy_coins_food2(double level) { return get_levy_coins_food(level) * 2.4; }

// ---- Refresh periods of the rankings, in seconds ----

inline constexpr double rank_boom_refresh_time = 1800;
inline constexpr double rank_charge_refresh_time = 1800;
inline constexpr double rank_challenge_refresh_time = 1800;
inline constexpr double rank_league_refresh_time = 1800;
inline constexpr double rank_battlevalue_refresh_time = 3600;
inline constexpr double rank_nationchallenge_refresh_time = 1800;
inline constexpr double rank_league_peach_time = 300;

// ---- Kinds of activity and notice ----

inline constexpr double Up_level = 1;
inline constexpr double First_charge = 2;
inline constexpr double Up_viplevel = 3;
inline constexpr double Fight_lottery = 4;
inline constexpr double Buffer_on = 5;
inline constexpr double League_rank = 6;
inline constexpr double Everyday_challenge = 7;
inline constexpr double Charge_return = 8;
inline constexpr double Continue_login = 9;
inline constexpr double show_firstcharge_type = 10;
inline constexpr double show_olinereward_type = 11;
inline constexpr double show_freetoken_type = 12;
inline constexpr double show_weiboshare_type = 13;
inline constexpr double show_zhanlirank_type = 14;
inline constexpr double show_continuelogin_type = 15;
inline constexpr double show_chargereturn_type = 16;

}  // namespace warscript::rules
