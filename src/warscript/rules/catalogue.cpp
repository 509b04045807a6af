// Every name that the game host finds in a rule module. A new constant or function is listed here once.

#include "warscript/rules/catalogue.hpp"

#include "warscript/host/exports.hpp"
#include "warscript/rules/Common.hpp"
#include "warscript/rules/GeneralRelated.hpp"
#include "warscript/rules/QV_Area.hpp"
#include "warscript/rules/QV_Instance_RewardRate.hpp"
#include "warscript/rules/QV_Skill.hpp"
#include "warscript/rules/Qv_BattleResult.hpp"
#include "warscript/rules/music.hpp"
#include "warscript/rules/preload.hpp"

namespace warscript::rules {
namespace {

using Name = Export<Runtime>;

// clang-format off
constexpr Name commonNames[] = {
    CONSTANT(QUALITY_D), CONSTANT(QUALITY_C), CONSTANT(QUALITY_B), CONSTANT(QUALITY_A), CONSTANT(QUALITY_S),
    CONSTANT(QUALITY_SS),

    // economy.hpp
    CONSTANT(init_user_solider), CONSTANT(init_user_coins), CONSTANT(init_user_money),
    CONSTANT(init_user_military_token), CONSTANT(init_user_food), CONSTANT(package_init_num), CONSTANT(role_max_level),
    CONSTANT(friend_max), CONSTANT(military_token_max), CONSTANT(package_all_max), CONSTANT(challenger_count),
    CONSTANT(challenge_open_level), CONSTANT(jisu_open_level), CONSTANT(BlessOpen), CONSTANT(BlessOff),
    CONSTANT(challenge_refresh_time), CONSTANT(battle_time_jump), CONSTANT(farm_battle_bg), CONSTANT(mine_battle_bg),
    CONSTANT(challage_battle_bg), CONSTANT(focus_attack_money), CONSTANT(focus_attack_cost),
    CONSTANT(jc_single_solider_grain_price), CONSTANT(train_update_map_resource), CONSTANT(modify_mon_name_max),
    CONSTANT(modify_mon_name_consume), CONSTANT(modify_leg_name_max), CONSTANT(modify_leg_name_consume),
    CONSTANT(bind_account_reward), CONSTANT(free_tonken_time), CONSTANT(market_clear_money),
    CONSTANT(culture_compose_consume_num), CONSTANT(assignRwardSoul), CONSTANT(get_adviser_present),
    CONSTANT(JunShiTable), CONSTANT(visit_immortal_coins), CONSTANT(visit_immortal_money),
    CONSTANT(visit_immortal_quality), CONSTANT(visit_immortal_up), CONSTANT(goldPubQuickReresh),
    CONSTANT(goldCityzenQuickRefresh), CONSTANT(goldMissionQuickRefresh), CONSTANT(lotteryNormalFreeCount),
    CONSTANT(lotteryAdvancedCount), CONSTANT(refresh_lotteryNormal), CONSTANT(refresh_lotteryAdvanced),
    CONSTANT(scratch_lottery_consume_gold), CONSTANT(BuildProgressTable), CONSTANT(rank_boom_refresh_time),
    CONSTANT(rank_charge_refresh_time), CONSTANT(rank_challenge_refresh_time), CONSTANT(rank_league_refresh_time),
    CONSTANT(rank_battlevalue_refresh_time), CONSTANT(rank_nationchallenge_refresh_time),
    CONSTANT(rank_league_peach_time), CONSTANT(Up_level), CONSTANT(First_charge), CONSTANT(Up_viplevel),
    CONSTANT(Fight_lottery), CONSTANT(Buffer_on), CONSTANT(League_rank), CONSTANT(Everyday_challenge),
    CONSTANT(Charge_return), CONSTANT(Continue_login), CONSTANT(show_firstcharge_type), CONSTANT(show_olinereward_type),
    CONSTANT(show_freetoken_type), CONSTANT(show_weiboshare_type), CONSTANT(show_zhanlirank_type),
    CONSTANT(show_continuelogin_type), CONSTANT(show_chargereturn_type),
    FUNCTION(get_expectation_pillage), FUNCTION(level_remainder_factor), FUNCTION(get_drop_scope),
    FUNCTION(get_use_food), FUNCTION(get_defence_stationstroop), FUNCTION(clear_battle_cooling_golden),
    FUNCTION(armToken_ten_money), FUNCTION(get_buy_package), FUNCTION(get_upload_soul_number), FUNCTION(get_repution),
    FUNCTION(get_salary), FUNCTION(get_prestige), FUNCTION(get_use_money), FUNCTION(GetJunShiMoney),
    FUNCTION(get_lottery_normal), FUNCTION(get_lottery_advanced), FUNCTION(get_refresh_cost),
    FUNCTION(GetBuildQueueNum), FUNCTION(buy_building_queue), FUNCTION(GetClearConsume),
    FUNCTION(get_repairbuild_use_res), FUNCTION(get_repairbuild_use_money), FUNCTION(get_levy_coins_food),
    FUNCTION(get_levy_coins_food2),

    // equipment.hpp
    CONSTANT(equip_maxvalue_ratio), CONSTANT(hundred_percent_equip), CONSTANT(equip_lianhua_open),
    CONSTANT(equip_first_kill_level), CONSTANT(equip_dismantle_success_small), CONSTANT(euqip_dismantle_success_big),
    CONSTANT(equip_dismantle_violent_small), CONSTANT(equip_dismantle_violent_big), CONSTANT(success_small_raise),
    CONSTANT(success_big_raise), CONSTANT(violent_small_raise), CONSTANT(violent_big_raise),
    CONSTANT(equip_smelt_attri_max), CONSTANT(equip_smelt_attri_lock_max), CONSTANT(equip_smelt_material),
    CONSTANT(equip_smelt_stone), CONSTANT(compose_equip_lv_dVal), CONSTANT(compose_jade_coins),
    FUNCTION(equip_main), FUNCTION(equip_attach), FUNCTION(get_ratio_by_equip_part),
    FUNCTION(get_ratio_by_equip_quality), FUNCTION(get_equip_strengthen_consume_copper), FUNCTION(baojizengzhang),
    FUNCTION(chance_final), FUNCTION(equip_sell_factor), FUNCTION(get_use_res), FUNCTION(get_god_res),
    FUNCTION(equip_dismantle_success), FUNCTION(equip_dismantle_crit), FUNCTION(equip_smelt_money),
    FUNCTION(get_equip_compose_money), FUNCTION(hole_jade_cost), FUNCTION(jade_scale_factor), FUNCTION(jade_max_level),
    FUNCTION(get_equip_jade_grade), FUNCTION(get_sprite_pos_by_equip_part), FUNCTION(display_weapon_default),

    // generals.hpp
    CONSTANT(train_update_exp_time), CONSTANT(train_pos_init), CONSTANT(unlock_gel_max_num_by_gold),
    CONSTANT(train_free_count), CONSTANT(talent_once_fresh_num), CONSTANT(general_wash_money),
    CONSTANT(general_quality_max), CONSTANT(starQuot), CONSTANT(get_general_lowest_star),
    CONSTANT(get_general_highest_star), CONSTANT(pill_count_max), CONSTANT(general_pill_by_quatliy),
    CONSTANT(get_meridian_pill_num_rand), CONSTANT(get_meridian_luck_promote), CONSTANT(get_visit_pub_by_onetime),
    CONSTANT(get_visit_pub_by_tentimes), CONSTANT(get_visit_score_by_onetime), CONSTANT(get_visit_score_by_tentimes),
    FUNCTION(get_unlock_gel_gold), FUNCTION(get_addpos_money), FUNCTION(get_train_money), FUNCTION(refresh_talent),
    FUNCTION(get_talent_number), FUNCTION(general_up_quality), FUNCTION(general_can_promote_after_upgrade),
    FUNCTION(general_promote_next_level), FUNCTION(general_current_max_quality),
    FUNCTION(added_experience_after_eat_pill), FUNCTION(get_compose_pill_money), FUNCTION(get_compose_pill_violent),
    FUNCTION(get_meridian_pill_consume_money), FUNCTION(pub_refresh_general),

    // bursts.hpp
    CONSTANT(BrustTable),
    FUNCTION(AdvanceTrainGetExp), FUNCTION(GetBurstEffect),
    MEMBER(Common, GetBurstOpenPos),

    // payment.hpp
    CONSTANT(gold_conversion_ratio), CONSTANT(YidongTable), CONSTANT(YinlianTable), CONSTANT(vip_level_limit_sendchat),
    FUNCTION(GetPayGold), FUNCTION(GetPayGold_Taiwan), FUNCTION(GetPayGold_Vietnamese), FUNCTION(GetYidongMoney),
    FUNCTION(GetYinlianMoney), FUNCTION(GetMoneyByIosProductId), FUNCTION(GetVipLevelWithMoney),

    // platforms.hpp
    CONSTANT(PFT_UNKNOWN), CONSTANT(PFT_KWEP_TEST), CONSTANT(PFT_KWEP), CONSTANT(PFT_KWEP_INVITE),
    CONSTANT(PFT_APPSTORE), CONSTANT(PFT_TENCENT), CONSTANT(PFT_UC), CONSTANT(PFT_DOWNJOY), CONSTANT(PFT_91_IPHONE),
    CONSTANT(PFT_91_ANDROID), CONSTANT(PFT_360), CONSTANT(PFT_GFAN), CONSTANT(PFT_APPCHINA), CONSTANT(PFT_HIMARKET),
    CONSTANT(PFT_EOEMARKET), CONSTANT(PFT_BAIDU), CONSTANT(PFT_NDUOA), CONSTANT(PFT_189STORE), CONSTANT(PFT_PLAY),
    CONSTANT(PFT_CHINA_MOBILE), CONSTANT(PFT_LENOVO), CONSTANT(PFT_3G_MENHU), CONSTANT(PFT_XIAOMI), CONSTANT(PFT_IFENG),
    CONSTANT(PFT_ZTE), CONSTANT(PFT_4399), CONSTANT(PFT_OPPO_NEARME), CONSTANT(PFT_KINGSOFT), CONSTANT(PFT_HTC),
    CONSTANT(PFT_BAORUAN), CONSTANT(PFT_CROSSMO), CONSTANT(PFT_MOBILE_MARKET), CONSTANT(PFT_WO),
    CONSTANT(PFT_CHINA_MOBILE_SIMPLE), CONSTANT(PFT_PLAY_SIMPLE), CONSTANT(PFT_MOBILE_MARKET_SIMPLE),
    CONSTANT(PFT_WIN_MARKET_PLACE), CONSTANT(PFT_PP_HELP), CONSTANT(PFT_TUI_TONGBU), CONSTANT(PFT_FAST_HELP),
    CONSTANT(PFT_189STORE_SIMPLE), CONSTANT(PFT_OPENXLIVE), CONSTANT(PFT_VELKO), CONSTANT(PFT_COMMON_1001),
    CONSTANT(PFT_COMMON_1002), CONSTANT(PFT_COMMON_1003), CONSTANT(PFT_COMMON_1004), CONSTANT(PFT_COMMON_1005),
    CONSTANT(PFT_COMMON_1006), CONSTANT(PFT_COMMON_1007), CONSTANT(PFT_COMMON_1008), CONSTANT(PFT_COMMON_1009),
    CONSTANT(PFT_COMMON_1010), CONSTANT(PFT_COMMON_1011), CONSTANT(PFT_COMMON_1012), CONSTANT(PFT_COMMON_1013),
    CONSTANT(PFT_COMMON_1014), CONSTANT(PFT_COMMON_1015), CONSTANT(PFT_COMMON_1016), CONSTANT(PFT_COMMON_1017),
    CONSTANT(PFT_COMMON_1018), CONSTANT(PFT_COMMON_1019), CONSTANT(PFT_COMMON_1020), CONSTANT(PFT_COMMON_1021),
    CONSTANT(PFT_COMMON_1022), CONSTANT(PFT_COMMON_1023), CONSTANT(PFT_COMMON_1024), CONSTANT(PFT_COMMON_1025),
    CONSTANT(PFT_COMMON_1026), CONSTANT(PFT_COMMON_1027), CONSTANT(PFT_COMMON_1028), CONSTANT(PFT_TRADITIONAL_ANDROID),
    CONSTANT(PFT_TRADITIONAL_IOS),
    FUNCTION(get_is_exit_binding), FUNCTION(get_paymode), FUNCTION(get_month_paymode),

    // league.hpp
    CONSTANT(quit_league_time_limut), CONSTANT(create_league_coins), CONSTANT(league_seal_max),
    CONSTANT(league_add_housecarl), CONSTANT(league_reward_proffer), CONSTANT(league_leader_logout_time),
    CONSTANT(League_Activity_Mall), CONSTANT(League_Activity_SevenStar), CONSTANT(League_Activity_Feast),
    CONSTANT(League_Activity_Peach), CONSTANT(League_Activity_Boss), CONSTANT(League_Activity_CityWar),
    CONSTANT(League_Activity_Task), CONSTANT(League_Activity_War), CONSTANT(open_party_money),
    CONSTANT(open_party_long), CONSTANT(open_party_reward_proffer), CONSTANT(open_party_reward_tonken),
    CONSTANT(other_join_reward_proffer), CONSTANT(join_party_reward_proffer), CONSTANT(join_party_reward_tonken),
    CONSTANT(common_visit_tree_consume), CONSTANT(common_visit_tree_get_proffer),
    CONSTANT(common_vist_tree_get_culture), CONSTANT(golden_visit_tree_consume),
    CONSTANT(golden_visit_tree_get_proffer), CONSTANT(golden_visit_tree_get_culture), CONSTANT(golden_visit_vip),
    CONSTANT(peach_transfer_proffer), CONSTANT(league_mipeach_leader_time), CONSTANT(declare_battle_time),
    CONSTANT(get_declare_battle_atk_order_15), CONSTANT(get_declare_battle_atk_order_5),
    CONSTANT(get_league_mission_finsh_atk_order), CONSTANT(get_leg_attack_defence_reduce),
    CONSTANT(league_boss_init_level), CONSTANT(league_boss_open_wday), CONSTANT(league_boss_open_time),
    CONSTANT(league_battle_enter_time), CONSTANT(league_battle_open_wday), CONSTANT(league_battle_open_start),
    CONSTANT(league_battle_open_time), CONSTANT(league_battle_min), CONSTANT(league_battle_max),
    CONSTANT(league_battle_members), CONSTANT(league_member_able_enter_time), CONSTANT(league_battle_inspire_value),
    CONSTANT(league_battle_inspire_max), CONSTANT(league_battle_inspire_consume), CONSTANT(league_reward_number),
    CONSTANT(league_continuous_win), CONSTANT(league_battle_sore_entry), CONSTANT(league_battle_sore_win),
    CONSTANT(league_battle_sore_fail), CONSTANT(league_battle_sore_first), CONSTANT(league_battle_sore_second),
    CONSTANT(league_battle_single_win_value), CONSTANT(league_battle_jade),
    FUNCTION(league_reward_coins), FUNCTION(GetLeagueTechCnt_byLeagueLevel), FUNCTION(get_is_has_peach),
    FUNCTION(declare_battle_transfer), FUNCTION(declare_battle_get_peach), FUNCTION(get_area_sign_by_peach),
    FUNCTION(league_battle_reward_coins), FUNCTION(league_battle_reward_proffer), FUNCTION(league_battle_reward_jade),

    // instances.hpp
    CONSTANT(instance2_fast_complete_vip), CONSTANT(Battle_Lost_Result_Cuescale), CONSTANT(Battle_Lost_Result_NoPay_Lv),
    CONSTANT(Battle_Lost_Result_Pay_Low_Lv), CONSTANT(Battle_Lost_Result_Leave_Lv),
    CONSTANT(Battle_Lost_GenCulture_Open), CONSTANT(Battle_Lost_Result_EquipNotenough),
    CONSTANT(Battle_Lost_Result_EquipLimitNotenough), CONSTANT(Battle_Lost_Result_SkillLimitNotenough),
    CONSTANT(Battle_Lost_Result_EquipStrengthen_ratio), CONSTANT(Battle_Lose_No_Jade_Lv),
    FUNCTION(instance2_quality), FUNCTION(instance2_addition_quality_percent), FUNCTION(instance2_addition_quality),
    FUNCTION(instance2_fast_complete), FUNCTION(instance_addition_general_exp_first_kill),
    FUNCTION(instance_addition_monarch_exp_first_kill), FUNCTION(instance2_addition_general_exp_first_kill),
    FUNCTION(instance2_addition_monarch_exp_first_kill), FUNCTION(get_victory_probability),

    // features.hpp
    CONSTANT(world_boss_init_level), CONSTANT(boss_open_time), CONSTANT(boss_up_level_time),
    CONSTANT(boss_hurt_rank_cnt), CONSTANT(boss_hurt_log_cnt), CONSTANT(inspire_consume_by_copper),
    CONSTANT(inspire_consume_by_golden), CONSTANT(inspire_success), CONSTANT(inspire_add_value),
    CONSTANT(tribe_boss_init_level), CONSTANT(get_tribe_attack_defence_reduce), CONSTANT(btl_Siege_token_price),
    CONSTANT(btl_city_open_wday), CONSTANT(btl_city_open_start), CONSTANT(btl_city_continued_time),
    CONSTANT(btl_city_end_time), CONSTANT(btl_city_entry_time), CONSTANT(btl_city_test_entry_time),
    CONSTANT(btl_city_sml_stage_time), CONSTANT(btl_city_big_stage_time), CONSTANT(btl_city_food_win_add_value),
    CONSTANT(get_btl_city_buff_time), CONSTANT(get_btl_city_specail_time), CONSTANT(get_btl_city_reward_radix_max),
    CONSTANT(get_build_btl_city_defence_gold), CONSTANT(get_repair_btl_city_add_defence),
    CONSTANT(get_btl_city_atk_order), CONSTANT(ladder_lookat_once), CONSTANT(ladder_swarm_hint),
    CONSTANT(ladder_number), CONSTANT(get_score_token_mall_fresh_num), CONSTANT(get_score_token_mall_fresh_gold),
    CONSTANT(get_chips_mystical_mall_fresh_num), CONSTANT(get_chips_mystical_mall_fresh_gold),
    CONSTANT(prop_pk_attack_effect), CONSTANT(prop_pk_defence_effect), CONSTANT(prop_pk_crit_effect),
    CONSTANT(prop_pk_duck_effect), CONSTANT(prop_pk_extend_effect), CONSTANT(prop_pk_strength_extend_effect),
    CONSTANT(prop_pk_reduce_damage),
    FUNCTION(get_boss_hurt_coins), FUNCTION(get_boss_level_up), FUNCTION(get_btl_city_item_count),
    FUNCTION(get_btl_city_dbuff_by_durability), FUNCTION(get_ladder_consume_money), FUNCTION(get_level_remainder),
    FUNCTION(get_ladder_reward_money), FUNCTION(get_ladder_reward_prestige), FUNCTION(black_market_total_point),
    FUNCTION(black_market_point_classify), FUNCTION(black_market_copper_classify), FUNCTION(black_market_open_limit),
    FUNCTION(blackmall_level_range), FUNCTION(country_top_bar), FUNCTION(nation_challenge_score),

    // screens.hpp
    FUNCTION(get_train_mask_value), FUNCTION(getModuleEntryIndex), FUNCTION(role_level_zone),
};

// The list behind the "GeneralRelated" row of `all`. Its length comes from the initialiser, so a
// name can be added or dropped with no count to keep in step. A dropped name still compiles here,
// but the host then no longer finds it in this module. Spellings stay as declared, such as
// `getbaseMagicForce` with its small b and `getRealDogeRate`, because the macros take the C++
// identifier itself. Being `constexpr`, the list is complete before any code runs, so it does not
// depend on the order in which globals are initialised.
constexpr Name generalRelatedNames[] = {
    CONSTANT(qualityQuot), CONSTANT(hitQuot), CONSTANT(dodgeQuot), CONSTANT(violentQuot), CONSTANT(counterattackQuot),
    CONSTANT(baseType), CONSTANT(upAddins),
    FUNCTION(getBaseNormalForce), FUNCTION(getBaseNormalDefence), FUNCTION(getbaseMagicForce),
    FUNCTION(getBaseMagicDefence), FUNCTION(getBaseMaxHp), FUNCTION(getBaseHitRate), FUNCTION(getBaseDodgeRate),
    FUNCTION(getBaseViolentRate), FUNCTION(getBaseCounterAttackRate), FUNCTION(getRealHitRate),
    FUNCTION(getRealDogeRate), FUNCTION(getRealViolentRate), FUNCTION(getRealCounterAttackRate),
    FUNCTION(get_equip_addins), FUNCTION(getUpstarRate), FUNCTION(get_hurt_value), FUNCTION(battle_quality),
};

// A single entry still sits in an array, because a row of `all` pairs a module name with a list. A
// second function only needs another entry between the braces: the length goes from 1 to 2 by
// itself, and the "QV_Area" row stays as it is. `get_position_string` stands in no other list
// here, so removing this entry, or the row, takes the function out of the catalogue altogether.
constexpr Name areaNames[] = {FUNCTION(get_position_string)};

// `getRate` is a general name, and only the "QV_Instance_RewardRate" row ties it to its module.
// The macro receives the bare identifier and no module name, so two modules cannot list different
// functions of this name through `FUNCTION` without a clash in the shared C++ scope. Where two
// modules need their own version of one name, the entry uses `MEMBER` with the module as its first
// argument, as `GetBurstOpenPos` does in the lists for "Common" and "QV_Skill".
constexpr Name rewardRateNames[] = {FUNCTION(getRate)};

// `BrustTable`, `AdvanceTrainGetExp` and `GetBurstEffect` stand in `commonNames` too. Both lists
// name the same C++ entity, so a change to one of these definitions reaches both modules, while
// removing an entry here leaves the one in "Common" in place. `GetBurstOpenPos` is different: here
// it is taken from `QV_Skill` and there from `Common`, so the two modules can answer differently
// under one name. Swapping the first argument of `MEMBER` would hand this module the other
// version. The first three functions are listed for this module alone.
constexpr Name skillNames[] = {
    FUNCTION(FunSkillHurt), FUNCTION(FunSkillMaxExp), FUNCTION(FunAdvanceSkillGold),
    CONSTANT(BrustTable), FUNCTION(AdvanceTrainGetExp), FUNCTION(GetBurstEffect),
    MEMBER(QV_Skill, GetBurstOpenPos),
};

// The quality grades are repeated from `commonNames`, because each module offers only what its own
// list holds. This list goes one grade further: "Common" ends at `QUALITY_SS`, which is 8, and
// `QUALITY_SSS`, which is 9, is found here alone. The `MOD_LEVEL_` names run from D to S and have
// no entry for the two highest grades. Seven of the `get_gel_` functions have a `get_mod_` partner
// with the same ending, such as `get_gel_star` and `get_mod_star`; `get_gel_burst_level` has none,
// nor do `get_mod_needquality`, `get_mod_equip_level` and `get_mod_offical`, so the two sets
// cannot be paired by position.
constexpr Name battleResultNames[] = {
    CONSTANT(QUALITY_D), CONSTANT(QUALITY_C), CONSTANT(QUALITY_B), CONSTANT(QUALITY_A), CONSTANT(QUALITY_S),
    CONSTANT(QUALITY_SS), CONSTANT(QUALITY_SSS),
    CONSTANT(LEVEL_FACTOR), CONSTANT(EQUIP_FACTOR), CONSTANT(OTHER_FACTOR), CONSTANT(SKILL_FACTOR),
    CONSTANT(TALENT_FACTOR), CONSTANT(MOD_LEVEL_D), CONSTANT(MOD_LEVEL_C), CONSTANT(MOD_LEVEL_B), CONSTANT(MOD_LEVEL_A),
    CONSTANT(MOD_LEVEL_S),
    FUNCTION(get_gel_quality), FUNCTION(get_gel_star), FUNCTION(get_gel_equip_quality), FUNCTION(get_gel_equip_grade),
    FUNCTION(get_gel_tech), FUNCTION(get_gel_burst_level), FUNCTION(get_gel_compose), FUNCTION(get_burst_level),
    FUNCTION(get_gel_skill_quality), FUNCTION(get_skill_level), FUNCTION(get_talent_intensity),
    FUNCTION(general_battle_min_level), FUNCTION(get_mod_quality), FUNCTION(get_mod_needquality),
    FUNCTION(get_mod_star), FUNCTION(get_mod_equip_level), FUNCTION(get_mod_equip_quality),
    FUNCTION(get_mod_equip_grade), FUNCTION(get_mod_tech), FUNCTION(get_mod_offical), FUNCTION(get_mod_compose),
    FUNCTION(get_mod_skill_quality),
};

// Here `CONSTANT` exports whole tables rather than single numbers. The tables have different C++
// types, since the row count is part of the type (9, 5, 1 and 28 rows), yet they fit one list
// because every entry is a `Name`. A sound added to one of these tables needs no change here, but
// a fifth table needs an entry of its own. `soundFile` is not listed, so this module offers the
// tables and not the lookup.
constexpr Name musicNames[] = {
    CONSTANT(music_list), CONSTANT(effect_common), CONSTANT(effect_once), CONSTANT(effect_battle),
};

// Both arrays have zero elements, but they are listed all the same: the module then has both
// names, each with an empty list, instead of lacking them. A loop over either one runs zero times.
// To preload something, give the array in `preload.hpp` a size and its entries; this list and the
// "preload" row of `all` can stay as they are, because they refer to the arrays by name.
constexpr Name preloadNames[] = {CONSTANT(PreLoad_Image_data), CONSTANT(PreLoad_Lua_data)};
// clang-format on

constexpr Module<Runtime> all[] = {
    {"Common", commonNames},  {"GeneralRelated", generalRelatedNames},
    {"QV_Area", areaNames},   {"QV_Instance_RewardRate", rewardRateNames},
    {"QV_Skill", skillNames}, {"Qv_BattleResult", battleResultNames},
    {"music", musicNames},    {"preload", preloadNames},
};

}  // namespace

// The span looks at `all` and copies nothing. `all` has static storage, so the span and its rows
// stay valid until the program ends, and callers may keep them. The length follows the array: a
// ninth row makes the span nine long. Row order is load order, so moving a row changes the
// start-up sequence. A name list without a row is not reachable from here. Every list has the
// element type `Name`, so the compiler does not notice if "QV_Area" is paired with another
// module's list; check both halves of a row when editing it.
std::span<const Module<Runtime>> modules() { return all; }

}  // namespace warscript::rules
