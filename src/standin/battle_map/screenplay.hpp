#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/battle_map/battlefield.hpp"
#include "standin/transcript.hpp"

namespace warscript::standin {

/// "(10, 7)".
std::string cellText(Cell cell);

/// For as long as it lives, writes down what plays on a battlefield. A round in which nothing does is left out.
class Screenplay {
 public:
  Screenplay(Battlefield& battlefield, Transcript& transcript);
  Screenplay(const Screenplay&) = delete;
  Screenplay& operator=(const Screenplay&) = delete;
  ~Screenplay();

  void beginRound(int round, Cell army);
  void endRound() { flush(); }
  void direction(std::string_view text) { next().direction(text); }

  /// How many lines and narrations have been shown.
  int textsShown() const { return textsShown_; }

 private:
  void show(const Action& action);
  void say(std::string_view speaker, std::string_view text);
  /// Like actions on several cells in a row become one direction.
  void gather(std::string_view what, Cell cell);
  void flush();
  /// The transcript, once the round's heading and any gathered cells are in it.
  Transcript& next();

  Battlefield& battlefield_;
  Transcript& transcript_;
  std::string heading_;
  std::string_view gatheredWhat_;
  std::vector<std::string> gatheredCells_;
  int textsShown_ = 0;
};

}  // namespace warscript::standin
