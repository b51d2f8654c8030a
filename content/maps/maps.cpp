/*
 * Puts the six numbered maps into the WAD, with the text that gives their titles, order, music and
 * closing words. AddMaps builds the levels one after another and names them by their place in its
 * list. The list and the map blocks in the text must agree, as nothing here compares them.
 */
#include "content/maps/maps.h"

namespace content {
namespace {

// Cluster 12 is a hub, so its two maps keep their state while the player goes between them: MAP04
// leads back to MAP03, whose own next is MAP05. Line breaks inside an exittext are part of what is
// shown.
constexpr std::string_view MapInfo = R"(map MAP01 "Landing Stage"
    levelnum 1  cluster 11  next MAP02  par 120
    titlepatch CWILV00  music D_RUNNIN  sky1 SKY1 0

map MAP02 "The Pump Halls"
    levelnum 2  cluster 11  next MAP03  par 210
    titlepatch CWILV01  music D_STALKS  sky1 SKY1 0

map MAP03 "Tide Court"
    levelnum 3  cluster 12  next MAP05  par 420
    titlepatch CWILV02  music D_COUNTD  sky1 CLOUDS 0.06  sky2 SKY2 0  doublesky
    outsidefog "08 24 30"

map MAP04 "The Sunken Orrery"
    levelnum 4  cluster 12  next MAP03  par 240
    titlepatch CWILV03  music D_BETWEE  sky1 SKY2 0
    fade "02 10 18"

map MAP05 "Heart of the Foundry"
    levelnum 5  cluster 13  next EndGameC  par 240
    titlepatch CWILV04  music D_VARN  sky1 SKY3 0

map MAP06 "Two Harbours"
    levelnum 6  cluster 14  next MAP06
    titlepatch CWILV05  music D_THE_DA  sky1 SKY4 0

clusterdef 11
    music D_READ_M  flat RROCK13
    exittext "The pumps have run for sixty years
with nobody to tend them, and still
the sea gains. Something is feeding
their fires.

Night has fallen when you climb out
into the court of the astronomers,
who once told the tide when to turn."

clusterdef 12
    hub
    music D_READ_M  flat SLIME16
    exittext "The Tide Gate swings shut behind you
and the air turns hot.

You feel it through your boots before
you hear it: a slow, double beat.
Every automaton in Ulmaris walks in
time to it."

clusterdef 13
    music D_READ_M  flat RROCK14
    exittext "The Heart has stopped. All through
the foundry the automata stand where
the last tick left them, and the
green glow ebbs from the halls.

You came for scrap. But the tide is
falling, and it has uncovered
streets that are on no chart."

clusterdef 14
    music D_READ_M  flat RROCK13
)";

}  // namespace

void AddMaps(WadFile& wad) {
    int number = 0;
    // The number goes up before it is used, so LandingStage becomes MAP01.
    for (const auto level : {LandingStage, PumpHalls, TideCourt, SunkenOrrery, FoundryHeart, TwoHarbours}) {
        level().AddTo(wad, Numbered("MAP", ++number, 2));
    }
    wad.AddText("MAPINFO", MapInfo);
}

}  // namespace content
