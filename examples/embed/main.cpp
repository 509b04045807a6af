// The smallest real game host: it calls a rule, runs a tutorial and receives a map's events.

#include <cstdlib>
#include <iostream>
#include <string>

#include "client.hpp"
#include "warscript/layer.hpp"
#include "warscript/rules/Common.hpp"

namespace {

warscript::Value must(const warscript::Result& result) {
  if (!result) {
    std::cerr << result.error().message << '\n';
    std::exit(EXIT_FAILURE);
  }
  return result.value();
}

}  // namespace

int main() {
  Client client;
  warscript::Layer layer(client, &client, &client);

  // A rule, by name and directly.
  for (const auto path : warscript::ruleModules) must(layer.load(path));
  std::cout << "648 buys " << must(layer.call("GetPayGold", {648})).number().value_or(0) << " gold.\n";
  std::cout << "That is VIP level " << warscript::rules::GetVipLevelWithMoney(648) << ".\n\n";

  // The tutorial's start-up, and one run.
  for (const auto path : warscript::machineModules) must(layer.load(path));
  must(layer.call("initLoadlua_C"));
  for (const auto& file : client.tutorialFiles) must(layer.load(std::string(warscript::tutorialFolder) + file));
  must(layer.call("initArrowAni_C", {1}));

  must(layer.call("start"));
  must(layer.call("resetLine"));
  while (must(layer.call("isFinish")) == false) {
    must(layer.call("train_passive_35"));
    must(layer.call("addLine"));
  }

  // A battle map.
  must(layer.load("instance2/0"));
  must(layer.set("MONARCH_NAME", "Han Yi"));
  must(layer.call("script"));
  std::cout << "\nMap 0 has " << client.events.size() << " story events. Its companion says:\n";
  for (const warscript::Event& event : client.events) {
    const auto* line = std::get_if<warscript::EventDialog>(&event.evt);
    if (line && line->role == warscript::ROLE_SIMING) std::cout << line->text << '\n';
  }
}
