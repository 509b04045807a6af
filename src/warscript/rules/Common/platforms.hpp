/*
 * Numbers the distribution channels and derives three switches from a channel's number alone. Each
 * switch is a pure function that returns 1 or 0 as a double, so there is no state to set up and no
 * order of calls to keep. The binding switch combines a list of named channels with one numeric
 * range, the first pay mode singles out one channel, and the monthly one is the same for all. A
 * number that no rule mentions, PFT_UNKNOWN included, gets 0 from each of them.
 */
#pragma once

// Platform types: the distribution channel of a build, and the switches that depend on it.

#include "warscript/rules/arithmetic.hpp"

namespace warscript::rules {

// Whole numbers of this size are exact in a double, so comparing a platform type with == is
// reliable here.
inline constexpr double PFT_UNKNOWN = 0;
inline constexpr double PFT_KWEP_TEST = 1;  // 1 to 3: the test, public and invitation builds of the game's own channel
inline constexpr double PFT_KWEP = 2;
inline constexpr double PFT_KWEP_INVITE = 3;
inline constexpr double PFT_APPSTORE = 4;
inline constexpr double PFT_TENCENT = 5;
inline constexpr double PFT_UC = 6;
inline constexpr double PFT_DOWNJOY = 7;
inline constexpr double PFT_91_IPHONE = 8;
inline constexpr double PFT_91_ANDROID = 9;
inline constexpr double PFT_360 = 10;
inline constexpr double PFT_GFAN = 11;
inline constexpr double PFT_APPCHINA = 12;
inline constexpr double PFT_HIMARKET = 13;
inline constexpr double PFT_EOEMARKET = 14;
inline constexpr double PFT_BAIDU = 15;
inline constexpr double PFT_NDUOA = 16;
inline constexpr double PFT_189STORE = 17;
inline constexpr double PFT_PLAY = 18;
inline constexpr double PFT_CHINA_MOBILE = 19;
inline constexpr double PFT_LENOVO = 20;
inline constexpr double PFT_3G_MENHU = 21;
inline constexpr double PFT_XIAOMI = 22;
inline constexpr double PFT_IFENG = 23;
inline constexpr double PFT_ZTE = 24;
inline constexpr double PFT_4399 = 25;
inline constexpr double PFT_OPPO_NEARME = 26;
inline constexpr double PFT_KINGSOFT = 27;
inline constexpr double PFT_HTC = 28;
inline constexpr double PFT_BAORUAN = 29;
inline constexpr double PFT_CROSSMO = 30;
inline constexpr double PFT_MOBILE_MARKET = 31;
inline constexpr double PFT_WO = 32;
inline constexpr double PFT_CHINA_MOBILE_SIMPLE = 33;
inline constexpr double PFT_PLAY_SIMPLE = 34;
inline constexpr double PFT_MOBILE_MARKET_SIMPLE = 35;
inline constexpr double PFT_WIN_MARKET_PLACE = 36;
inline constexpr double PFT_PP_HELP = 37;
inline constexpr double PFT_TUI_TONGBU = 38;
inline constexpr double PFT_FAST_HELP = 39;
inline constexpr double PFT_189STORE_SIMPLE = 40;
inline constexpr double PFT_OPENXLIVE = 41;
inline constexpr double PFT_VELKO = 42;

// `get_is_exit_binding` tests this block by its two ends, so a channel numbered 1029 would get 0
// until the upper bound there moves too.
inline constexpr double PFT_COMMON_1001 = 1001;
inline constexpr double PFT_COMMON_1002 = 1002;
inline constexpr double PFT_COMMON_1003 = 1003;
inline constexpr double PFT_COMMON_1004 = 1004;
inline constexpr double PFT_COMMON_1005 = 1005;
inline constexpr double PFT_COMMON_1006 = 1006;
inline constexpr double PFT_COMMON_1007 = 1007;
inline constexpr double PFT_COMMON_1008 = 1008;
inline constexpr double PFT_COMMON_1009 = 1009;
inline constexpr double PFT_COMMON_1010 = 1010;
inline constexpr double PFT_COMMON_1011 = 1011;
inline constexpr double PFT_COMMON_1012 = 1012;
inline constexpr double PFT_COMMON_1013 = 1013;
inline constexpr double PFT_COMMON_1014 = 1014;
inline constexpr double PFT_COMMON_1015 = 1015;
inline constexpr double PFT_COMMON_1016 = 1016;
inline constexpr double PFT_COMMON_1017 = 1017;
inline constexpr double PFT_COMMON_1018 = 1018;
inline constexpr double PFT_COMMON_1019 = 1019;
inline constexpr double PFT_COMMON_1020 = 1020;
inline constexpr double PFT_COMMON_1021 = 1021;
inline constexpr double PFT_COMMON_1022 = 1022;
inline constexpr double PFT_COMMON_1023 = 1023;
inline constexpr double PFT_COMMON_1024 = 1024;
inline constexpr double PFT_COMMON_1025 = 1025;
inline constexpr double PFT_COMMON_1026 = 1026;
inline constexpr double PFT_COMMON_1027 = 1027;
inline constexpr double PFT_COMMON_1028 = 1028;

// Both lie outside the 1001 to 1028 block and are not in the binding list, so their binding switch
// is 0.
inline constexpr double PFT_TRADITIONAL_ANDROID = 8861;
inline constexpr double PFT_TRADITIONAL_IOS = 8862;

/// The binding switch of a platform type, 1 or 0.
constexpr double get_is_exit_binding(double platId) {
  // Order has no effect here, but absence does: a channel below 1001 that is left out, such as
  // PFT_UC, gets 0.
  const std::initializer_list<double> named{
      PFT_KWEP_TEST,
      PFT_KWEP,
      PFT_KWEP_INVITE,
      PFT_APPSTORE,
      PFT_NDUOA,
      PFT_189STORE,
      PFT_PLAY,
      PFT_CHINA_MOBILE,
      PFT_BAORUAN,
      PFT_MOBILE_MARKET,
      PFT_CHINA_MOBILE_SIMPLE,
      PFT_PLAY_SIMPLE,
      PFT_MOBILE_MARKET_SIMPLE,
      PFT_WIN_MARKET_PLACE,
      PFT_189STORE_SIMPLE,
      PFT_OPENXLIVE,
      PFT_VELKO,
      PFT_FAST_HELP,
  };
  // The conditional binds more loosely than ||, so both tests together choose the result: 35
  // passes by the list, 1010 by the range, while 10 and 8861 fail both and give 0.
  return isOneOf(platId, named) || (platId >= PFT_COMMON_1001 && platId <= PFT_COMMON_1028) ? 1 : 0;
}

// Only 35 gives 1; the similarly named PFT_MOBILE_MARKET, 31, gives 0.
constexpr double get_paymode(double platId) { return platId == PFT_MOBILE_MARKET_SIMPLE ? 1 : 0; }
// The argument is ignored, so the answer is 0 whatever the platform.
constexpr double get_month_paymode(double /*platId*/) { return 0; }

}  // namespace warscript::rules
