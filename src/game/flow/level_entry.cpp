/*
 * Carries a request for a game through to a running level. A request only stores the map name and
 * a pending action; the start then ends demos and network play, settles skill and rules, and hands
 * over to the level entry, which advancing from a finished level uses as well. Level entry copies
 * the map's record into Level first, because the title, sky, rules and map loading all read it.
 * RestoringSavegame runs through the whole path and holds back the steps that would wipe or
 * overrule what a savegame brings.
 */
#include "game/flow/level_entry.h"

#include "core/archive/object_archive.h"
#include "core/console/command.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "core/math/random.h"
#include "core/text/strings.h"
#include "core/wad/wad.h"
#include "game/demos/playback.h"
#include "game/demos/recorder.h"
#include "game/flow/command_builder.h"
#include "game/net/net_game.h"
#include "game/saves/snapshots.h"
#include "game/ui/console.h"
#include "game/ui/messages.h"
#include "game/ui/status_bar.h"
#include "platform/tic_clock.h"
#include "play/bots/bots.h"
#include "play/level/level_loader.h"
#include "play/level/save_sections.h"
#include "play/monsters/fast_monsters.h"
#include "play/scripts/scripts.h"
#include "render/palette/palette.h"
#include "render/textures/colormaps.h"
#include "render/textures/flats.h"
#include "render/textures/textures.h"
#include "render/view/border_repaint.h"
#include "render/view/particle_pool.h"
#include "render/view/sky.h"
#include "render/view/viewpoint.h"
#include "sound/music/music.h"
#include "sound/sequences.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

std::string RequestedMap;

// A savegame or a demo brings its own settings; the user's latched ones wait for a game of his own.
void SettleRules() {
    if (!RestoringSavegame && !DemoStarting) C_ApplyLatchedCVars();
    // A skill outside the known range is replaced by the number of CurrentSkill(), so the cvar and
    // the rules below agree.
    if (skill.Number() < 0 || skill.Number() > static_cast<int>(Skill::Nightmare)) {
        skill.SetAtOnce(std::to_string(static_cast<int>(CurrentSkill())));
    }

    // Nightmare turns on respawning and fast monsters whatever the dmflags say.
    const bool nightmare = CurrentSkill() == Skill::Nightmare;
    RespawnMonsters = nightmare || DmFlags.Has(DmFlag::MonstersRespawn);
    P_SetFastMonsters(nightmare || DmFlags.Has(DmFlag::FastMonsters));
}

void ForgetPreviousGame() {
    G_FreeLevelSnapshots();
    G_FreeDeferredScriptLists();
    M_SeedRandom();
    WorldVariables = {};
    LevelTime = 0;
    // G_StartGameOnMap enters at PreviousEntryPosition, so this zero is what makes a new game
    // begin at position 0.
    EntryPosition = 0;
    for (PlayerRecord& player : Players) player.playerState = PlayerState::Reborn;
}

void Unpause() {
    if (Paused) S_ContinueMusic();
    Paused = false;
}

// Every node makes this change by itself, so it is not sent round.
void MergeLevelRules() {
    // Forbidding is applied after allowing, so it wins if a level carries both flags. A level with
    // neither keeps the user's choice.
    Flags<DmFlag> flags = DmFlags;
    if (Level.flags.Has(LevelFlag::JumpAllowed)) flags.Clear(DmFlag::NoJump);
    if (Level.flags.Has(LevelFlag::JumpForbidden)) flags.Set(DmFlag::NoJump);
    if (Level.flags.Has(LevelFlag::FreeLookAllowed)) flags.Clear(DmFlag::NoFreeLook);
    if (Level.flags.Has(LevelFlag::FreeLookForbidden)) flags.Set(DmFlag::NoFreeLook);
    DmFlags = flags;
    dmflags.SetAtOnce(std::to_string(static_cast<std::int32_t>(flags.bits)));
}

void PrintTitle() {
    const std::string bar = '\x1d' + std::string(30, '\x1e') + '\x1f';
    C_Print("\n%s\n\x8a+%s\n\n", bar.c_str(), Level.title.c_str());
}

void ShowLevelPhase() {
    // Must be worked out before GamePhase is overwritten below, or the start-up case would be
    // lost.
    const bool hideConsole = DemoPlayback || GamePhase == GP_StartUp;
    // When one level follows another the phase does not change, so WipePhase is made to differ
    // from it.
    if (WipePhase == GP_Level) WipePhase = GP_ForceWipe;
    GamePhase = GP_Level;
    if (hideConsole) C_DismissConsole();
}

// A level that names no sky is told once, by its name, and its sky is texture 0.
int SkyTexture(const std::string& name) { return name.empty() ? 0 : R_TextureIndexForName(name); }

void ChooseSky() {
    SkyFlat = R_FlatNumForName(TalmuStyleMaps ? "F_SKY" : "F_SKY1");
    if (Level.sky1.empty()) C_Print("Map %s has no sky texture\n", Level.mapName.c_str());
    // G_ApplyMapRecord has already copied sky1 into an empty sky2, so both come out as 0 only when
    // neither sky is named.
    PrimarySkyTexture = SkyTexture(Level.sky1);
    SecondarySkyTexture = SkyTexture(Level.sky2);
    R_SetupSky();
}

