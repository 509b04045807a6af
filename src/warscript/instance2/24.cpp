// Map 24: Five Floors. One fragment was not enough, and the next waits at the top of Tadun’s fortress.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_24 {

constexpr const char* gateOpened = " The gate is opened! ";

// The gate notices differ in their blanks and their wording, on purpose.
void script(Story& story) {
  // Back stairs.
  story.on(ROUND_BEGIN, ConditionPosition{17, 12}, {EventDeliver{13, 12}});
  story.on(ROUND_BEGIN, ConditionPosition{5, 6}, {EventDeliver{8, 8}});
  story.on(ROUND_BEGIN, ConditionPosition{6, 8}, {EventDeliver{9, 6}});

  // The first floor. Its gate shuts behind the army, with a notice on only one of the two cells beyond.
  story.on(ROUND_END, elites({{13, 12}, {14, 12}, {16, 12}}), {
      EventFocus{12, 11},
      EventText{" The gate on the first floor is opened! "},
      EventOpenBlock{12, 11},
      EventOpenBlock{10, 12},
  });
  story.on(ROUND_END, ConditionPosition{11, 10}, {EventCloseBlock{12, 11}});
  story.on(ROUND_END, ConditionPosition{10, 10}, {EventCloseBlock{12, 11}});
  story.on(ROUND_END, ConditionPosition{11, 10}, {
      EventText{"The gate on the first floor is closed! "},
  });

  // The second floor, likewise, and the switch to its side room.
  story.on(ROUND_END, elites({{9, 10}, {11, 10}, {13, 10}}), {
      EventFocus{11, 9},
      EventText{"The gate on the second floor is opened! "},
      EventOpenBlock{11, 9},
  });
  story.on(ROUND_END, ConditionPosition{10, 8}, {EventCloseBlock{11, 9}});
  story.on(ROUND_END, ConditionPosition{11, 8}, {EventCloseBlock{11, 9}});
  story.on(ROUND_END, ConditionPosition{10, 8}, {
      EventText{"The gate on the second floor is closed! "},
  });
  story.on(ROUND_END, ConditionPosition{7, 10}, {
      EventFocus{15, 10},
      EventText{"The gate is opened! "},
      EventOpenBlock{15, 10},
  });

  // The third floor, whose gate stays open.
  story.on(ROUND_END, elites({{11, 8}, {13, 8}}), {
      EventFocus{12, 7},
      EventText{"The gate on the third floor is opened! "},
      EventOpenBlock{12, 7},
  });

  // The fourth floor, whose gate shuts like the first.
  story.on(ROUND_END, elites({{10, 6}, {12, 6}, {14, 6}}), {
      EventFocus{9, 5},
      EventText{"The gate on the fourth floor is opened! "},
      EventOpenBlock{9, 5},
  });
  story.on(ROUND_END, ConditionPosition{8, 4}, {EventCloseBlock{9, 5}});
  story.on(ROUND_END, ConditionPosition{9, 4}, {EventCloseBlock{9, 5}});
  story.on(ROUND_END, ConditionPosition{8, 4}, {
      EventText{"The gate on the fourth floor is closed! "},
  });

  // A switch on the fourth floor frees an elite on the third, whose fall opens a side room on the fourth.
  story.on(ROUND_END, ConditionPosition{7, 6}, {
      EventFocus{14, 8},
      EventOpenBlock{14, 8},
      EventText{gateOpened},
  });
  story.on(ROUND_END, elites({{15, 8}}), {
      EventFocus{6, 6},
      EventText{gateOpened},
      EventOpenBlock{6, 6},
  });

  // The fifth floor. Three of its elites keep the gate, and the aura takes all five.
  story.on(ROUND_END, elites({{7, 4}, {9, 4}, {11, 4}}), {
      EventFocus{10, 3},
      EventText{"The gate of the fifth floor is opened! "},
      EventOpenBlock{10, 3},
  });
  story.on(ROUND_END, elites({{7, 4}, {9, 4}, {11, 4}, {5, 4}, {3, 4}}), {
      EventGetBuff{BUFF_TIANMINGSHENG}.NeedRemove(),
      EventText{"The last of the five champions falls, and through a crack in the roof comes a thread of real starlight. Heaven has not lost sight of you. The army gains the aura “Heaven.Saint”."},
  });

  // The opening: one fragment of many.
  story.on(ROUND_BEGIN, ConditionPosition{11, 14}, {
      EventText{"The fragment leaves Lady Zou with a shriek and burns to nothing. At once a storm breaks, all wind and red lightning, without a drop of rain. When you can stand again, a fortress of five floors is towering over you, cut into a white mountain."},
      player("We killed it. I watched it burn. So why is that the same blasted sun?"),
      EventDialog{ROLE_SIMING, "Lend me the mirror. There is a spark on the top floor… and another beyond the mountain, and another beyond that."},
      player("Tell me it needs polishing."),
      EventDialog{ROLE_SIMING, "I wish it did. The phoenix split its spirit like kindling and scattered the pieces through the years. We have put out one."},
      player("One. So we’re still in the rift, and I told the men they’d be home for supper."),
      EventDialog{ROLE_SIMING, "You had it from me, and I shall go and tell them so. Then we climb, northward, and beat each floor’s guards to open its gate. Leave nothing behind, my lord, for some of those gates will shut after us."},
  });

  // A rest on the fourth floor.
  story.on(ROUND_BEGIN, ConditionPosition{7, 6}, {
      player("I’ve been counting stairs so as not to count sparks. Must we kill every last fragment before this place lets us go?"),
      EventDialog{ROLE_SIMING, "Perhaps. Or it may be like a roof, and come down when enough of the posts are gone. We shall have to go on and see, which I understand is how you people do everything."},
  });

  // The chieftain.
  story.on(ROUND_BEGIN, ConditionPosition{10, 2}, {
      EventDialog{ROLE_TADUN, "Han boots on White Wolf Mountain! You build a wall to keep us out of your land, and then you climb five floors to trample mine? I am Tadun of the Wuhuan, and you will go down a great deal faster than you came up!"},
  });
}

}  // namespace warscript::instance2::map_24
