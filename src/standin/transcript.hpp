#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace warscript::standin {

/// What the output can do. The default is a pipe.
struct Display {
  bool colour = false;
  int columns = 0;  ///< Longer texts are wrapped; with 0, each stands whole on one line.
};

/// Writes a run for a person to read. Fill tags become colours, or are dropped.
class Transcript {
 public:
  explicit Transcript(std::ostream& out, Display display = {}) : out_(out), display_(display) {}

  void title(std::string_view text);
  void scene(std::string_view text);
  void narration(std::string_view text);
  /// `label` ends in its colon.
  void speech(std::string_view label, std::string_view text);
  /// What happens on the screen, as opposed to what is said.
  void direction(std::string_view text);

 private:
  void paragraphBreak();
  void write(int indent, std::string_view styled);
  std::string styled(std::string_view style, std::string_view text) const;
  std::string filled(std::string_view text) const;

  std::ostream& out_;
  Display display_;
  bool isEmpty_ = true;
};

}  // namespace warscript::standin
