/*
 * Runs the screens that follow a level: a text that types itself out, then the next map, an art
 * page or the cast call. F_Begin resets the shared Finale state and switches the game to the
 * finale phase; F_RunTic then counts tics and watches the players' buttons, and F_DrawScreen draws
 * whichever stage is current. Where the text leads is read from the name in Level.nextMap, which
 * must therefore stay unchanged until the finale is over.
 */
#include "game/ui/finale.h"

#include <optional>
#include <utility>

#include "core/input_event.h"
#include "game/ui/finale/cast_call.h"
#include "game/ui/finale/end_scroll.h"
#include "game/ui/finale/text_crawl.h"
#include "render/canvas/page.h"
#include "render/palette/palette.h"
#include "sound/music/music.h"
#include "sound/sequences.h"
#include "sound/sound.h"
#include "world/edition.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

enum FinaleStage { FS_Text, FS_Art, FS_Cast };

// The character after this prefix of the next map's name chooses the ending.
constexpr std::string_view EndingPrefix = "EndGame";
constexpr char ScrollEnding = '3';
constexpr char CastEnding = 'C';

// Presses do nothing for so long, lest the shot that ended the level skip the text.
constexpr int DeafTics = 50;

struct {
    FinaleStage stage = FS_Text;
    int count = 0;  // tics since the text or the art page began
    std::string text;
    std::string flat;
    // Filled when the cast stage begins. Ticking, drawing and events use it without a test in that
    // stage, so the stage must not be set without it.
    std::optional<CastCall> cast;
    std::array<std::uint8_t, MaxPlayers> heldButtons{};
} Finale;

// True when a player in the game holds a button that was up at the previous call.
bool TakePresses() {
    bool pressed = false;
    for (int player = 0; player < MaxPlayers; ++player) {
        const std::uint8_t buttons = PlayerInGame[player] ? Players[player].command.buttons : 0;
        // Has to run for each player, even once a press is found, or a held button would look new
        // at the next call. Going from buttons 1 to 3 leaves 2 as the new press.
        const std::uint8_t before = std::exchange(Finale.heldButtons[player], buttons);
        pressed = pressed || (buttons & ~before) != 0;
    }
    return pressed;
}

// "EndGame3" gives '3', while a name no longer than the prefix gives '\0', which leads to the
// default art page. The prefix itself is not checked here; Advance does that before an ending is
// chosen.
char Ending() { return Level.nextMap.size() > EndingPrefix.size() ? Level.nextMap[EndingPrefix.size()] : '\0'; }

void F_StartCast() {
    Finale.stage = FS_Cast;
    Finale.cast.emplace();
    WipePhase = GP_ForceWipe;
    S_SwitchMusic("d_evil", true);
}

void StartArt() {
    Finale.stage = FS_Art;
    // The art page counts from its own start, which the end scroll uses for its drawing and sound.
    Finale.count = 0;
    WipePhase = GP_ForceWipe;
    if (Ending() == ScrollEnding) S_PlayMusicOnce("d_bunny");
}

void Advance() {
    const int typingTics = TicsPerCharacter * static_cast<int>(Finale.text.size());
    if (Finale.count < typingTics) {
        // A press during the typing shows the whole text at once, and it takes another press to go
        // on.
        Finale.count = typingTics;
    } else if (!Level.nextMap.starts_with(EndingPrefix)) {
        PendingAction = PA_NextMap;
    } else if (Ending() == CastEnding) {
        F_StartCast();
    } else {
        StartArt();
    }
}

void DrawArt() {
    switch (Ending()) {
        case ScrollEnding: return F_DrawEndScroll(Finale.count);
        case '2': return V_DrawEditionPage(Edition.finalePages[1]);
        case '4': return V_DrawEditionPage(Edition.finalePages[2]);
        default: return V_DrawEditionPage(Edition.finalePages[0]);
    }
}

}  // namespace

void F_Begin(std::string_view music, std::string_view flat, std::string_view text) {
    PendingAction = PA_None;
    GamePhase = GP_Finale;
    ViewActive = false;
    AutomapActive = false;

    // This also forgets the held buttons, so one still down from the level looks like a press in
    // the first tic, when presses have no effect yet.
    Finale = {};
    Finale.text = text.empty() ? "Empty message" : text;
    Finale.flat = flat.empty() ? Edition.finaleFlat : flat;

    S_SwitchMusic(music.empty() ? Edition.finaleMusic : music, !Edition.flags.Has(EditionFlag::FinaleMusicOnce));
    V_RequestBlend(0, 0, 0, 0);
    S_HaltEveryChannel();
    S_HaltAllSequences();
}

void F_RunTic() {
    // TakePresses stands first so that it runs in every tic: a button pressed during the deaf time
    // and kept down is not taken for a new press afterwards. An art page does not react to
    // presses.
    if (TakePresses() && Finale.count > DeafTics && Finale.stage != FS_Art) Advance();
    ++Finale.count;
    if (Finale.stage == FS_Cast) Finale.cast->RunTic();
    if (Finale.stage == FS_Art && Ending() == ScrollEnding) F_SoundEndScroll(Finale.count);
}

bool F_HandleEvent(const InputEvent& event) {
    // The cast reacts to any key going down, and the event is then used up. In the other stages
    // events pass through.
    if (Finale.stage != FS_Cast || event.Kind != IE_KeyDown) return false;
    Finale.cast->KillMember();
    return true;
}

void F_DrawScreen() {
    switch (Finale.stage) {
        case FS_Text: return F_DrawTextCrawl(Finale.text, Finale.flat, Finale.count);
        case FS_Art: return DrawArt();
        case FS_Cast: return Finale.cast->Draw();
    }
}
