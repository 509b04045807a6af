// Map 9: the Western Frontier. Ma Teng is expecting Cao Cao, and the party arrives from the wrong direction.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_9 {

// Registers a main road and two side errands that do not depend on each other. The main road runs
// from {10, 11} to the captains at {9, 7} and {10, 8}, through the gate at {9, 6} and on to Ma
// Teng at {11, 5}. The fisherman at {14, 13} and the wife at {10, 13} each open the blocks around
// their own goals. No variable records that an errand was taken: the opened blocks and the beaten
// elites carry it. If a goal changes its square, its blocks, lights and scenes must follow.
void script(Story& story) {
  // The party is taken for Cao Cao’s vanguard.
  story.on(ROUND_END, ConditionPosition{10, 11}, {
      EventText{"You reach Liang Province in the very week that Cao Cao musters to invade it. As your column tops the ridge, Ma Teng’s beacons catch, one after another, all the way to the pass."},
      EventDialog{ROLE_SIMING, "They are expecting an army from the east, my lord, and you have brought them one. If there is a seal here it is behind that pass, and your herald has just come back with an arrow through his white flag."},
      player("Then we break through to the north and apologise afterwards. Use the flat of the blade where you can; these people are only guarding their homes."),
  });

  // The frontier lines, the pass and the two villagers.
  story.on(ROUND_BEGIN, ConditionPosition{10, 11}, {
      EventLightGrid{4, 2},
      EventLightGrid{5, 2},
      EventLightGrid{5, 3},
      EventLightGrid{6, 3},
      EventLightGrid{6, 4},
      EventLightGrid{7, 4},
      EventLightGrid{7, 5},
      EventLightGrid{8, 5},
      EventLightGrid{8, 6},
      EventLightGrid{9, 6},
      EventLightGrid{9, 7},
      EventLightGrid{10, 7},
      EventLightGrid{10, 8},
      EventLightGrid{11, 8},
      EventLightGrid{11, 9},
      EventLightGrid{12, 9},
      EventLightGrid{12, 10},
      EventLightGrid{13, 10},
      EventLightGrid{13, 11},
      EventLightGrid{14, 11},
      EventLightGrid{14, 12},
      EventLightGrid{15, 12},
      EventLightGrid{15, 13},
      EventLightGrid{16, 13},
      EventLightGrid{9, 3},
      EventLightGrid{10, 4},
      EventLightGrid{11, 5},
      EventLightGrid{12, 6},
      EventLightGrid{13, 7},
      EventLightGrid{10, 5},
      EventLightGrid{11, 6},
      EventLightGrid{11, 4},
      EventLightGrid{12, 5},
      EventLightGrid{10, 13},
      EventLightGrid{14, 13},
  });

  // The fisherman’s errand.
  story.on(ROUND_BEGIN, ConditionPosition{14, 13}, {
      EventDialog{ROLE_LAOTOUA, "Tread softly, you’ll frighten the fish. Not that it matters. Sixty years I’ve fished the Wei, and I haven’t had a bite since the day I was robbed."},
      EventTrainDialog{"~~~", "Robbed by whom, grandfather? Soldiers?", true},
      EventDialog{ROLE_LAOTOUA, "Worse: an angler. That old heron from upstream came to supper, admired my three treasures, and left looking a good deal fatter than he came."},
      EventTrainDialog{"~~~~", "I have a war to get through, so tell it quickly. What did he take?", true},
      EventDialog{ROLE_LAOTOUA, "The straight hook that Jiang Ziya caught a king with! The sheepskin Yan Guang fished in, when he wouldn’t come to court! And Fan Li’s own book on carp, which I mean to have read to me some day."},
      EventDialog{ROLE_LAOTOUA, "Quickly, you said. Well, he has three huts and keeps one treasure in each, and whichever you call at he’ll be there first, for he runs like a hare."},
      EventDialog{ROLE_LAOTOUA, "Oh, and you’ll want paying. Armies have been dropping things in this river all my life, and it’s all in my cellar. Get me back those three, and you can empty it."},
      EventText{"[fill=0Xffffff]Quest received: [fill=0Xff0000]The Fisherman’s Three Treasures[fill=0Xffffff]. Defeat his rival at all three huts."},
      EventLightGrid{12, 14},
      EventFocus{12, 14},
      EventLightGrid{7, 10},
      EventFocus{7, 10},
      EventLightGrid{3, 4},
      EventFocus{3, 4},
      EventFocus{14, 13},
      EventText{"He points out the huts with his rod: one close by to the southwest, one to the west, and one far off in the northwest. The paths to all three are open."},
      EventOpenBlock{12, 13},
      EventOpenBlock{11, 13},
      EventOpenBlock{11, 14},
      EventOpenBlock{7, 9},
      EventOpenBlock{8, 10},
      EventOpenBlock{8, 11},
      EventOpenBlock{3, 3},
      EventOpenBlock{4, 4},
      EventOpenBlock{4, 5},
  });

  // The rival’s three huts, which may be taken in any order.
  story.on(ROUND_BEGIN, ConditionPosition{12, 14}, {
      EventDialog{ROLE_LAOTOUB, "Thieves! Thieves in broad daylight, with flags!"},
      EventTrainDialog{"~~~", "We’ve only come for your neighbour’s hook. I can see it from here; it’s in your hat.", true},
      EventDialog{ROLE_LAOTOUB, "So you’ve been pricing my hat as well! Boys, fetch the eel spears!"},
  });
  // The treasure exists only as this text: no event puts a hook in a store, and the cellar scene
  // below looks at beaten elites, not at treasures. The rival’s challenge is set at the start of
  // the round and this at its end, so that the fight can come between them.
  story.on(ROUND_END, ConditionPosition{12, 14}, {
      EventText{"Gained: Jiang Ziya’s Straight Hook. It looks very like a needle."},
  });
  // The western hut, whose neighbours {7, 9}, {8, 10} and {8, 11} are opened by the fisherman’s
  // errand. The words belong to the square and take no account of how many huts have fallen, so
  // they are the same whether the army comes here first, second or last.
  story.on(ROUND_BEGIN, ConditionPosition{7, 10}, {
      EventDialog{ROLE_LAOTOUB, "You again! Don’t deny it, I never forget a robber. If you want the coat off my back, you’ll have to get past this oar."},
  });
  // Each hut announces its own treasure, since with no fixed order a shared text could not know
  // which one had just been won. The sheepskin is mentioned again when the errand closes, so the
  // two texts have to agree.
  story.on(ROUND_END, ConditionPosition{7, 10}, {
      EventText{"Gained: Yan Guang’s Sheepskin. It has not been washed in two hundred years, and travels at the rear of the column."},
  });
  // The far hut in the northwest, beside the blocks {3, 3}, {4, 4} and {4, 5}. ROLE_LAOTOUB speaks
  // at all three huts, which bears out the fisherman’s warning that his rival would be there first
  // wherever the army called.
  story.on(ROUND_BEGIN, ConditionPosition{3, 4}, {
      EventDialog{ROLE_LAOTOUB, "My treasures, my poor treasures! I dusted them every day, which is more than he did. And I shall never know how the carp book ends."},
  });
  // If this hut is the last to fall, the same round end also meets the condition for all three
  // elites below. This registration stands first, as the story has the book won before a rider
  // carries the treasures home.
  story.on(ROUND_END, ConditionPosition{3, 4}, {
      EventText{"Gained: Fan Li’s Book of Carp. A dried minnow marks the place."},
  });
  // Closes the errand when the last of the three falls, whichever that is: with {12, 14} and {7,
  // 10} beaten but {3, 4} still standing, the cellar stays shut. The blocks {16, 9} to {16, 11}
  // are the way in, and the lit squares {17, 10} to {17, 12} lie beyond them. The scene itself
  // hands nothing over; it only opens the way and shows it.
  story.on(ROUND_END, elites({{3, 4}, {7, 10}, {12, 14}}), {
      EventOpenBlock{16, 11},
      EventOpenBlock{16, 10},
      EventOpenBlock{16, 9},
      EventLightGrid{17, 10},
      EventLightGrid{17, 11},
      EventLightGrid{17, 12},
      EventFocus{17, 11},
      EventText{"A rider takes the three treasures home. Over to the east, the fisherman hauls a heap of nets off the riverbank, and there is his cellar."},
      EventText{"The door is unlocked, and sixty years of salvage are yours for the fetching. He is already back at the water, sheepskin and all."},
  });

  // The wife’s errand.
  story.on(ROUND_BEGIN, ConditionPosition{10, 13}, {
      EventDialog{ROLE_BEIRONGA, "I don’t care whose army you are, so long as you’re going north. Have you room for a parcel?"},
      EventTrainDialog{"~~~", "That depends on the parcel, mistress. Who is it for?", true},
      EventDialog{ROLE_BEIRONGA, "My husband. They took him for the watchtowers at barley harvest, in his summer shirt, and said it would be twenty days. There was ice on the bucket this morning."},
      EventDialog{ROLE_BEIRONGA, "It’s a padded coat and two pairs of socks. I’ve cut it smaller than his last, because I don’t suppose they feed him… You needn’t tell him that."},
      EventTrainDialog{"~~~", "I’ll put it into his hands myself. Where did you find so much wadding, in a year like this?", true},
      EventTrainDialog{"~~~", "No, don’t answer; I can see the bare bed from here. Quartermaster, we seem to have one quilt too many. Leave it by the door.", true},
      EventText{"Gained: Winter Clothes. Every seam has been sewn twice."},
      EventText{"[fill=0Xffffff]Quest received: [fill=0Xff0000]A Coat Before the Snow[fill=0Xffffff]. Carry the clothes to her husband."},
      EventOpenBlock{8, 1},
      EventOpenBlock{8, 2},
      EventOpenBlock{7, 2},
      EventFocus{7, 1},
      EventLightGrid{7, 1},
      EventText{"His post is the last watchtower in the far north, a little to the west. She points to it without having to look."},
      EventFocus{10, 13},
  });
  // Nothing here checks that the army carries the parcel. The scene relies on the wife’s scene to
  // open {8, 1}, {8, 2} and {7, 2}, the squares around the tower, and both the gain and the loss
  // of the Winter Clothes are text. If those blocks were opened elsewhere, the coat could be
  // delivered before it was given. It plays at the start of the round because the bout he asks for
  // comes after it.
  story.on(ROUND_BEGIN, ConditionPosition{7, 1}, {
      EventTrainDialog{"~~~", "Ho, the tower! I’m looking for a man who left home at barley harvest, for twenty days.", true},
      EventTrainDialog{"~~~", "Never mind, it must be you. Nobody else up here is blue.", true},
      EventDialog{ROLE_BEIRONGB, "It’s a b-bracing sort of post. If you’re the enemy, could you come closer? I can’t feel the bowstring."},
      EventTrainDialog{"~~~", "Today I’m the carrier. This is from your wife.", true},
      EventText{"Lost: Winter Clothes. He holds the coat against his face for some time before he puts it on."},
      EventDialog{ROLE_BEIRONGB, "It smells of our stove. And it fits! How did she know I’d got thin?"},
      EventDialog{ROLE_BEIRONGB, "This is our quilt, isn’t it? Oh, the foolish woman. She’ll be getting the turnips in by herself about now, and I’d give the whole province to be there, being told I’m doing it wrong."},
      EventTrainDialog{"~~", "She has an army quilt now, and she’s keeping well. All you have to do is get home alive.", true},
      EventDialog{ROLE_BEIRONGB, "I will. Here, give me a friendly bout, before I start howling in front of the lads. I was village champion with the staff, before I froze."},
      EventTrainDialog{"~~", "Gladly. I’ll aim for your head, since I daren’t tear the coat.", true},
  });
  // The aura is the prize for winning the bout, not for bringing the coat, so it hangs on the
  // elite at {7, 1} and not on the position. It is the one buff this map’s script grants, and no
  // later scene takes it away.
  story.on(ROUND_END, elites({{7, 1}}), {
      EventDialog{ROLE_BEIRONGB, "Flat on my back, and warm for the first time since autumn! That’s the best beating I ever had. I’d follow a commander like you, if I weren’t spoken for."},
      EventTrainDialog{"~~~", "And I’d trade a company for you. Show my soldiers that last swing, will you? My ears are still ringing.", true},
      EventGetBuff{BUFF_TIANJIANGLONGZE}.NeedRemove(),
      EventText{"He drills them until dusk in a stroke he learned on the threshing floor. The army gains the aura “Dragon Fury”."},
  });

  // Ma Chao and Han Sui hold the pass.
  story.on(ROUND_END, ConditionPosition{9, 8}, {
      EventDialog{ROLE_MACHAO, "So Cao Cao sends his dogs ahead to try the ice! I am Ma Chao of Xiliang. Which of you wants to be first on my spear?"},
      player("We aren’t Cao Cao’s. We’re hunting a demon’s seal, and all I ask is a look behind your pass."),
      EventDialog{ROLE_MACHAO, "A look behind our pass! Uncle, did you hear? The spy asks permission!"},
      EventDialog{ROLE_HANSUI, "I heard. I also have a cousin who saw that banner in Cao Cao’s camp at Guandu."},
      player("We were there after a dragon. I have it all in a letter for Ma Teng, if you’ll overlook the crossings-out."),
      EventDialog{ROLE_HANSUI, "Thirty years a rebel, and I never knew good come of a letter with crossings-out. Hold the north side, nephew, and I’ll take the east."},
      player("One too young to listen, and one too old. Very well: beat them both, and the gate is ours."),
  });
  // Seen from {9, 8}, Ma Chao holds the north at {9, 7} and Han Sui the east at {10, 8}. Both must
  // be beaten: with either still standing, {9, 6} remains blocked and the gate stays shut.
  story.on(ROUND_END, elites({{9, 7}, {10, 8}}), {
      EventOpenBlock{9, 6},
      EventText{"The western horsemen scatter, each captain blaming the other. Your soldiers lift the bar, and the gate of the pass swings open."},
  });
  // Shuts the gate that the captains’ defeat opened. It waits for {9, 5}, one square beyond {9,
  // 6}, so that the army is clear of the gate when it closes. No later scene opens {9, 6} again,
  // so an errand left unfinished south of the pass cannot be reached by going back through it.
  story.on(ROUND_END, ConditionPosition{9, 5}, {
      EventCloseBlock{9, 6},
      EventText{"Someone on the wall cuts a rope, and the gate of the pass booms shut behind your last wagon."},
  });

  // Ma Teng, who turns out to be only Ma Teng.
  story.on(ROUND_BEGIN, ConditionPosition{11, 5}, {
      EventDialog{ROLE_MATENG, "I put my name to the emperor’s secret decree, and I have been waiting ever since for Cao Cao’s answer. You took your time bringing it."},
      player("I’ve no quarrel with you, Ma Teng. Open your collar and show me your neck, and I’ll march away."),
      EventDialog{ROLE_MATENG, "My neck! That is plain enough, even for one of his. My forefather Ma Yuan asked to go home wrapped in a horse’s hide, and so shall I before I bare it!"},
  });
  // Tied to `success` and not to a square or an elite, so the farewell goes with winning the map.
  // It speaks of Ma Teng as already beaten, and would make no sense before that. There is only
  // talk here, which sends the party south to Yi.
  story.on(ROUND_BEGIN, success, {
      player("No seal on him, and none in the whole camp. Siming, I’ve just flattened an honest man with Cao Cao at his door. Where is this point?"),
      EventDialog{ROLE_SIMING, "It is not here, and I am sorry. I have asked the elders again, and they cannot find it anywhere. Something has drawn a curtain over the west."},
      player("Then we look on foot. Leave Ma Teng our surgeons and half the grain, and we’ll try south, over the mountains into Yi."),
  });
}

}  // namespace warscript::instance2::map_9
