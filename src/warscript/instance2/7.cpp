// Map 7: the Water Demon. The monarch’s soldiers are drowning in their beds, and the trail leads to Liu Biao’s hall.

#include "warscript/instance2/maps.hpp"

namespace warscript::instance2::map_7 {

// Registers the map as rules on a moment and a condition, each with events that run in list order.
// From (16, 10) in the east the story has three strands: Huang Zu and his arsenal at (12, 6), Wen
// Pin's trap at (13, 11), and the five corridors, which run west from column 10 to column 7,
// towards the hall at (5, 5). Rows count southward, so the gates from south to north are (10, 9),
// (10, 8), (10, 7), (10, 6) and (10, 5). No strand tests another, so their scenes must not assume
// an order.
void script(Story& story) {
  // The party bluffs its way into Xiangyang. The governor raises his formation, and Huang Zu comes home.
  story.on(ROUND_BEGIN, ConditionPosition{16, 10}, {
      EventLightGrid{7, 8},
      EventLightGrid{8, 9},
      EventLightGrid{9, 10},
      EventLightGrid{7, 7},
      EventLightGrid{8, 8},
      EventLightGrid{9, 9},
      EventLightGrid{7, 6},
      EventLightGrid{8, 7},
      EventLightGrid{9, 8},
      EventLightGrid{7, 5},
      EventLightGrid{8, 6},
      EventLightGrid{9, 7},
      EventLightGrid{7, 4},
      EventLightGrid{8, 5},
      EventLightGrid{9, 6},
      EventLightGrid{7, 3},
      EventLightGrid{8, 4},
      EventLightGrid{9, 5},
      EventLightGrid{7, 2},
      EventLightGrid{8, 3},
      EventLightGrid{9, 4},
      EventLightGrid{7, 1},
      EventLightGrid{8, 2},
      EventLightGrid{9, 3},
      EventLightGrid{8, 1},
      EventLightGrid{9, 2},
      EventLightGrid{10, 9},
      EventLightGrid{10, 8},
      EventLightGrid{10, 7},
      EventLightGrid{10, 6},
      EventLightGrid{10, 5},
      EventLightGrid{5, 5},
      EventLightGrid{5, 4},
      EventLightGrid{5, 6},
      EventLightGrid{12, 6},
      EventLightGrid{9, 12},
      EventLightGrid{13, 11},
      EventLightGrid{13, 5},
      EventLightGrid{8, 11},
      EventLightGrid{13, 10},
      EventText{"Guan Yu’s trail runs south to Xiangyang, where Liu Biao governs Jing, and there the dragon’s scent gives out. That night six of your soldiers die in their blankets. In the morning, river water runs from their mouths."},
      player("Drowned, Siming, on a dry hill, with a sentry ten paces off. The youngest had been with me since the Yellow Turbans."),
      EventDialog{ROLE_SIMING, "A water demon, and it took their souls away with it. Look at the grass: wet footprints, all the way to the city gate."},
      player("Then I’ll have that gate off its hinges by noon."),
      EventDialog{ROLE_SIMING, "And it will be down the nearest well before the dust settles. Furl the banners, my lord, put the spears in the carts, and try to look as if you sold something."},
      EventDialog{ROLE_CHUANLING, "Halt, there! Name and business?"},
      EventTrainDialog{"Nobody", "Oh, nobody, sir. Just a poor trader in bamboo poles, with a few porters."},
      EventDialog{ROLE_CHUANLING, "A few? Your porters go back to the river, and they’re walking in step. Well, pass in, and don’t leave the market."},
      EventFocus{5, 5},
      EventDialog{ROLE_CHUANLING, "Report, Governor! Traders at the east gate, some thousands of them, and their bamboo clinks."},
      EventDialog{ROLE_LIUBIAO, "Arrest them. No, that might offend someone… Master Zhuge, what should I do, and why is this hall always so cold?"},
      EventDialog{ROLE_LIANG, "You need decide nothing, Governor. I have laid out the streets before your hall by the five elements. Honest traders will never try them, and anyone else will arrive too ill to fight."},
      EventDialog{ROLE_LIUBIAO, "Good. Let them wander in there until they sink. And have someone bring me more water."},
      EventFocus{10, 7},
      EventText{"[fill=0Xffffff]West of the market, walls grind across the streets and lock into the [fill=0Xff0000]Five Elements Formation[fill=0Xffffff]. Five gates face you, from south to north: gold, wood, water, fire and earth."},
      EventText{"Behind each gate a corridor winds towards the governor’s hall, opening one door at a time. Every step in it lays a curse or an aura on the army, and they all cling until you leave the city."},
      EventFocus{12, 6},
      // His cell is lit a second time.
      EventLightGrid{12, 6},
      EventText{"Screams come from the north of the market. A general in rusted armour is shouldering through the stalls, and the governor, called to his tower, grips the rail."},
      EventDialog{ROLE_LIUBIAO, "Huang Zu? But you fell at Jiangxia. I wrote the elegy myself."},
      EventDialog{ROLE_HUANGZU, "I hear it was very fine. I wrote to you too, seven times, while Sun Quan’s ships came up the river. Where were my reinforcements?"},
      EventDialog{ROLE_LIUBIAO, "They were under consideration. There was the harvest to think of, and my wife’s brother felt…"},
      EventDialog{ROLE_LIUBIAO, "Besides, they sent word that your head was in a box!"},
      EventDialog{ROLE_HUANGZU, "My standard-bearer’s. He put on my helmet, and I lay three days in the reeds under what was left of my men."},
      EventDialog{ROLE_LIUBIAO, "My poor old friend. You shall have a pension, and a house with a garden."},
      EventDialog{ROLE_LIUBIAO, "Though you might have stayed under. So many did, and the river was glad of them."},
      EventDialog{ROLE_HUANGZU, "Glad of them? I killed Sun Jian for you! Seventeen years I stood between you and his sons, and you fed us to the fish."},
      EventDialog{ROLE_LIUBIAO, "Did I say glad? I can’t think why I said that. What is it you want?"},
      EventDialog{ROLE_HUANGZU, "Your head, for the same box. I have an arsenal in this city, and I still have the key."},
      EventDialog{ROLE_LIUBIAO, "Guards! Seize him, or… or at any rate stand near him."},
      EventDialog{ROLE_HUANGZU, "Send all you like. Until I have him, anyone who comes up this street is Liu Biao’s man, and dies like one."},
      EventText{"Huang Zu plants his halberd before the arsenal doors, and the tower shutters slam. Where the governor’s hands rested, the rail is dripping."},
      EventFocus{16, 10},
  });

  // Huang Zu falls, and his arsenal opens.
  story.on(ROUND_END, elites({{12, 6}}), {
      EventText{"Huang Zu dies facing the governor’s tower. Your soldiers take up the blades he spent his exile whetting, and the army gains the aura “Sharp Edge”."},
      EventGetBuff{BUFF_ZENGBINGSHU}.NeedRemove(),
      EventText{"The key hangs round his neck on a bowstring. It opens both doors of his arsenal, to the north and to the east."},
      EventOpenBlock{12, 5},
      EventOpenBlock{13, 6},
  });

  // Wen Pin’s trap. The teleport is that round’s move, so the trap springs at the round’s end on the same cell.
  story.on(ROUND_BEGIN, ConditionPosition{13, 11}, {EventDeliver{12, 12}});
  // Tests (13, 11) although the party has just been sent to (12, 12), because the position still
  // counts as the cell on which the round began. The six cells lit at the end are exactly the six
  // that the next rule waits for, so the two lists have to change together.
  story.on(ROUND_END, ConditionPosition{13, 11}, {
      player("The city arsenal, wide open, and not a spear on the racks… Back, all of you! Who shut that door?"),
      EventDialog{ROLE_WENPIN, "I did: Wen Pin, at your service, and I oiled the hinges myself. If you were wondering about the spears, do look behind you."},
      EventText{"Six companies step out of the shadows, and your soldiers’ hearts sink. The army is subject to “Disappointed” until all six are beaten."},
      EventGetBuff{BUFF_CANYUZHOU}.NeedRemove(),
      EventLightGrid{11, 13},
      EventLightGrid{12, 14},
      EventLightGrid{13, 14},
      EventLightGrid{11, 12},
      EventLightGrid{12, 13},
      EventLightGrid{13, 13},
  });
  // The same six cells as were lit, in another order. All six have to be beaten: after five,
  // "Disappointed" still holds and both doors stay shut. Nothing else in this script opens (10,
  // 13) or (14, 13), so a wrong cell in this list could keep the party locked in.
  story.on(ROUND_END, elites({{11, 12}, {12, 13}, {13, 14}, {11, 13}, {12, 14}, {13, 13}}), {
      EventDialog{ROLE_WENPIN, "All six? It was a perfect ambush. Its only flaw was that I was locked in with you."},
      EventText{"Your soldiers are laughing again, and “Disappointed” is lifted. Doors swing open to the west and the east; the eastern one leads back to the market."},
      EventRemoveBuff{BUFF_CANYUZHOU},
      EventOpenBlock{10, 13},
      EventOpenBlock{14, 13},
  });
  // The way back through the eastern door at (14, 13). The landing cell is one row north of (13,
  // 11) on purpose of play: on (13, 11) itself the party would stand on the trap's own cell again.
  story.on(ROUND_BEGIN, ConditionPosition{15, 13}, {EventDeliver{13, 10}});

  // The corridor of gold. In all five, a cell opens the next door as the round begins and lays its buff as it ends.
  story.on(ROUND_BEGIN, ConditionPosition{10, 9}, {
      EventText{"The “Golden Gate” opens with the sound of a sword leaving its sheath."},
      EventOpenBlock{9, 9},
  });
  // Each cell opens only the next door: (10, 9) opened this one, and from here the chain runs to
  // (8, 9), (8, 8) and (7, 7). If one link is lost, the corridor stops there.
  story.on(ROUND_BEGIN, ConditionPosition{9, 9}, {EventOpenBlock{8, 9}});
  story.on(ROUND_BEGIN, ConditionPosition{8, 9}, {EventOpenBlock{8, 8}});
  // The last link. (7, 7) has no door rule, so the chain ends there with a curse.
  story.on(ROUND_BEGIN, ConditionPosition{8, 8}, {EventOpenBlock{7, 7}});
  // In the corridors the buff is given first and the notice follows, so the text reports what is
  // already in force. Gold is the one corridor whose cells bring no aura at all.
  story.on(ROUND_END, ConditionPosition{9, 9}, {
      EventGetBuff{BUFF_XIEDU}.NeedRemove(),
      EventText{"Quicksilver beads on the ceiling and drips down your collars. The army is now subject to “Evil Poison”."},
  });
  // This notice names the curse of the cell before.
  story.on(ROUND_END, ConditionPosition{8, 9}, {
      EventGetBuff{BUFF_CANDU}.NeedRemove(),
      EventText{"Brass needles, green at the tip, stand thick between the flagstones. The army is now subject to “Evil Poison”."},
  });
  story.on(ROUND_END, ConditionPosition{8, 8}, {
      EventGetBuff{BUFF_FUNAOZHOU}.NeedRemove(),
      EventText{"A hundred bronze bells ring until no man can recall his own name. The army is now subject to “Dementia”."},
  });
  // Fourth and last curse of gold. No rule in this script takes these off again; the only buff
  // removed by name here is the "Disappointed" of Wen Pin's trap.
  story.on(ROUND_END, ConditionPosition{7, 7}, {
      EventGetBuff{BUFF_CUOBINGZHOU}.NeedRemove(),
      EventText{"Lodestone walls snatch at every blade and give it back blunt. The army is now subject to “Frustrated”."},
  });

  // The corridor of wood.
  story.on(ROUND_BEGIN, ConditionPosition{10, 8}, {
      EventText{"The “Wooden Gate” puts out leaves at your touch, and creaks open."},
      EventOpenBlock{9, 7},
  });
  // The wooden chain runs (9, 7), (8, 7), (8, 6), (7, 5), turning north within column 8 as gold
  // does.
  story.on(ROUND_BEGIN, ConditionPosition{9, 7}, {EventOpenBlock{8, 7}});
  story.on(ROUND_BEGIN, ConditionPosition{8, 7}, {EventOpenBlock{8, 6}});
  story.on(ROUND_BEGIN, ConditionPosition{8, 6}, {EventOpenBlock{7, 5}});
  story.on(ROUND_END, ConditionPosition{9, 7}, {
      EventGetBuff{BUFF_DAIBINGZHOU}.NeedRemove(),
      EventText{"Yellow pollen sifts from the rafters, and the front rank begins to snore. The army is now subject to “Coma”."},
  });
  // Gives the same BUFF_DAIBINGZHOU as the cell before, so the four cells of this corridor name
  // three different buffs, not four.
  story.on(ROUND_END, ConditionPosition{8, 7}, {
      EventGetBuff{BUFF_DAIBINGZHOU}.NeedRemove(),
      EventText{"The moss here is as deep as a quilt, and those who stumble stay down. The army is now subject to “Coma”."},
  });
  story.on(ROUND_END, ConditionPosition{8, 6}, {
      EventGetBuff{BUFF_DUOBINGZHOU}.NeedRemove(),
      EventText{"Ripe peaches hang at the height of a seated man’s hand. The army is now subject to “Indolence”."},
  });
  // The only aura in the wood lies in its last cell: the party has to take "Coma" twice and
  // "Indolence" once to reach it.
  story.on(ROUND_END, ConditionPosition{7, 5}, {
      EventGetBuff{BUFF_DUNYUSHU}.NeedRemove(),
      EventText{"Living bark creeps over your shields and hardens. The army gains the aura “Solid Shield”."},
  });

  // The corridor of water.
  story.on(ROUND_BEGIN, ConditionPosition{10, 7}, {
      EventText{"The “water gate” is a sheet of falling rain. It parts down the middle to let you in."},
      EventOpenBlock{9, 6},
  });
  story.on(ROUND_BEGIN, ConditionPosition{9, 6}, {EventOpenBlock{8, 5}});
  // (8, 4) can be opened from here or from (9, 5) in the corridor of fire; either rule is enough.
  story.on(ROUND_BEGIN, ConditionPosition{8, 5}, {EventOpenBlock{8, 4}});
  // One of two door rules on (8, 4). This one opens (7, 4) and the one under fire opens (7, 3).
  // Neither asks which gate the party used, so from this cell both ways on are open.
  story.on(ROUND_BEGIN, ConditionPosition{8, 4}, {EventOpenBlock{7, 4}});
  // The same aura as at the end of the wood, but here it comes in the first cell behind the gate.
  story.on(ROUND_END, ConditionPosition{9, 6}, {
      EventGetBuff{BUFF_DUNYUSHU}.NeedRemove(),
      EventText{"Spray freezes on your shields, a thumb thick. The army gains the aura “Solid Shield”."},
  });
  // This notice keeps its full stop inside the name.
  story.on(ROUND_END, ConditionPosition{8, 5}, {
      EventGetBuff{BUFF_DUOBINGZHOU}.NeedRemove(),
      EventText{"A warm spring laps at blistered feet, and nobody cares to leave it. The army is now subject to “Indolence.”"},
  });
  // First of two rules on the end of the round at (8, 4). Both test the position alone, so a party
  // from water or from fire gets "Inspiration" and "Dementia" alike. This one must be registered
  // first, because the other notice begins with "Then the steam rolls in".
  story.on(ROUND_END, ConditionPosition{8, 4}, {
      EventGetBuff{BUFF_SHIXUESHU}.NeedRemove(),
      EventText{"Where water meets fire, a cold wave slaps every man wide awake. The army gains the aura “Inspiration”."},
  });
  // The whole walk through water to this cell brings five buffs from four cells: "Solid Shield",
  // "Indolence", then "Inspiration" and "Dementia" together on (8, 4), and "Residual Poison" here.
  story.on(ROUND_END, ConditionPosition{7, 4}, {
      EventGetBuff{BUFF_CANDU}.NeedRemove(),
      EventText{"The stream ends in a black pool, and its taste stays in the mouth. The army is now subject to “Residual Poison”."},
  });

  // The corridor of fire, which shares (8, 4) with water and (7, 3) with earth.
  story.on(ROUND_BEGIN, ConditionPosition{10, 6}, {
      EventText{"The “fire gate” flares up to the lintel, then sinks to embers that you can step across."},
      EventOpenBlock{9, 5},
  });
  story.on(ROUND_BEGIN, ConditionPosition{9, 5}, {EventOpenBlock{8, 4}});
  // The counterpart of the water rule on this cell. Its target (7, 3) is also opened from (8, 3)
  // in the corridor of earth.
  story.on(ROUND_BEGIN, ConditionPosition{8, 4}, {EventOpenBlock{7, 3}});
  story.on(ROUND_END, ConditionPosition{9, 5}, {
      EventGetBuff{BUFF_ZENGBUSHU}.NeedRemove(),
      EventText{"White flame runs over your armour and leaves it tempered. The army gains the aura “Divine Shield”."},
  });
  // Fires for arrivals by water too. It has to stay below the "Inspiration" rule, whose cold wave
  // its wording follows.
  story.on(ROUND_END, ConditionPosition{8, 4}, {
      EventGetBuff{BUFF_FUNAOZHOU}.NeedRemove(),
      EventText{"Then the steam rolls in, full of faces from home. The army is now subject to “Dementia”."},
  });
  // First of two rules on (7, 3), the cell where fire and earth join; the "Aging" rule under earth
  // is the second. A full walk through fire therefore gives "Divine Shield", "Inspiration",
  // "Dementia", "Frustrated" and "Aging", five buffs from three cells.
  story.on(ROUND_END, ConditionPosition{7, 3}, {
      EventGetBuff{BUFF_CUOBINGZHOU}.NeedRemove(),
      EventText{"Fire and earth meet in a kiln, where spear shafts warp and bowstrings snap. The army is now subject to “Frustrated”."},
  });

  // The corridor of earth.
  story.on(ROUND_BEGIN, ConditionPosition{10, 5}, {
      EventText{"The “earth gate” crumbles open, with a smell of freshly dug graves."},
      EventOpenBlock{9, 4},
  });
  story.on(ROUND_BEGIN, ConditionPosition{9, 4}, {EventOpenBlock{8, 3}});
  // Joins the corridor of fire at its last cell, so earth has no ending of its own.
  story.on(ROUND_BEGIN, ConditionPosition{8, 3}, {EventOpenBlock{7, 3}});
  // Earth, like water and fire, begins with an aura, and its curses come further in.
  story.on(ROUND_END, ConditionPosition{9, 4}, {
      EventGetBuff{BUFF_DUNXINGSHU}.NeedRemove(),
      EventText{"Dust coats your soldiers until you cannot tell them from the walls. The army gains the aura “Shadow”."},
  });
  // "Misconduct" has no cure on this map: no rule here removes BUFF_QIONGBINGDUWU.
  story.on(ROUND_END, ConditionPosition{8, 3}, {
      EventGetBuff{BUFF_QIONGBINGDUWU}.NeedRemove(),
      EventText{"Old coins glint in the clay, and the ranks break up to fight over them. The army is now subject to “Misconduct”."},
  });
  // Registered after the kiln rule on the same cell, so the ash settles once the kiln has been
  // described. A party from fire gets this curse as well as one from earth.
  story.on(ROUND_END, ConditionPosition{7, 3}, {
      EventGetBuff{BUFF_MIETIANMIEDI}.NeedRemove(),
      EventText{"Ash settles on every beard, and the grey will not brush out. The army is now subject to “Aging”."},
  });

  // Zhuge Liang and Liu Bei stand on either side of the governor.
  story.on(ROUND_BEGIN, ConditionPosition{5, 4}, {
      EventDialog{ROLE_LIANG, "You came through my formation on your feet. The bamboo trade must be more demanding than I had supposed."},
      player("All right, I’m no trader. A demon drowned six of my soldiers, and its tracks lead into that hall."),
      EventDialog{ROLE_LIANG, "Your second story is certainly better than your first. Forgive me if I wait for the third, and have you disarmed meanwhile."},
  });
  // Liu Bei at (5, 6) and Zhuge Liang at (5, 4) each stand one row from the governor's cell (5,
  // 5). Either may be met first, so neither scene refers to the other. No rule waits for the end
  // of either fight, so beating them gives no buff and opens no door from this script.
  story.on(ROUND_BEGIN, ConditionPosition{5, 6}, {
      EventDialog{ROLE_LIUBEI, "When I had nowhere on earth to go, my kinsman gave me a roof. I am sorry, but you shall not bring swords under his."},
      player("Liu Bei, when did you last take his hand? Was it warm? Only listen, and I can tell you why…"),
      EventDialog{ROLE_LIUBEI, "He is ill, and I will not hear him slandered for it. Defend yourself."},
  });

  // The demon in the governor.
  story.on(ROUND_BEGIN, ConditionPosition{5, 5}, {
      EventDialog{ROLE_LIUBIAO, "Come in, little trader, and mind the puddles. Have you brought me any more? The last six went down so quietly."},
      player("They say in the market that this man can’t choose his own breakfast. Siming, who am I talking to?"),
      EventDialog{ROLE_SIMING, "Watch his eyes: there is weed drifting behind them. The water demon has filled him like a jar, and Liu Biao is somewhere at the bottom."},
      player("Then hold your breath, Governor. I’m going to tip you out."),
      EventDialog{ROLE_LIUBIAO, "Swords, against water? Wade in, then. It gets deep very suddenly."},
  });

  // The seal and the Blood Formation. This plays as the round after the fight begins.
  story.on(ROUND_BEGIN, elites({{5, 5}}), {
      EventText{"Liu Biao coughs up a river, and the demon drains away between the tiles. Where it lay, a dark seal in the shape of a coiled dragon smokes and slowly fades."},
      player("I know those coils from White Gate Tower. Why would the dragon put its mark on a thing out of a ditch?"),
      EventDialog{ROLE_SIMING, "To peg it here, as you would peg a tent. Each of the dragon’s seals marks one point of the Blood Formation. I had hoped never to say those words again."},
      player("You’ve gone white. What does it do?"),
      EventDialog{ROLE_SIMING, "It feeds on souls. When it has had enough, Heaven, earth and the underworld will run together into one realm, with the dragon on top."},
      player("So that’s where my six went. Can it be broken?"),
      EventDialog{ROLE_SIMING, "Point by point, and their souls went free with this one. The next will be wherever a great many are about to die, and Cao Cao is building a fleet."},
      player("Then we bury our dead tonight, somewhere high and dry. Tomorrow we follow the river."),
  });
}

}  // namespace warscript::instance2::map_7
