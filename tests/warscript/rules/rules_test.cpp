/*
 * Checks the rule functions against tables of arguments and results, by name through the layer
 * and, for a few, directly at compile time. The fixture loads every rule module, and `expect` then
 * calls one function for each case; `expectCurve` is the short form for functions of one number.
 * The cases sit on both sides of each band's edge and include fractions, negative numbers, zero
 * divisors and infinities, because the rules differ in how they treat them. The last tests cover
 * tables, numbering shared with the tutorial and random draws.
 */
#include <vector>

#include "support/support.hpp"
#include "warscript/rules/Common.hpp"
#include "warscript/rules/GeneralRelated.hpp"
#include "warscript/rules/QV_Skill.hpp"
#include "warscript/rules/music.hpp"

namespace warscript {
namespace {

// A C++ game host can use a rule at compile time, and chooses which `GetBurstOpenPos` it means.
static_assert(rules::GetPayGold(648) == 7668);
static_assert(rules::get_levy_coins_food(20) == 46800);
// Both modules define this name and disagree about (1, 11). C++ code picks one by its namespace,
// whereas a script gets the one from the module loaded last.
static_assert(rules::Common::GetBurstOpenPos(1, 11) == 0 && rules::QV_Skill::GetBurstOpenPos(1, 11) == 1111001);
static_assert(rules::soundFile(rules::music_list, "instance3") == "music/war3.ogg");
// An unknown sound gives an empty result instead of a default file.
static_assert(!rules::soundFile(rules::music_list, "instance8"));

// What a rule gives when it has no answer. It is not the same as 0, which other rules return for
// input out of range, so the tables must keep the two apart.
const Value none;

class Rules : public TracedGame {
 protected:
  Rules() {
    // The order matters where modules share a name, since the later one takes it over.
    // `GetBurstOpenPos` is expected to be the one from `QV_Skill` after this loop.
    for (const auto path : ruleModules) game.load(path);
  }

  struct Case {
    std::vector<Value> arguments;
    Value result;
  };

  void expect(std::string_view name, const std::vector<Case>& cases) {
    for (const auto& [arguments, wanted] : cases) {
      // Names the failing case as the function followed by its argument list, for example
      // GetPayGold[648].
      SCOPED_TRACE(std::string(name) + standin::notation(Value(arguments)));
      const Value got = must(game.layer.call(name, arguments));
      // Two numbers may differ by a few units in the last place, as computed fractions do.
      // Anything else must be equal, so a number never passes for none or the other way round.
      if (got.number() && wanted.number()) {
        EXPECT_DOUBLE_EQ(*got.number(), *wanted.number());
      } else {
        EXPECT_EQ(got, wanted);
      }
    }
  }

