#pragma once

// What the game host asks in order to draw: the tutorial mask, the module-jump list and the level zones.

#include "warscript/rules/arithmetic.hpp"

namespace warscript::rules {

/// The look of the tutorial mask, one value per flag from 0; 0 for any other flag.
constexpr double get_train_mask_value(double flag) {
  constexpr double r = 0;
  constexpr double g = 0;
  constexpr double b = 0;
  constexpr double a = 60;
  constexpr double TriLength = 5;
  constexpr double cornerLength = -20;
  return exactly(flag, {{0, r}, {1, g}, {2, b}, {3, a}, {4, TriLength}, {5, cornerLength}}).value_or(0);
}

/// A module's item in "ListBoxModules". 0 stands both for the first item and for a module that has none.
/// The tutorial's constants that begin `NEW_E` hold the same indexes.
constexpr double getModuleEntryIndex(double module) {
  return exactly(module, {{1, 5}, {2, 6}, {3, 8}, {6, 4}, {8, 1}, {9, 3}, {10, 7}, {12, 2}, {13, 9}}).value_or(0);
}

/// The level zone of a zone id, which is its group times 100 plus its zone number.
inline double role_level_zone(double zone_id) {
  return exactly(modulo(zone_id, 100), {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}, {7, 4}}).value_or(5);
}

}  // namespace warscript::rules
