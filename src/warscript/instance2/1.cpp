// Map 1: the Boy Emperor’s Dream. A murdered child dreams his last night over and over, until somebody changes the end.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_1 {

// Registers the dream’s scenes, each a round trigger, a condition and a list of events in playing
// order. The army wakes at {9, 3}, where both roads to Dong Zhuo at {9, 10} are pointed out.
// Beating Lü Bu at {11, 6} opens the north gate and adds the eunuch’s side trip. Scenes share no
// variables, only cells, so a cell moved in one scene must be moved in the others that name it.
// The first coordinate grows eastward, the second southward.
void script(Story& story) {
  // Siming leads the army into the dream.
  story.on(ROUND_BEGIN, ConditionPosition{9, 3}, {
      EventText{"Liu Bian was Son of Heaven for one summer. Then Dong Zhuo pulled him off the throne, shut him in a tower and sent up a cup of wine."},
      EventText{"You lie down by a campfire and wake in the palace at Luoyang, with your army around you. Every door is twice as tall as it should be."},
      player("Siming, either I have shrunk or somebody has been at the architecture."),
      EventDialog{ROLE_SIMING, "This is how it looked to a frightened boy. We are in the dream of his ghost, my lord, and he has dreamed the same night ever since they killed him."},
      player("The night of the cup? Over and over? Then wake him, for pity’s sake."),
      EventDialog{ROLE_SIMING, "The dead have nothing to wake to. He can only be born again, and he dares not leave while the men who wronged him stand between him and the door."},
      player("And can a man in a dream be killed?"),
      EventDialog{ROLE_SIMING, "As thoroughly as you can, so keep your helmet on. Slay them where the boy can see it, and he will go free."},
      player("He had ten thousand guards, and not one went up those stairs. Well, he has some now. Why are you sniffing?"),
      EventDialog{ROLE_SIMING, "There is a smell under the incense, like scorched iron. I have met it before, a very long time ago, and I hope I am mistaken."},
      player("Puzzle it out as we march. Light the torches, and let’s see who has been frightening this child."),
  });

  // The usurper’s two champions show themselves.
  story.on(ROUND_END, ConditionPosition{9, 3}, {
      EventFocus{11, 6},
      EventDialog{ROLE_LVBU, "Eighteen lords came against me at Tiger Trap Pass, and I was home for supper. I am Lü Bu. Do try to take longer than they did."},
      EventFocus{7, 4},
      EventDialog{ROLE_LIRU, "Or come to Li Ru, if you dislike noise. I have just warmed some wine, and no guest of mine has ever complained."},
      EventFocus{9, 3},
      EventText{"Far to the south, Dong Zhuo sprawls on the boy’s throne. Choose your road to him: southeast past Lü Bu’s halberd, or west past Li Ru’s table."},
  });

  // Lights Dong Zhuo, Lü Bu and Li Ru from the start. The eunuch’s {13, 10} is not among them: it
  // is lit at Lü Bu’s fall, and listing it here would give him away early. The opening talk has
  // the same trigger and cell, so both registrations for {9, 3} have to take effect.
  story.on(ROUND_BEGIN, ConditionPosition{9, 3}, {
      EventLightGrid{9, 10},
      EventLightGrid{11, 6},
      EventLightGrid{7, 4},
  });

  // Lü Bu.
  story.on(ROUND_BEGIN, ConditionPosition{11, 6}, {
      EventDialog{ROLE_LVBU, "Is this all of you? Come on together, then. It hardly seems worth waking the horse."},
      player("Is that Red Hare, the one you sold your foster father for? I’d always wondered what a father fetched."),
      EventDialog{ROLE_SIMING, "Stop baiting him and look at the floor. Nothing else in this dream casts a shadow."},
      player("He has one. It’s a good deal longer than he is."),
      EventDialog{ROLE_SIMING, "And it moved before he did. The boy never dreamed that; something has come in from outside and tried this man on for size."},
      player("Will it bleed?"),
      EventDialog{ROLE_SIMING, "I should like very much to know. Go and find out, my lord, and stay wide of the halberd."},
  });

  // His fall opens the north gate and flushes out a servant.
  story.on(ROUND_END, elites({{11, 6}}), {
      EventDialog{ROLE_SIMING, "Devil. The shadow has slid away, but he was steeped in it to the bone, and I shall be tasting scorched iron for a week."},
      player("I’ve heard him called that by everyone who ever met him."),
      EventDialog{ROLE_SIMING, "They were being rude; I am being exact. Devils were shut out of this world before your people had writing, and this was a great one."},
      player("Then what does it want with a dead child’s nightmare?"),
      EventDialog{ROLE_SIMING, "The child was a mouthful in passing. It was Lü Bu it lingered over, and I do not think it has finished with him."},
      EventFocus{9, 2},
      EventOpenBlock{9, 2},
      EventText{"North of the spot where you woke, a bar drops from its brackets and a red gate swings wide."},
      EventFocus{13, 10},
      EventLightGrid{13, 10},
      EventDialog{ROLE_HUANGUAN, "Lü Bu down? Oh, mercy, it’s time I was elsewhere. Why must valuables be so heavy?"},
      EventText{"Away to the southeast, a palace eunuch is scuttling through the cloisters, bent double under a lacquered chest."},
      player("His emperor is being murdered, and he’s saving the luggage."),
      EventDialog{ROLE_SIMING, "He did the same on the night itself. He was paid to leave the tower door unlocked, and that is the pay."},
      player("Then I’d like a word with him. How do we get over there?"),
      EventDialog{ROLE_SIMING, "Through the north gate, and turn east; dreams are careless about distance. But the boy will go free without it, and every step is time lost."},
      player("A rat with a full chest, or a tyrant with an empty head. It seems a shame to choose."),
      EventText{"The eunuch’s slippers patter away over the tiles. You may chase him through the north gate, or leave him and press on to Dong Zhuo."},
  });

  // The servant and his chest.
  story.on(ROUND_BEGIN, ConditionPosition{13, 10}, {
      EventDialog{ROLE_HUANGUAN, "They made me do it, noble general! I wept the whole time I was unlocking the door. I was very nearly too upset to find the key."},
      player("And did they make you take the chest as well?"),
      EventDialog{ROLE_HUANGUAN, "This? Winter underthings, and a few keepsakes of my poor mother. No, let go, it’s mine, I earned it!"},
      player("Your mother clinks. Let’s have the lid off and pay our respects."),
  });

  // Li Ru, who may be met before Lü Bu or after.
  story.on(ROUND_BEGIN, ConditionPosition{7, 4}, {
      EventDialog{ROLE_LIRU, "Avengers! How touching, and only a little too late. I told him it was medicine, you know, and he asked whether I would care to taste it first."},
      player("He was a child, and you stood there and watched him swallow. I am going to take my time over you."),
      EventDialog{ROLE_SIMING, "You have none to take. Look how thin the walls have grown: each time that cup is poured, something drinks a little more of the boy’s ghost."},
      player("Quickly, then. Somebody kick over that table."),
  });
  // Li Ru’s fall brings talk alone and opens no block, so a player who beats him first still needs
  // Lü Bu’s fall for the north gate. “Again” holds in either order, since Siming has already named
  // the smell at {9, 3}. New lines here must not take Lü Bu’s defeat for granted.
  story.on(ROUND_END, elites({{7, 4}}), {
      EventDialog{ROLE_SIMING, "Scorched iron again, all down his sleeves. A devil has been pouring for this man, though only a small one."},
      player("Small ones come in litters. Is that the wind in the rafters, or is it breathing?"),
      EventDialog{ROLE_SIMING, "Breathing, and so far asleep. Walk fast, my lord, and ask your soldiers not to clank."},
  });

  // The usurper.
  story.on(ROUND_BEGIN, ConditionPosition{9, 10}, {
      EventDialog{ROLE_DONGZHUO, "Who let these people in? I am Chancellor of the realm, I make emperors and I unmake them! Guards, Lü Bu, anybody!"},
      player("The boy called for his guards too. They say that when you died a wick in your navel burned for three days, Dong Zhuo, and I have brought a flint."),
  });

  // The dream ends.
  story.on(ROUND_BEGIN, success, {
      player("The pillars are turning to mist, and the doors have come down to their proper size. Is that him, Siming, following the fireflies?"),
      EventDialog{ROLE_SIMING, "That is he. I have him down for a beekeeper’s son, with eighty years and no throne. What fed on him has left a trail, and it runs north into the snow."},
      player("Sleep well, Your Majesty. The rest of us had better wake up and find our winter cloaks."),
  });

  // The dream’s short cuts.
  story.on(ROUND_BEGIN, ConditionPosition{10, 2}, {EventDeliver{13, 11}});
  // Two columns east of the eunuch at {13, 10}, this carries the army back to where it woke, with
  // the roads to Dong Zhuo before it once more.
  story.on(ROUND_BEGIN, ConditionPosition{15, 10}, {EventDeliver{9, 3}});
  // The return from Li Ru’s side. It lands on {9, 3} and not on {8, 3}, which is itself the start
  // of the western short cut.
  story.on(ROUND_BEGIN, ConditionPosition{5, 2}, {EventDeliver{9, 3}});
  // The return from Lü Bu’s side, one column past {12, 6}, where the eastern short cut lands. From
  // there, west leads to Lü Bu at {11, 6} and east leads back to the start.
  story.on(ROUND_BEGIN, ConditionPosition{13, 6}, {EventDeliver{9, 3}});
  // Jumps from column 8 to column 6 and so passes Li Ru at {7, 4}. The army arrives on his far
  // side and has to turn back east to meet him.
  story.on(ROUND_BEGIN, ConditionPosition{8, 3}, {EventDeliver{6, 3}});
  // The eastern twin of the line above, landing beyond Lü Bu. None of the landing cells in these
  // short cuts is also the start of one, so a jump does not set off a second. Check that before
  // adding another.
  story.on(ROUND_BEGIN, ConditionPosition{10, 4}, {EventDeliver{12, 6}});
  // One row south of {13, 11}, where the north gate’s short cut lands, this is a second way out of
  // the eunuch’s corner. It ends on Lü Bu’s own cell; his fall is what opened the trail here.
  story.on(ROUND_BEGIN, ConditionPosition{13, 12}, {EventDeliver{11, 6}});
}

}  // namespace warscript::instance2::map_1
