/*
 * Implements a script environment that loads modules by path into one registry and then reads,
 * writes and calls their names through it. A load tries the rule modules, then the tutorial ones,
 * then the battle maps, the cutscene and `instance2script`, and hands the registry the context
 * that the module's kind needs. A missing context or an unknown path comes back as a refusal
 * before the registry is touched. Load, get, set and call all pass through one wrapper that turns
 * exceptions into results.
 */
#include "warscript/layer.hpp"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "warscript/cg/cg.hpp"
#include "warscript/host/instance2script.hpp"
#include "warscript/host/registry.hpp"
#include "warscript/instance2/catalogue.hpp"
#include "warscript/rules/catalogue.hpp"
#include "warscript/train/catalogue.hpp"

namespace warscript {
namespace {

// The match is exact. The pointer refers into the span's own storage, and is null if no path
// matches.
template <class Context>
const Module<Context>* find(std::span<const Module<Context>> modules, std::string_view path) {
  const auto found = std::find_if(modules.begin(), modules.end(), [&](const auto& one) { return one.path == path; });
  return found == modules.end() ? nullptr : &*found;
}

std::string_view withoutExtension(std::string_view path) {
  if (path.ends_with(moduleExtension)) path.remove_suffix(moduleExtension.size());
  return path;
}

/// The layer itself throws nothing, but a binding may, and memory can run out.
template <class Request>
Result caught([[maybe_unused]] std::string_view subject, Request request) noexcept {
#ifdef __cpp_exceptions
  try {
    return request();
  } catch (const std::exception& exception) {
    return refuse(Fault::exception, subject, exception.what());
  } catch (...) {
    return refuse(Fault::exception, subject, "a binding threw");
  }
#else
  return request();
#endif
}

}  // namespace

struct Layer::Environment {
  Runtime& runtime;
  // Each is there if the game host handed in the bindings that it needs.
  std::optional<train::Machine> machine{};
  std::optional<Story> story{};
  std::optional<cg::Cutscene> cutscene{};

  // Declared after the contexts that modules are loaded with, so it is destroyed before them.
  Registry registry{};
  bool hasInstance2script = false;

  Result load(std::string_view path) {
    if (const auto* module = find(rules::modules(), path)) {
      registry.load(*module, runtime);
      return {};
    }
    if (const auto* module = find(train::modules(), path)) {
      if (!machine) return refuse(Fault::missingHost, path, "this module needs a tutorial host");
      registry.load(*module, *machine);
      return {};
    }
    if (const auto* module = find(instance2::modules(), path)) return loadForBattleMap(*module, story);
    if (path == cg::cutsceneModule.path) return loadForBattleMap(cg::cutsceneModule, cutscene);
    if (path == instance2script.path) return loadForBattleMap(instance2script, story);
    return refuse(Fault::unknownModule, path, "no module has this path");
  }

  /// `instance2script` comes first, but only once, so that `MONARCH_NAME` lasts from map to map.
  template <class Context>
  Result loadForBattleMap(const Module<Context>& module, std::optional<Context>& context) {
    if (!context) return refuse(Fault::missingHost, module.path, "this module needs a battle-map host");
    // Checking `context` is enough to dereference `story`, because the constructor fills the story
    // and the cutscene together or not at all.
    if (!hasInstance2script) registry.load(instance2script, *story);
    // Set only after the load returns: if that throws, the next map tries again.
    hasInstance2script = true;
    registry.load(module, *context);
    return {};
  }
};

Layer::Layer(Runtime& runtime, TutorialHost* tutorialHost, BattleMapHost* battleMapHost)
    : environment_(new Environment{runtime}) {
  if (tutorialHost) environment_->machine.emplace(runtime, *tutorialHost);
  // The inner `emplace` runs first and returns the stored story, so the cutscene is built on the
  // same `Story` that the maps use.
  if (battleMapHost) environment_->cutscene.emplace(environment_->story.emplace(*battleMapHost));
}

// Defined here because `unique_ptr` needs the complete `Environment` to delete it.
Layer::~Layer() = default;

Result Layer::load(std::string_view path) noexcept {
  // An exception is reported under the path as given, an unknown module under the path without its
  // extension.
  return caught(path, [&] { return environment_->load(withoutExtension(path)); });
}

Result Layer::get(std::string_view name) const noexcept {
  return caught(name, [&] { return environment_->registry.get(name); });
}

Result Layer::set(std::string_view name, const Value& value) noexcept {
  return caught(name, [&] { return environment_->registry.set(name, value); });
}

Result Layer::call(std::string_view name, std::span<const Value> arguments) noexcept {
  return caught(name, [&] { return environment_->registry.call(name, arguments); });
}

std::vector<Global> Layer::globals() const { return environment_->registry.globals(); }

// Needs no layer, so the list is the same whichever hosts were handed in; `load` may still answer
// `missingHost` for a path in it.
std::vector<std::string_view> Layer::modulePaths() {
  std::vector<std::string_view> paths;
  for (const auto& module : rules::modules()) paths.push_back(module.path);
  for (const auto& module : train::modules()) paths.push_back(module.path);
  paths.push_back(instance2script.path);
  paths.push_back(cg::cutsceneModule.path);
  for (const auto& module : instance2::modules()) paths.push_back(module.path);
  return paths;
}

}  // namespace warscript
