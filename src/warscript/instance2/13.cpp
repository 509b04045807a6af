// Map 13: the White Stones. The demon of a frontier city proves to be something else, and knows who the dragon is.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_13 {

// Registers a city of one-way teleports around a palace, with a fight at its heart and a long
// revelation after it. The party starts on (10, 8), is passed between landings, and reaches the
// throne scene on (9, 5) by way of gates. Those gates open from two independent sides: beating the
// three guards opens (9, 4), and a switch far to the east opens (9, 7) and (9, 8). Coordinates
// grow eastward in the first number and southward in the second, which the directions spoken in
// the scenes depend on. The success scene then names the next quarry.
void script(Story& story) {
  // Siming smells something that she cannot place.
  story.on(ROUND_END, ConditionPosition{10, 8}, {
      EventText{"Lady Zhurong tries the spear on a boulder, and pays. The seal went north, she says, and you are to keep walking until your water freezes."},
      EventText{"It freezes under the walls of a Qiang city. Iron chariots stand rusting at the gate, and on every roof someone has set a single white stone."},
      EventDialog{ROLE_SIMING, "Halt the column, my lord. There are demons in there, of no kind that I have met. They smell of snow and juniper smoke."},
      player("That’s an improvement on the others. Could one of them be carrying the next point of the formation?"),
      EventDialog{ROLE_SIMING, "The one in the palace is strong enough to carry three. He has folded the streets about him like a blanket, so that one alley may let us out in quite another quarter."},
      player("Then we muffle the harness and chalk every corner we turn. Nobody draws a blade before I do."),
      EventDialog{ROLE_SIMING, "Softly, by all means, though I doubt we shall surprise him. He has left the gate open and had the step swept."},
  });

  // The folded streets. Every teleport is one-way.
  story.on(ROUND_BEGIN, ConditionPosition{10, 9}, {EventDeliver{13, 12}});
  // One of three departures around the landing (13, 12). This one leads to (14, 10), (12, 13) to
  // (6, 3), and (14, 13) to (15, 12), so the same street corner splits the party’s route three
  // ways.
  story.on(ROUND_BEGIN, ConditionPosition{12, 11}, {EventDeliver{14, 10}});
  story.on(ROUND_BEGIN, ConditionPosition{12, 13}, {EventDeliver{6, 3}});
  story.on(ROUND_BEGIN, ConditionPosition{14, 13}, {EventDeliver{15, 12}});
  // First of three teleports back to the opening cell, with (11, 6) and (12, 5). They undo
  // progress through the streets but close no gate, so whatever the guards or the switch have
  // opened stays open.
  story.on(ROUND_BEGIN, ConditionPosition{13, 10}, {EventDeliver{10, 8}});
  // The jump to the palace guard: (9, 2) lies right beside (9, 3), one of the three cells named in
  // the guard condition below. The only other way to that landing is from (4, 4).
  story.on(ROUND_BEGIN, ConditionPosition{16, 12}, {EventDeliver{9, 2}});
  story.on(ROUND_BEGIN, ConditionPosition{11, 6}, {EventDeliver{10, 8}});
  story.on(ROUND_BEGIN, ConditionPosition{12, 5}, {EventDeliver{10, 8}});
  // The two cells by the landing (6, 3) differ by one column and part widely: this one goes to
  // (13, 7), while (6, 2) goes to (15, 12), from where the guard is one jump away.
  story.on(ROUND_BEGIN, ConditionPosition{5, 2}, {EventDeliver{13, 7}});
  story.on(ROUND_BEGIN, ConditionPosition{6, 2}, {EventDeliver{15, 12}});
  // Leaving the guard’s side by this cell starts a loop: (10, 2) to (13, 12), (14, 13) to (15,
  // 12), (16, 12) to (9, 2) again. No landing in this table is a departure cell, so the party has
  // to walk between jumps and cannot be carried round without end.
  story.on(ROUND_BEGIN, ConditionPosition{10, 2}, {EventDeliver{13, 12}});
  story.on(ROUND_BEGIN, ConditionPosition{4, 4}, {EventDeliver{9, 2}});
  // The shorter of the two exits beside the start. It lands on (15, 12), and (16, 12) then leads
  // to (9, 2), two jumps in all, whereas (10, 9) lands on (13, 12) and needs at least one jump
  // more.
  story.on(ROUND_BEGIN, ConditionPosition{10, 7}, {EventDeliver{15, 12}});

  // The palace guard, and a switch at the eastern wall.
  story.on(ROUND_END, elites({{8, 3}, {9, 3}, {10, 4}}), {EventOpenBlock{9, 4}});
  // Opens the southern approach to the throne, two cells in a row, so both are needed for a
  // passage. The text is the player’s only sign of it, because the gates lie eight columns to the
  // west and no focus event turns the view to them.
  story.on(ROUND_END, ConditionPosition{17, 11}, {
      EventOpenBlock{9, 7},
      EventOpenBlock{9, 8},
      EventText{"A white stone turns under your heel. Far off to the west something lets out a long, strange note, like a ram’s horn blown underground."},
  });

  // The monarch picks a fight.
  story.on(ROUND_END, ConditionPosition{9, 5}, {
      EventDialog{ROLE_CHELIJI, "A mortal with all Heaven’s blame to carry, and the Arbiter of Fate walking behind like a bailiff. I am Cheliji. It is long since I had such curious guests."},
      player("Only a demon could know all that at a glance. Down off that throne, and we’ll see where you keep the seal!"),
  });

  // The beaten king shows them Sima Yi.
  story.on(ROUND_END, success, {
      player("Nothing on his brow, and nothing on his wrists. Where have you hidden it, demon?"),
      EventDialog{ROLE_CHELIJI, "You might have asked before you broke my furniture. There is no seal on me. My line comes down from the god of the snow peaks, whose stones you saw on our roofs."},
      player("Siming. You said demons."),
      EventDialog{ROLE_SIMING, "I said of no kind that I had met. It is a god’s blood, thinned by forty generations and a great deal of mutton. Majesty, I beg your pardon."},
      EventDialog{ROLE_CHELIJI, "Granted, for the pleasure of hearing Fate ask it. And you were only a little astray. What you hunt went by below my walls, and the ewes have been dropping dead lambs ever since."},
      player("I owe you a throne already, and here I am begging. Will you tell us who it was?"),
      EventDialog{ROLE_CHELIJI, "He is the last point of your formation, and all the others drain into him. The dragon has done with champions. It has chosen a man who knows how to wait."},
      EventDialog{ROLE_SIMING, "That is why I lost the scent. I have been sniffing at every loud man in the empire."},
      EventDialog{ROLE_CHELIJI, "My forefather’s stone remembers all who pass it, and it will show you the quiet one. But whoever looks may be looked at."},
      player("I’ve been on that creature’s heels since White Gate Tower. It may as well see how close I am."),
      EventDialog{ROLE_CHELIJI, "Then breathe on the stone, as you would on cold hands, and stand very still."},
      EventText{"The stone clears like thawing ice. A grey minister sits writing with his back to you, the seal black on his neck. Then his head turns right round, as a wolf’s does, and his shoulders never move."},
      player("I know that face. He used to hold the inkstone for Cao Cao, and nobody gave him a second look."),
      EventDialog{ROLE_SIMING, "Sima Yi. He holds the armies of Wei now, and his house is in Luoyang. I have his scent at last, my lord, and I shall follow it wherever it goes."},
  });
}

}  // namespace warscript::instance2::map_13
