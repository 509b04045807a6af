/*
 * Turns the actions that a battlefield plays into lines of a transcript. Round headings and runs
 * of like cells are held back until something else has to be written, and `next` is the gate that
 * puts them out in the right order.
 */
#include "standin/battle_map/screenplay.hpp"

#include <utility>

#include "standin/battle_map/overloaded.hpp"
#include "standin/battle_map/shown_names.hpp"
#include "standin/console/notation.hpp"

namespace warscript::standin {

std::string cellText(Cell cell) { return '(' + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ')'; }

Screenplay::Screenplay(Battlefield& battlefield, Transcript& transcript)
    : battlefield_(battlefield), transcript_(transcript) {
  // The callback holds `this`, which is why the class cannot be copied and why the destructor has
  // to clear it.
  battlefield_.audience = [this](const Action& action) { show(action); };
}

Screenplay::~Screenplay() { battlefield_.audience = nullptr; }

// Only stored. If the round shows nothing, the next heading overwrites it.
void Screenplay::beginRound(int round, Cell army) {
  heading_ = "Round " + std::to_string(round) + ", at " + cellText(army);
}

void Screenplay::show(const Action& action) {
  const Overloaded write{
      [&](const EventText& a) { say("", a.text); },
      [&](const EventMessage& a) { say("Notice", a.text); },
      [&](const EventDialog& a) { say(shownName(a.role), a.text); },
      [&](const EventTrainDialog& a) { say("You", a.text); },
      [&](const EventDialogAnimation& a) { say(a.anchor.empty() ? "You" : "You, pointing at " + a.anchor, a.text); },
      [&](const EventLightGrid& a) { gather("Light falls on ", a.cell); },
      [&](const EventOpenBlock& a) { gather("The way opens at ", a.cell); },
      [&](const EventCloseBlock& a) { gather("The way closes at ", a.cell); },
      [&](const EventFocus& a) { direction("The view turns to " + cellText(a.cell) + '.'); },
      [](const EventDeliver& /*toldOnLanding*/) {},
      [&](const EventGetBuff& a) { direction(shownName(a.buff) + " takes effect."); },
      [&](const EventRemoveBuff& a) { direction(shownName(a.buff) + " ends."); },
  };
  std::visit(write, action);
}

void Screenplay::say(std::string_view speaker, std::string_view text) {
  // `fightBattle` compares this count before and after a call to see whether a line came with it.
  ++textsShown_;
  if (speaker.empty()) {
    next().narration(text);
  } else {
    next().speech(std::string(speaker) + ':', text);
  }
}

void Screenplay::gather(std::string_view what, Cell cell) {
  // The first cell of a run goes through `next`, so the heading precedes it; later cells only join
  // the list.
  if (gatheredCells_.empty() || what != gatheredWhat_) next();
  // Only a view is kept, so the text must outlive the run. The callers pass literals.
  gatheredWhat_ = what;
  gatheredCells_.push_back(cellText(cell));
}

void Screenplay::flush() {
  if (gatheredCells_.empty()) return;
  // Written directly: `next` calls `flush`, so going through it here would recurse without end.
  transcript_.direction(std::string(gatheredWhat_) + commaList(gatheredCells_) + '.');
  gatheredCells_.clear();
}

Transcript& Screenplay::next() {
  // Held cells may belong to the round before, so they go out ahead of the new heading.
  flush();
  if (!heading_.empty()) transcript_.scene(std::exchange(heading_, {}));
  return transcript_;
}

}  // namespace warscript::standin
