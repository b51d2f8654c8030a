/*
 * Runs at most one intermission, held in Current: WI_Begin creates it, WI_RunTic moves it on and
 * WI_DrawScreen shows it, the last two doing nothing while there is none. Each tic reads the
 * players' buttons and moves the chart, then the current state decides whether to go on. Enter
 * makes each later change of state and sets its countdown. Map-numbered games go from the results
 * straight to the last wait.
 */
#include "game/ui/intermission.h"

#include <optional>

#include "game/flow/level_exit.h"
#include "game/ui/intermission/episode_chart.h"
#include "game/ui/intermission/lettering.h"
#include "game/ui/intermission/tally.h"
#include "render/palette/palette.h"
#include "sound/music/music.h"
#include "sound/sequences.h"
#include "sound/sound.h"
#include "world/edition.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

// The results, then the chart with its blinking pointer, then a last short wait.
enum IntermissionState { IS_StatCount, IS_ShowNextLoc, IS_NoState };

constexpr int ChartTics = Seconds(4);
constexpr int LastWaitTics = 10;
constexpr int BlinkPeriod = 32;
// The pointer shows while the remainder of ticsLeft by 32 is 0 to 19, and is hidden from 20 to 31.
constexpr int BlinkOnTics = 20;

std::unique_ptr<Tally> NewTally(const LevelEndInfo& results) {
    if (IsDeathmatch()) return WI_NewDeathmatchTally(results);
    return Multiplayer ? WI_NewTeamTally(results) : WI_NewSoloTally(results);
}

// True when any player has just pressed attack or use.
bool TakePresses() {
    bool pressed = false;
    // Goes through all players even after a press is found, as each one's attackDown and useDown
    // must be brought up to date. A button held down counts once, on the tic it goes down.
    for (PlayerRecord& player : Players) {
        if (!PlayerInGame[IndexOf(player)]) continue;
        const bool attack = player.command.buttons & BT_Attack;
        const bool use = player.command.buttons & BT_Use;
        pressed = pressed || (attack && !player.attackDown) || (use && !player.useDown);
        player.attackDown = attack;
        player.useDown = use;
    }
    return pressed;
}

class Intermission {
public:
    explicit Intermission(const LevelEndInfo& results)
        : chart(results),
          finished(results.finishedMap, results.finishedPicture),
          next(results.nextMap, results.nextPicture),
          tally(NewTally(results)) {
        // Tells the chart that the results are on show, which holds back the animation that waits
        // for them to go.
        chart.StartAnimations(true);
    }

    // Returns true when it is over.
    bool RunTic() {
        // The music starts with the first tic, not in WI_Begin.
        if (++tic == 1) S_SwitchMusic(GameMode == GM_MapNumbered ? "d_vn2int" : "d_inter", true);
        const bool pressed = TakePresses();
        chart.RunTic();
        switch (state) {
            case IS_StatCount:
                if (tally->RunTic(tic, pressed)) Enter(GameMode == GM_MapNumbered ? IS_NoState : IS_ShowNextLoc);
                break;
            case IS_ShowNextLoc:
                // A press cuts the chart short, but the last wait always runs its 10 tics.
                if (--ticsLeft == 0 || pressed) Enter(IS_NoState);
                break;
            case IS_NoState: return --ticsLeft == 0;
        }
        return false;
    }

    void Draw() {
        chart.DrawBackground();
        if (state == IS_StatCount) {
            finished.DrawFinished();
            tally->Draw();
        } else {
            // In the last wait the pointer stays lit.
            chart.DrawProgress(state == IS_NoState || ticsLeft % BlinkPeriod < BlinkOnTics);
            next.DrawEntering();
        }
    }

private:
    void Enter(IntermissionState newState) {
        state = newState;
        ticsLeft = state == IS_ShowNextLoc ? ChartTics : LastWaitTics;
        // The results are gone now, so the animations start over and the waiting one may play.
        if (state == IS_ShowNextLoc) chart.StartAnimations(false);
    }

    EpisodeChart chart;
    LevelTitle finished;
    LevelTitle next;
    std::unique_ptr<Tally> tally;
    IntermissionState state = IS_StatCount;
    int ticsLeft = 0;
    int tic = 0;
};

std::optional<Intermission> Current;

}  // namespace

void WI_Begin(const LevelEndInfo& results) {
    Current.emplace(results);
    // Clears any screen tint left over from the level.
    V_RequestBlend(0, 0, 0, 0);
    S_HaltEveryChannel();
    S_HaltAllSequences();
}

void WI_RunTic() {
    if (!Current || !Current->RunTic()) return;
    // Destroyed only after its own RunTic has returned, and before G_AfterIntermission takes over.
    Current.reset();
    G_AfterIntermission();
}

void WI_DrawScreen() {
    if (Current) Current->Draw();
}