  /// For a function of one number.
  void expectCurve(std::string_view name, const std::vector<std::pair<double, Value>>& points) {
    for (const auto& [x, y] : points) expect(name, {{{x}, y}});
  }
};

// The tables are packed by hand: a function, then its cases from edge to edge.
// clang-format off

TEST_F(Rules, Economy) {
  // The cases fit 10 × (n + 1), so 3 gives 40, up to a ceiling of 50 that is reached at 4.
  expectCurve("get_buy_package", {{0, 10}, {3, 40}, {4, 50}, {5, 50}});
  // The bands have whole numbers as their edges and leave gaps between them. 2.5 lies after the
  // band that ends at 2 and before the one that starts at 3, so it gets 100, just as -1 and 26 do.
  expectCurve("get_use_money", {{-1, 100}, {0, 10}, {2, 10}, {2.5, 100}, {3, 20}, {5, 20}, {6, 40}, {10, 40}, {11, 60},
                                {15, 60}, {16, 80}, {25, 80}, {26, 100}});
  // These bands meet without a gap: 19.9 still gives 0 and 20 gives 1. A negative number ends up
  // with the same 3 as 80.
  expectCurve("get_drop_scope", {{-5, 3}, {0, 0}, {19.9, 0}, {20, 1}, {39.9, 1}, {40, 2}, {79.9, 2}, {80, 3}});
  expectCurve("armToken_ten_money", {{0.5, 0}, {1, 30}, {1.5, 200}, {2, 60}, {3, 60}, {4, 80}, {6, 80}, {7, 100},
                                     {10, 100}, {11, 200}});
  expectCurve("GetBuildQueueNum", {{-1, none}, {0, 3}, {1, 4}, {1.5, none}, {8, 7}, {9, none}});
  expectCurve("buy_building_queue", {{1, none}, {2, 50}, {2.5, none}, {6, 250}, {7, none}});
  // The cases fit 19000 + 1000 × level with a factor that depends on the level. 19 gives 38000,
  // while 20 gives 39000 × 1.2 = 46800 and -1 gives 18000 × 0.8 = 14400.
  expectCurve("get_levy_coins_food", {{-1, 14400}, {1, 20000}, {19, 38000}, {20, 46800}});
  expectCurve("get_levy_coins_food2", {{1, 48000}});
  // The result is not held at zero.
  expectCurve("get_lottery_normal", {{11, -10}});
  // By the difference of the two arguments, 15 gives 0, 10 and 6 give 0.5, and 5 gives 1, but no
  // difference at all gives none.
  expect("level_remainder_factor", {{{20, 5}, 0}, {{15, 5}, 0.5}, {{10, 5}, 1}, {{0, 0}, none}, {{0, -6}, 0.5}});
  // The missing share of the full amount: 10 × (1 - 50 / 200) = 7.5. A full amount of 0 gives 0
  // instead of a division by zero.
  expect("get_repairbuild_use_res", {{{50, 200, 10}, 7.5}, {{50, 0, 10}, 0}});
  expect("get_expectation_pillage", {{{30, 5}, 77.5}});
}

TEST_F(Rules, RoundingUpAddsOneToAnyFraction) {
  // The quotient by 100 is cut towards zero, and 1 is added if there was a fraction. That differs
  // from a true ceiling below zero: -1.5 becomes -1 + 1 = 0 and -0.5 becomes 1, while -200 divides
  // evenly and stays -2. 1e22 and infinity rule out going through an integer type.
  expectCurve("get_use_food", {{0, 0}, {100, 1}, {101, 2}, {-150, 0}, {-50, 1}, {-200, -2}, {1e22, 1e20}, {inf, inf}});
  expectCurve("get_repairbuild_use_money", {{600, 1}, {601, 2}});
  // Dividing by 0 gives infinity, which passes through the rounding unchanged.
  expect("GetClearConsume", {{{121, 2}, 2}, {{1, 0}, inf}});
  // The cases fit the product of the arguments divided by 1000: 25000 gives exactly 25, and 1500
  // gives 1.5, which goes up to 2.
  expect("get_equip_strengthen_consume_copper", {{{100, 25, 10}, 25}, {{100, 3, 5}, 2}});
  expect("FunAdvanceSkillGold", {{{0, 5}, 3}});
}

TEST_F(Rules, Equipment) {
  expectCurve("get_ratio_by_equip_part", {{0, 0}, {1, 25}, {1.5, 0}, {6, 25}, {7, 0}});
  // A quality that is not listed, such as 3.5 or 9, gets 20, whereas an unlisted part in the line
  // above gets 0.
  expectCurve("get_ratio_by_equip_quality", {{1, 10}, {3, 10}, {3.5, 20}, {4, 12}, {5, 14}, {6, 17}, {9, 20}});
  expectCurve("baojizengzhang", {{19.5, 5}, {20, 4}, {40, 3}, {59, 3}, {60, 2}});
  expectCurve("equip_dismantle_success", {{0, 0.01}, {1100000, 0.5}, {5000000, 1}});
  expectCurve("equip_dismantle_crit", {{-1, 5}, {0, 0}, {1, 5}, {2, 10}, {3, 20}});
  // The upper edge belongs to its band: 14 still gives 1, and anything above it, such as 14.5,
  // gives 2.
  expectCurve("get_equip_jade_grade", {{0.5, 0}, {1, 1}, {14, 1}, {14.5, 2}, {22, 2}, {23, 3}});
  expectCurve("get_sprite_pos_by_equip_part", {{1, 1}, {2, 0}, {3, 1}, {4, -1}, {5, 2}, {6, 3}});
  expectCurve("jade_scale_factor", {{0, 0.75}, {1, none}});
  expectCurve("display_weapon_default", {{3, 1}, {4, 0}, {6, none}});
  expect("chance_final", {{{3, 2, 3}, 20}, {{4, 2, 3}, 10}, {{2, 2, 3}, 5}});
  expect("get_god_res", {{{6, 10}, 6}});
}

TEST_F(Rules, Generals) {
  // The second argument sets the threshold: 15 is enough for 3, 40 for 4, 60 for 5 and 80 for 6.
  // For 7 even 90 is refused.
  expect("general_up_quality", {{{14, 1}, false}, {{15, 3}, true}, {{39, 4}, false}, {{40, 4}, true}, {{59, 5}, false},
                                {{60, 5}, true}, {{79, 6}, false}, {{80, 6}, true}, {{90, 7}, false}});
  // Gives 1 when the step from the first number to the second reaches one of those thresholds.
  // Starting on a threshold does not count, so 15 to 39 gives 0.
  expect("general_can_promote_after_upgrade", {{{14, 15}, 1}, {{15, 39}, 0}, {{79, 80}, 1}, {{80, 90}, 0}});
  expectCurve("general_promote_next_level", {{1, 15}, {3, 15}, {4, 40}, {5, 60}, {6, 80}, {7, 100}});
  expectCurve("get_talent_number", {{3, 0}, {3.5, 1}, {5, 2}, {6, 3}, {7, 4}});
  expectCurve("added_experience_after_eat_pill", {{2.5, 0}, {3, 20}, {3.5, none}, {4, 0}, {7.5, none}, {8, 0}});
  expectCurve("pub_refresh_general", {{-1, 5}, {0.5, 50}, {1, 10}, {3, 40}, {4, 50}});
  expectCurve("get_meridian_pill_consume_money", {{8, 180}, {20, 200}});
  expect("refresh_talent", {{{0, 1}, 0}, {{1, 1}, 20}, {{2, 0}, 110}, {{-1, 0}, 210}});
}

TEST_F(Rules, BurstsFollowTheModuleLoadedLast) {
  // These answers are the same in both modules that define the function, so they are checked
  // before and after the switch below.
  const std::vector<Case> shared{{{1, 0}, none}, {{1, 0.5}, none}, {{1, 1.5}, 1000}, {{2, 3}, 11000}, {{1, -1}, 0},
                                 {{5, 10}, 101100501}, {{1, 21}, 0}, {{0, 1}, 0}, {{9, 1}, 0}, {{0.5, 1}, none}};
  expect("GetBurstOpenPos", shared);
  expect("GetBurstOpenPos", {{{1, 11}, 1111001}, {{8, 20}, 101010101}});
  // Loading `Common` again makes it the latest module, and its function takes the name over
  // although `QV_Skill` stays loaded. Above 10 it answers 0, where the other one still had values.
  game.load("Common");
  expect("GetBurstOpenPos", shared);
  expect("GetBurstOpenPos", {{{1, 10.5}, 0}});
}

TEST_F(Rules, CombatStatistics) {
  expect("getBaseNormalForce", {{{100, 10}, 75}});
  expect("getBaseMagicDefence", {{{100, 60, 10}, 40}});
  expect("getBaseMaxHp", {{{100, 10}, 500}});
  expectCurve("getRealHitRate", {{0, 100}, {200, 110}});
  // Each of these three rates is full, 17.5, for one second argument and half of that, 8.75, for
  // another. The full one is 2 here, then 3, then 1. A number that is not listed gives none, and
  // so does NaN, which equals nothing.
  expect("getRealDogeRate", {{{400, 2}, 17.5}, {{400, 1}, 8.75}, {{400, 0}, none}, {{400, 2.5}, none}});
  expect("getRealViolentRate", {{{400, 3}, 17.5}, {{400, 2}, 8.75}, {{400, 7}, none}});
  expect("getRealCounterAttackRate", {{{400, 1}, 17.5}, {{400, 4}, 8.75}, {{400, notANumber}, none}});
  expect("get_equip_addins", {{{10, 3, 1, 4}, 58}, {{10, 3, 7, 4}, none}, {{10, 3, 6, 8}, none}});
  // In both cases the second argument is just large enough to halve the 1000.
  expect("get_hurt_value", {{{1000, 80, 99, 0}, 500}, {{1000, 720 * 2.56 * 2.56 * 2.56 * 2.56 * 1.6, 1, 80}, 500}});
  // Goes by the first number as a share of the second, and an exact share such as 0.7 counts for
  // the higher grade. With 0 as the second number, 5 gets the best grade and 0 the lowest.
  expect("battle_quality", {{{120, 100}, 8}, {{100, 100}, 7}, {{70, 100}, 6}, {{50, 100}, 5}, {{40, 100}, 4},
                            {{20, 100}, 3}, {{0, 100}, 1}, {{5, 0}, 8}, {{0, 0}, 1}});
  expect("getUpstarRate", {{{7, 3}, 4}, {{7, 5}, 1.5625}, {{3, 3}, 1}, {{3, 5}, 1}, {{8, 3}, 1}, {{5.5, 3}, 1}});
}

TEST_F(Rules, BattleRatingKeepsItsDips) {
  // The curve does not rise steadily: 23 gives 2.56, 24 drops to 2.02, and 28 is back at 2.56.
  // These drops are part of the expected result, so smoothing them out breaks the test. Above 80
  // the result is 0.
  expectCurve("get_mod_quality", {{0.5, 0}, {14, 1}, {15, 1.87}, {23, 2.56}, {24, 2.02}, {28, 2.56}, {34, 2.12},
                                  {38, 2.56}, {50, 4.5568}, {80, 16.777216}, {81, 0}});
  // Outside 1 to 80 this one gives minus infinity where the curves around it give 0, so whatever
  // uses the result has to allow for that.
  expectCurve("get_mod_needquality", {{0, -inf}, {1, 3}, {15, 4}, {39, 4}, {60, 5}, {80, 6}, {81, -inf}});
  expectCurve("get_mod_equip_quality", {{15, 1}, {16, 0.688}, {40, 2.56}, {70, 11.665408}, {81, 0}});
  expectCurve("get_mod_equip_grade", {{0, 0}, {29, 1}, {30, 1.2}, {40, 1.2}, {41, 1.44}, {81, 0}});
  expectCurve("get_mod_skill_quality", {{0, 0}, {14, 1}, {15, 0.95}, {50, 1.32}, {70, 1.584}, {100, 2.0736}});
  expectCurve("get_mod_star", {{40, 1}, {50, 1.3}, {80, 2.56}, {81, 0}});
  expectCurve("get_mod_tech", {{60, 0}, {70, 0.1}, {81, 0}});
  expectCurve("get_mod_offical", {{40, 0}, {60, 0.1}, {81, 0}});
  expectCurve("get_gel_star", {{3, 1}, {3.5, 1.3}, {5, 2.56}, {6, 0}});
  // 5 gives 2.56 × 2.56 = 6.5536.
  expectCurve("get_gel_quality", {{3, 1}, {5, 6.5536}});
  // A negative level is not raised to 0 but gives a negative share.
  expectCurve("get_burst_level", {{7, 0.005}, {8, 0.01}, {-1, -0.005}});
  expectCurve("general_battle_min_level", {{3, 0}, {4, 15}, {5, 40}, {6, 60}, {9, 80}});
  expect("get_gel_skill_quality", {{{5, 1}, 1.728}});
}

TEST_F(Rules, Payment) {
  // Small sums give 10 for each unit, fractions included, so 6.5 gives 65. Larger ones give more:
  // 2000 gives 24000, which is 12 for each.
  expectCurve("GetPayGold", {{6, 60}, {6.5, 65}, {49, 490}, {648, 7668}, {2000, 24000}});
  expectCurve("GetPayGold_Taiwan", {{31, 62}, {1490, 3778}});
  expectCurve("GetPayGold_Vietnamese", {{30, 31}, {31, 31}});
  // Each threshold already counts for the higher level: 29 gives 0 and 30 gives 1.
  expectCurve("GetVipLevelWithMoney", {{29, 0}, {30, 1}, {100, 2}, {200, 3}, {500, 4}, {1000, 5}, {2000, 6},
                                       {5000, 7}, {9999, 7}, {10000, 8}});
  expectCurve("get_is_exit_binding", {{0, 0}, {4, 1}, {5, 0}, {39, 1}, {1000, 0}, {1028, 1}, {1029, 0}, {8861, 0}});
  expectCurve("get_paymode", {{31, 0}, {35, 1}});
  expectCurve("GetYidongMoney", {{0, none}, {8, 500}, {9, none}});
  expect("GetMoneyByIosProductId", {{{""}, 0}});
  // Goes through the product table itself, so a new product is covered without a new case. This
  // checks the lookup, not whether the prices are right.
  for (const auto& [id, price] : rules::storeProducts) expect("GetMoneyByIosProductId", {{{id}, price}});
}

TEST_F(Rules, League) {
  // Past the end of the list the answer is 0: at 71 when the second argument is 0, at 101 when it
  // is 1. The same goes for 70.5, which is already past 70. A fraction within the range, even one
  // as small as -1e-20, gives none, although the whole number -1 is accepted.
  expect("league_battle_reward_jade", {
      {{1, 0, 70}, 100012}, {{1, 0, 71}, 0}, {{1, 1, 71}, 100013}, {{2, -3, 100}, 100019}, {{1, 1, 101}, 0},
      {{4, 0, -1}, 100040}, {{1, 0, 70.5}, 0},
      {{0, 1, 1}, none}, {{5, 1, 200}, none}, {{1, 0, 2.5}, none}, {{1, 0, -1e-20}, none}, {{1, 0, -inf}, none}});
  expectCurve("declare_battle_get_peach", {{0, 0}, {1, 1}, {5, 1}, {6, 2}, {14, 2}, {15, 3}});
  // 0 has an answer of its own, and a negative number falls through to the same 3 as 11.
  expectCurve("get_area_sign_by_peach", {{-1, 3}, {0, 0}, {0.5, 1}, {5, 1}, {5.5, 2}, {10, 2}, {11, 3}});
  expectCurve("GetLeagueTechCnt_byLeagueLevel", {{1, 1}, {2, 2}, {5, 3}, {14, 3}, {15, 4}});
  expectCurve("get_is_has_peach", {{2, 1}, {5, 0}, {7, 1}});
  expect("league_battle_reward_coins", {{{2, 7, 1, 3}, 840}});
  expect("league_battle_reward_proffer", {{{1, 7, 0, 0}, 0.7}});
}

TEST_F(Rules, InstancesAndOdds) {
  // Goes by the second number as a share of the first. 19 of 100 gives 3, 10 of 50 is exactly a
  // fifth and gives 4, and 5, 6 and 7 begin at 40, 60 and 80 of 100. When the first number is 0
  // the answer is 7, even for 0 of 0, which `battle_quality` puts at the lowest grade.
  expect("instance2_quality", {{{100, 19, 0, 0}, 3}, {{50, 10, 0, 0}, 4}, {{100, 40, 0, 0}, 5}, {{100, 60, 0, 0}, 6},
                               {{100, 80, 0, 0}, 7}, {{0, 0, 0, 0}, 7}, {{0, 5, 0, 0}, 7}});
  expect("instance2_addition_general_exp_first_kill", {{{1000, 100, 50, 5, 10}, 1300}, {{1000, 9, 9, 0, 0}, 1500}});
  expect("instance2_addition_monarch_exp_first_kill", {{{1000, 100, 50, 5, 10}, 100300}});
  // A ratio of exactly 2 gives 2, and only more than that gives 1. 66 and 67 to 100 lie on either
  // side of two thirds. Zeros have answers of their own, and a negative number gives 0.
  expect("get_victory_probability", {
      {{-1, 5}, 0}, {{0, 0}, 4}, {{0, 5}, 7}, {{5, 0}, 1}, {{201, 100}, 1}, {{200, 100}, 2}, {{150, 100}, 3},
      {{120, 100}, 4}, {{80, 100}, 5}, {{67, 100}, 5}, {{66, 100}, 6}, {{50, 100}, 7}});
}

TEST_F(Rules, Features) {
  // The drop per rank shrinks from band to band: 100 up to rank 10, 5 up to 200, 3 up to 500 and 1
  // after that. From 11 to 200, for example, the money falls by 189 × 5 = 945, from 2950 to 2005.
  // In the last case the first argument doubles the sum: (1501 - 1300) × 2 = 402.
  expect("get_ladder_reward_money", {{{1, 0}, 4100}, {{1, 10}, 3100}, {{1, 11}, 2950}, {{1, 200}, 2005},
                                     {{1, 201}, 1900}, {{1, 500}, 1003}, {{1, 501}, 1000}, {{1, 1000}, 501},
                                     {{2, 1300}, 402}});
  expect("get_ladder_reward_prestige", {{{8, 1}, 4000}});
  // 0 gives 1, as 600 does, and not the 3 that other small numbers such as 299 get.
  expectCurve("get_boss_level_up", {{0, 1}, {299, 3}, {300, 2}, {600, 1}});
  // Past the last band, at 101, the answer drops back to 1 instead of staying at 7.
  expectCurve("blackmall_level_range", {{47, 1}, {54, 1}, {55, 2}, {61, 3}, {67, 4}, {73, 5}, {78, 6}, {81, 7},
                                        {100, 7}, {101, 1}});
  expectCurve("black_market_point_classify", {{15, 1}, {16, 2}, {31, 3}});
  // The result stays between 0 and 100. It rises fast at first, to 18 at 9, and slowly near the
  // top, from 89 at 79 to 99.5 at 99.
  expectCurve("country_top_bar", {{-1, 0}, {9, 18}, {79, 89}, {99, 99.5}, {150, 100}});
  expect("get_btl_city_item_count", {{{3, 10, 25}, 70}, {{3, 10, 5}, 25}});
  // The lost share in percent: (1 - 30 / 40) × 100 = 25. A full durability of 0 is not caught here
  // and gives minus infinity.
  expect("get_btl_city_dbuff_by_durability", {{{30, 40}, 25}, {{1, 0}, -inf}});
}

TEST_F(Rules, LabelsKeepTheirBlanks) {
  // The cases fit the second number divided by 16, cut towards zero, plus 1: 20 gives 1 + 1 = 2
  // and -20 gives -1 + 1 = 0. 2^68 / 16 is 2^64, which no 64-bit integer holds and which is still
  // written out in full. The blank before Yong'an and the two kinds of apostrophe belong to the
  // labels.
  expect("get_position_string", {{{4, 20}, "Chang’an2area"}, {{108, 0}, " Yong'an1area"}, {{3, 15}, "NULL1area"},
                                 {{100, -20}, "beginner0area"}, {{1, -40}, "Beihai-1area"},
                                 {{1, 0x1p68}, "Beihai18446744073709551616area"}, {{1, inf}, none},
                                 {{1, notANumber}, none}});
  // The label for 20 ends in a blank and the one for 30 does not. Texts are compared exactly, so
  // trimming either table or code breaks this case.
  expectCurve("getRate", {{-0.1, "incorrect chance"}, {0, "very low drop chance"}, {10, "low drop chance"},
                          {20, "middle drop chance "}, {30, "middle drop chance"}, {50, "high drop chance"},
                          {100, "high drop chance"}, {100.5, "incorrect chance"}});
  // The cases fit a lookup by the remainder of 10, taken so that it is not negative: -99 leaves 1,
  // where `%` in C++ would leave -9.
  expectCurve("role_level_zone", {{100, 0}, {105, 3}, {208, 5}, {-99, 1}, {2.5, 5}});
  expectCurve("get_train_mask_value", {{-1, 0}, {3, 60}, {4, 5}, {5, -20}, {6, 0}});
}

// clang-format on

TEST_F(Rules, ModuleEntryIndexesAgreeWithTheTutorial) {
  // The fixture loads only rule modules, and the tutorial's names for the entries come from this
  // one.
  game.load("train/TrainCofig");
  for (const std::string entry : {"ENone", "EAltarVist", "EContend", "EPtetrochemical", "ELadder", "EluckyDraw",
                                  "Esign", "Evitality", "Eboss", "EScratch"}) {
    // The tutorial and the rules number the same entries separately, and the function translates
    // from one numbering to the other. An entry added to one side needs its partner on the other.
    EXPECT_EQ(call("getModuleEntryIndex", {get(entry)}), get("NEW_" + entry)) << entry;
  }
  EXPECT_EQ(call("getModuleEntryIndex", {13}), get("NEW_EHeaven"));
  // An entry without a partner gives 0.
  EXPECT_EQ(call("getModuleEntryIndex", {get("EJade")}), 0);
}

TEST_F(Rules, TablesCrossAsListsAndKeyedTables) {
  const auto written = [&](std::string_view name) { return standin::notation(get(name)); };
  EXPECT_EQ(written("bind_account_reward"), "[[50002], [200]]");
  EXPECT_EQ(written("btl_city_open_wday"), "[true, false, true, false, true, false, false]");
  // A table with text keys is written in braces and a list in brackets.
  EXPECT_EQ(written("effect_once"), R"({"open_treasure": "music/open_treasure.wav"})");
  // An empty table is written as an empty list.
  EXPECT_EQ(written("PreLoad_Lua_data"), "[]");
  EXPECT_THAT(written("league_battle_jade"), testing::StartsWith("[[70, [100010, 100011, "));
}

TEST(RandomRules, DrawFromTheRuntimeOfTheirLayer) {
  struct Loaded : standin::TracedRuntime {
    bool high = false;
    // Returns one end of the requested range, so the tests can check the lowest and the highest
    // result without any chance involved.
    int random(int lowest, int highest) override { return high ? highest : lowest; }
  } dice;
  Layer layer(dice);
  must(layer.load("Common"));
  EXPECT_EQ(must(layer.call("equip_main", {999})), 0);
  EXPECT_EQ(must(layer.call("equip_attach", {7})), 7);
  // The layer uses this very object, so the change takes effect on the next calls without loading
  // anything again.
  dice.high = true;
  EXPECT_EQ(must(layer.call("equip_main", {999})), 200);
  // The draw ranges from the plain value to one and a half times as much: 7 × 1.5 = 10.5.
  EXPECT_EQ(must(layer.call("equip_attach", {7})), 10.5);
}

}  // namespace
}  // namespace warscript
