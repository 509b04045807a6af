#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "warscript/host/battle_map_host.hpp"
#include "warscript/host/module.hpp"
#include "warscript/host/result.hpp"
#include "warscript/host/runtime.hpp"
#include "warscript/host/tutorial_host.hpp"

namespace warscript {

/// What a game host loads first, in this order. `QV_Skill` comes after `Common`, so its `GetBurstOpenPos` holds.
inline constexpr std::array<std::string_view, 8> ruleModules{
    "Common", "GeneralRelated", "QV_Area", "QV_Instance_RewardRate", "QV_Skill", "Qv_BattleResult", "music", "preload"};

/// What it loads before it calls `initLoadlua_C`.
inline constexpr std::array<std::string_view, 4> machineModules{"train/TrainCofig", "train/TrainScript",
                                                                "train/TrainSystem", "train/train_passive_pub"};

/// Where the modules lie that `addLuaFile` names.
inline constexpr std::string_view tutorialFolder = "train/";

/// One script environment: the game host loads modules into it by path, and reads, writes and calls by name.
///
/// A request that is refused changes nothing, and none throws. Two layers share nothing; one layer belongs to one
/// thread. The bindings that are handed in must outlive it, and may call back into it.
class Layer {
 public:
  /// The rules need only the runtime. Tutorial modules need a tutorial host, maps and the cutscene a battle-map host.
  explicit Layer(Runtime& runtime, TutorialHost* tutorialHost = nullptr, BattleMapHost* battleMapHost = nullptr);
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;
  ~Layer();

  /// Defines a module's names, in place of any that are spelled the same, and makes its state anew.
  Result load(std::string_view path) noexcept;
  /// Reads a constant or a variable.
  Result get(std::string_view name) const noexcept;
  /// Writes a variable.
  Result set(std::string_view name, const Value& value) noexcept;
  /// Calls a function. Surplus arguments are ignored.
  Result call(std::string_view name, std::span<const Value> arguments = {}) noexcept;
  Result call(std::string_view name, std::initializer_list<Value> arguments) noexcept {
    return call(name, std::span(arguments));
  }

  /// Every name in force, in alphabetical order.
  std::vector<Global> globals() const;
  /// Every path that loads.
  static std::vector<std::string_view> modulePaths();

 private:
  struct Environment;
  std::unique_ptr<Environment> environment_;
};

}  // namespace warscript