// Frags are cleared in every slot, in the game or not. The intermission is unaffected, since
// G_FinishLevel has copied the old counts into LevelEnd.
void PreparePlayers() {
    for (PlayerRecord& player : Players) {
        const bool dead = PlayerInGame[IndexOf(player)] && player.playerState == PlayerState::Dead;
        if (dead) player.playerState = PlayerState::Reborn;
        player.frags = {};
        player.fragCount = 0;
    }
}

const SaveSection entrySection(
    "ENTR", [](FObjectArchive& archive) { archive.Transfer(EntryPosition); }, SaveStage::BeforeLevel);

// The dmflags may have changed since these two were derived from them.
const SaveSection rulesSection("RULE", [](FObjectArchive& archive) {
    // The value passes through a local so that P_SetFastMonsters applies it; when saving, this
    // sets the value that already holds.
    bool fast = FastMonsters;
    archive.Transfer(RespawnMonsters, fast);
    P_SetFastMonsters(fast);
});

const ConsoleCommand mapCommand("map", [](const CommandArgs& args) {
    if (args.Count() < 2) return;
    // Checked here so that a mistyped name leaves the current game running; G_StartRequestedGame
    // ends demos and leaves the network game before the map is looked up again.
    if (W_TryNumForName(args[1]) == NoLump) {
        C_Print("No map %s\n", args[1].c_str());
    } else {
        G_RequestNewGame(args[1]);
    }
});

}  // namespace

void G_RequestNewGame(std::string_view mapName) {
    RequestedMap = mapName.substr(0, MapNameLength);
    PendingAction = PA_NewGame;
}

void G_StartRequestedGame() {
    G_FinishRecording();
    G_StopDemoPlayback();
    Net_LeaveGame();
    G_StartGameOnMap(RequestedMap);
}

void G_StartGameOnMap(std::string_view mapName) {
    // The check comes before the first change of state, so a missing map raises its error with the
    // settings and snapshots still intact.
    const LumpName name(mapName);
    // The name may be player 1's machine's, from the start of a network game.
    if (W_TryNumForName(name) == NoLump) I_ThrowRecoverable("Could not find map %s\n", Printable(name.View()).c_str());

    R_ResetParticles();
    SettleRules();
    for (MapRecord* record : G_AllMapRecords()) record->flags.Clear(LevelFlag::Visited);
    // For a savegame the snapshots, world variables, level time and entry position must survive to
    // this point and beyond.
    if (!RestoringSavegame) ForgetPreviousGame();
    BOT_InitGame();

    UserGame = true;
    DemoPlayback = false;
    AutomapActive = false;
    ViewActive = true;
    R_RepaintBorder();

    Level.mapName = name.View();
    G_EnterLevel(PreviousEntryPosition);
}

// Takes the map from Level.mapName, which the caller must have set. The record is applied first,
// since the steps after it read Level.
void G_EnterLevel(int position) {
    // A real position is remembered; PreviousEntryPosition (-1) leaves the old one, so entering at
    // 2 and then at -1 uses 2 both times.
    if (position != PreviousEntryPosition) EntryPosition = position;
    G_ApplyMapRecord();
    PrintTitle();
    ShowLevelPhase();
    ChooseSky();
    PreparePlayers();
    Unpause();

    BOT_InitLevel();
    S_HaltAllSequences();
    DisplayedPlayer = ConsolePlayer;
    P_LoadLevel(Level.mapName, EntryPosition);
    // Cleared after loading, so that no action requested earlier carries over into the new level.
    PendingAction = PA_None;
    Z_CheckHeap();

    G_ResetInput();
    G_StartDemoTimer();
    Level.startTic = I_TicCount();

    // The snapshot is laid over the freshly loaded map, and the deferred scripts run after it so
    // that they act on the restored level.
    G_RestoreLevelSnapshot(!RestoringSavegame);
    ST_AttachPlayer();
    P_DoDeferredScripts();
    C_ClearNotify();
    BOT_InitNodeSystem();
    if (!RestoringSavegame) BOT_SettleLevel();  // a savegame has yet to say whose the bodies are
}

void G_ApplyMapRecord() {
    MapRecord& record = G_EnsureMapRecord(Level.mapName);
    // Level gets its own copy of the record's fields and a pointer back to the record. A change to
    // the copy is gone at the next entry; what must last, such as the Visited flag, is set through
    // Level.record.
    Level = {record, &record};
    Level.title = record.title.substr(0, MaxLevelTitleLength);
    if (Level.sky2.empty()) Level.sky2 = Level.sky1;
    MapVariables = {};
    MergeLevelRules();

    R_ForgetViewColormap();
    // The fade table counts only when the level has no fade colour of its own, that is, when the
    // colour is black.
    if (Level.fadeColor == RgbBlack) R_SetBaseColormap(Level.fadeTable);
    G_SetLevelFade(Level.fadeColor);
}

void G_SetLevelFade(std::uint32_t color) {
    // Rebuilding every colormap is skipped when the colour stays the same.
    if (color == LevelFadeColor) return;
    LevelFadeColor = color;
    V_RebuildAllColormaps();
}
