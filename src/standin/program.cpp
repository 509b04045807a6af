/*
 * Turns the command line into one action and an exit status. runProgram() checks the arguments,
 * then plays the road if there are none, prints the help, or leaves the rest to perform(), which
 * picks the command by name and runs it on a fresh Game. Errors travel up as exceptions and become
 * a message on the error stream and a status.
 */
#include "standin/program.hpp"

#include <ostream>
#include <string>

#include "standin/battle_map/cutscene.hpp"
#include "standin/battle_map/tour.hpp"
#include "standin/console/console.hpp"
#include "standin/console/notation.hpp"
#include "standin/failure.hpp"
#include "standin/game.hpp"
#include "standin/road.hpp"
#include "standin/tutorial/run.hpp"

namespace warscript::standin {
namespace {

// Written out by hand, so a change to the commands in perform() or to the console's table has to
// be repeated here.
constexpr std::string_view help = R"(warscript: the game's rules, tutorials and story, run by a stand-in game host.

Usage:
  warscript                  play a new player's road, from start-up to the first map
  warscript list             name the tutorials and the maps
  warscript tutorial NAME    play a tutorial with an automatic player: train_0, train_passive_5
  warscript cutscene         play the opening cutscene
  warscript map NAME         tour a battle map: 0 to 25, or train
  warscript call NAME ARG…   call a rule or a tutorial function: call GetPayGold 648
  warscript get NAME         read a constant or a variable: get music_list
  warscript console          be the game host by hand, one command per line of input
  warscript --help           show this text

An ARG is none, true, false, a number, the name of a global, or a text in double quotes,
which the shell must be made to keep: '"com.example.first.gold00648"'.

The console starts with no module loaded. Each command prints the calls that the layer makes
into the host, then "= VALUE" or "! message".
  load PATH                  load a module: Common, train/Train, instance2/7, cg/cg
  get NAME                   read a global
  set NAME VALUE             write a variable
  call NAME ARG…             call a function
  touch dialog|zone|skip     touch the dialog box, the zone or the skip button
  menu open|closed           set what the function menu reports
  round N X Y begin|end      play the story events due in round N, with the army on (X, Y)
  defeat X Y                 defeat the elite on a cell
  block X Y open|closed      set a block's state
  win                        win the map

On a terminal, fill tags are shown as colours unless NO_COLOR is set.
Exit status: 0; 1 for a failure; 2 for wrong usage.
)";

using Words = std::span<const std::string_view>;

// Because this is a Failure too, its handler in runProgram() must stand before the one for
// Failure, which would otherwise catch it and answer 1 instead of 2.
struct WrongUsage : Failure {
  using Failure::Failure;
};

void list(std::ostream& out) {
  out << "Tutorials (warscript tutorial NAME):\n";
  for (const std::string& name : tutorialNames()) out << "  " << name << '\n';
  out << "\nMaps (warscript map NAME):\n";
  for (const MapData& map : mapData()) out << "  " << map.name << '\n';
}

/// Answers with the exit status, unless it fails.
int perform(std::string_view command, Words operands, const Streams& streams) {
  // Called first in each branch that knows its command, so operands[0] is read only once it is
  // known to exist, and wrong usage stops before the command does any work.
  const auto takes = [&](bool isRight, std::string_view usage) {
    if (!isRight) throw WrongUsage("usage: warscript " + std::string(command).append(usage));
  };
  Transcript transcript(streams.out, streams.display);
  // Made without a stream for its trace, so these commands show no host calls. The console does
  // not use this Game but makes its own.
  Game game;

  if (command == "list") {
    takes(operands.empty(), "");
    list(streams.out);
  } else if (command == "tutorial") {
    takes(operands.size() == 1, " NAME");
    game.startUp();
    // Arming comes before the title, so if it fails, no heading is left standing over nothing.
    armTutorial(game, operands[0]);
    transcript.title("Tutorial " + std::string(operands[0]));
    playArmedTutorial(game, operands[0], transcript);
  } else if (command == "cutscene") {
    takes(operands.empty(), "");
    transcript.title("The opening cutscene");
    playCutscene(game, transcript);
  } else if (command == "map") {
    takes(operands.size() == 1, " NAME");
    // Looked up before the title for the same reason: an unknown map ends in a message alone.
    const MapData& map = findMap(operands[0]);
    transcript.title("Map " + std::string(map.name));
    tourMap(game, map, transcript);
  } else if (command == "call") {
    takes(!operands.empty(), " NAME ARG…");
    // A new Game has no modules loaded, so the functions, and any globals named as arguments, have
    // to be brought in first.
    game.startUp();
    streams.out << notation(callWithWords(game.layer, operands[0], operands.subspan(1))) << '\n';
  } else if (command == "get") {
    takes(operands.size() == 1, " NAME");
    game.startUp();
    streams.out << notation(must(game.layer.get(operands[0]))) << '\n';
  } else if (command == "console") {
    takes(operands.empty(), "");
    // Failed commands were already reported line by line, so the status alone tells that there
    // were some.
    return runConsole(streams.in, streams.out, streams.interactive) ? 0 : 1;
  } else {
    throw WrongUsage(std::string(command) + ": no such command");
  }
  return 0;
}

}  // namespace

int runProgram(Words arguments, const Streams& streams) {
  try {
    int status = 0;
    // Done before anything else, because titles and error messages repeat arguments as they are,
    // and a control character in one would reach the terminal.
    for (const std::string_view argument : arguments) requireCleanUtf8(argument);
    if (arguments.empty()) {
      Transcript transcript(streams.out, streams.display);
      playRoad(transcript);
    } else if (arguments.back() == "--help" || arguments.back() == "-h") {
      streams.out << help;
    } else {
      status = perform(arguments.front(), arguments.subspan(1), streams);
    }
    // Buffered output may fail only when it is flushed, for instance on a full disk. Without this
    // check the program could lose text and still answer 0.
    if (!streams.out.flush()) throw Failure("the output could not be written");
    return status;
  } catch (const WrongUsage& wrong) {
    streams.err << "warscript: " << wrong.what() << "; see `warscript --help`\n";
    return 2;
  } catch (const Failure& failure) {
    streams.err << "warscript: " << failure.what() << '\n';
    return 1;
  }
}

}  // namespace warscript::standin
