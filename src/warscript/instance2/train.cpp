// The tutorial map: the story of map 0, told as a first run of the grid instance.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_train {

// Registers the lessons by square, so that each is heard when the army gets there. The road runs
// north from {10, 11} to the pass at {10, 8}, where {10, 7} is shut until the altar at {7, 4}
// falls. After that the army may go straight on, or round by the back hill to {10, 5}, where the
// raid earns BUFF_SHIXUESHU. In the briefing, the last argument of a dialogue names the part of
// the screen it points to, such as TextRound for the rounds left.
void script(Story& story) {
  // The monarch briefs the army, pointing out the map screen. The two lines without an anchor go as TRAIN_DIALOG.
  story.on(ROUND_BEGIN, ConditionPosition{10, 11}, {
      player("So this is Videveruv Ozuzuzuvov, where Zhang Jiao has gone to ground. We follow him square by square, take what treasure we find, and finish him at the end of it."),
      EventDialogAnimation{beginnerGuide, "Every move costs a round, and this is how many we have. If they run out before he falls, he gets away.", true, "TextRound"},
      EventDialogAnimation{beginnerGuide, "Here is our strength in troops. We start with the soldiers our generals led out of the city, and every fight will thin them.", true, "TextArmy"},
      EventDialogAnimation{beginnerGuide, "[fill=0Xffffff]No recruits can follow us in here. [fill=0Xff0000]Troops are restored only by supplies found on the way, or by a map item.[fill=0Xffffff]", true, "TextArmy"},
      {EventDialogAnimation{beginnerGuide, "The map items are in the lower right corner. They cost Yun Bao, so we keep them for when it counts.", true}, TRAIN_DIALOG},
      EventDialogAnimation{beginnerGuide, "[fill=0Xffffff]This is the [fill=0Xff0000]Muster Drum[fill=0Xffffff]. Beat it, and our ranks are full again.", true, "ButtonItem3"},
      EventDialogAnimation{beginnerGuide, "[fill=0Xffffff]And this is the [fill=0Xff0000]Fortune Charm[fill=0Xffffff]. It blesses the whole army, though nobody can say beforehand with what.", true, "ButtonItem2"},
      {EventDialogAnimation{beginnerGuide, "[fill=0Xffffff]Each square we explore adds to our [fill=0Xff0000]map progress[fill=0Xffffff]. The higher it stands at the end, the richer the reward.", true}, TRAIN_DIALOG},
      player("Enough talk. His pickets are just north of us, so let’s go and wake them."),
  });

  // The first steps.
  story.on(ROUND_END, ConditionPosition{10, 10}, {
      player("First blood to us! Now, that question mark ahead could be an ambush or a treasure, and there is only one way to learn which."),
  });
  // Up means towards lower y, so the next stop that way is {11, 9}. The text sets its first colour
  // again after each highlighted word, or the highlight would run on through the rest of the line.
  story.on(ROUND_END, ConditionPosition{11, 10}, {
      player("[fill=0Xffffff]The road forks. Up leads toward [fill=0Xff0000]Zhang Jiao[fill=0Xffffff]; to the right, the rebels have hidden their [fill=0Xff0000]treasure[fill=0Xffffff]."),
  });
  // A hint and no more: this scene lights no square itself, and the eye lies one step further on.
  story.on(ROUND_END, ConditionPosition{11, 9}, {
      player("There’s a magic eye on the square ahead. Step on it, and it will show us where his captains stand."),
  });
  // {10, 7} is the block that the altar keeper’s defeat opens, so this advice meets an army on the
  // straight road. One that takes the back hill has the raid scene at {10, 5} instead.
  story.on(ROUND_END, ConditionPosition{10, 7}, {
      player("I can hear him chanting from here. If we mean to strengthen the army with a map item, now is the time."),
  });

  // The raid from the back hill.
  story.on(ROUND_END, ConditionPosition{10, 5}, {
      EventDialog{ROLE_ZHANGJIAO, "Soldiers on the back hill? Only a goat could climb it!"},
      player("Then you’re about to be beaten by goats. Charge!"),
      EventText{"The raid takes the camp wholly by surprise, and a cheer runs down your line. The army gains the aura “Inspiration”."},
      EventGetBuff{BUFF_SHIXUESHU}.NeedRemove(),
  });

  // A second registration for the same moment as the briefing, adding a light on {10, 6}. The
  // scene at the pass later turns the focus to that square just before Zhang Jiao speaks.
  story.on(ROUND_BEGIN, ConditionPosition{10, 11}, {EventLightGrid{10, 6}});

  // The altar falls; the rest of this scene is registered below.
  story.on(ROUND_END, elites({{7, 4}}), {
      EventText{"The keeper drops his wand and the altar fires go out. Over the road, the dust begins to settle."},
  });

  // At the pass, the sorcerer raises the wind.
  story.on(ROUND_BEGIN, ConditionPosition{10, 8}, {
      EventLightGrid{7, 4},
      EventLightGrid{10, 7},
      EventFocus{10, 6},
      EventDialog{ROLE_ZHANGJIAO, "You have chased me far enough. Come, winds of the Yellow Heaven, and shut this road!"},
      EventFocus{10, 8},
      EventText{"A howling wind throws your vanguard back. An elite feeds it from the altar to the northwest; defeat him, and it will drop."},
  });

  // The other half of the altar scene, on the same condition as the one above. This half opens
  // {10, 7}; without it the straight road would stay shut, although the text at {7, 4} below calls
  // it clear. The three are written in the order of the telling: fires out, road open, choice of
  // route.
  story.on(ROUND_END, elites({{7, 4}}), {
      EventOpenBlock{10, 7},
      EventDialog{ROLE_ZHANGJIAO, "Why is it so quiet? Blow, I command you… blow!"},
  });

  // Two ways on.
  story.on(ROUND_END, ConditionPosition{7, 4}, {
      EventText{"[fill=0Xffffff]The road is clear, and you may march straight on Zhang Jiao. But a track climbs the back hill, past his treasure, and would serve well for a [fill=0Xff0000]raid[fill=0Xffffff].", true},
  });
}

}  // namespace warscript::instance2::map_train
