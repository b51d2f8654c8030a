/*
 * Takes the program from a prepared process to the first game. D_StartUp reads the settings and
 * finds the main data file, and StartWith then opens the data, the devices and the screen, applies
 * patches and switches, and starts the subsystems. Later steps build on earlier ones: the search
 * for data needs the command line, the switches need the edition, and the banner needs the
 * patches.
 */
#include "app/start_up.h"

#include <ctime>

#include "app/data_files.h"
#include "app/first_game.h"
#include "app/game_switches.h"
#include "core/config/command_line.h"
#include "core/config/config_file.h"
#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "core/files/lzo_file.h"
#include "core/files/whole_file.h"
#include "core/math/random.h"
#include "core/text/string_table.h"
#include "core/wad/wad.h"
#include "game/flow/map_info.h"
#include "game/patches/patches.h"
#include "game/ui/menu.h"
#include "game/ui/status_bar.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/tic_clock.h"
#include "platform/video.h"
#include "play/level/level_loader.h"
#include "render/canvas/screen.h"
#include "render/canvas/text.h"
#include "render/view/frame.h"
#include "sound/output.h"
#include "sound/sound.h"
#include "sound/sound_table.h"
#include "world/game_state.h"

namespace {

// The patch file that applies when the command line names none.
FConsoleVariable def_patch("def_patch", "", CVF_CONFIG);

void ReadSettings() {
    // First, so that arguments from a response file are there for all the steps that look at the
    // command line.
    M_ExpandResponseFile();
    M_StartCompression();
    M_LoadConfig();
    // After the config file, so that a value set on the command line wins over the saved one.
    C_RunCommandLine(CommandLinePass::SetGroups);
}

void OpenDataFiles(const GameData& game) {
    I_StoreHighlightedTitle(game.title);
    W_InitMultipleFiles(D_ListDataFiles(game));
    HUD_LoadFont();
}

void I_InitSystem() {
    I_IdentifyCpu();
    I_StartTicTimer();
    I_InitSound();
    I_StartInput();
}

void OpenScreen() {
    I_StartVideo();
    V_StartVideo();
    C_StartCVarCallbacks();
}

void ApplyPatches() {
    // Before the patches, whose changes to the texts it would otherwise undo.
    D_ResetStringTable();
    std::vector<std::string> named = CommandLine.CollectFiles("-deh", ".deh", false);
    // Patches from "-qtx" always follow those from "-deh", whatever their order on the command
    // line.
    for (const std::string& name : CommandLine.CollectFiles("-qtx", ".qtx", false)) named.push_back(name);
    for (const std::string& name : named) DEH_ApplyPatch(name, false);
    // The default patch is a fallback, not an addition: a single patch named on the command line
    // leaves it out.
    if (named.empty()) DEH_ApplyPatch(PathIsReadable(def_patch.Text()) ? def_patch.Text() : "", true);
}

// Only a patch gives these lines any text.
void PrintBanner() {
    using enum StringId;
    for (const StringId line : {STARTUP1, STARTUP2, STARTUP3, STARTUP4, STARTUP5}) {
        if (!D_String(line).empty()) D_PrintString(line);
    }
}

void ReadDefinitions() {
    G_LoadLevelTexts();
    G_LoadMapInfo();
    S_LoadSndInfo();
}

void StartSubsystems() {
    C_Print("M_Init: Init miscellaneous info.\n");
    M_Init();
    // The line is left open here; the message for P_Init starts with the line break that ends it.
    C_Print("R_Init: Init VARN refresh daemon");
    R_Init();
    C_Print("\nP_Init: Init Playloop state.");
    P_Init();
    C_Print("\nS_Init: Setting up sound.\n");
    S_Init();
    I_MeasureCpuSpeed();
    C_Print("D_CheckNetGame: Checking network game status.\n");
    D_JoinGame();
    C_Print("ST_Init: Init status bar.\n");
    ST_Init();
}

void StartWith(const GameData& game) {
    OpenDataFiles(game);
    I_InitSystem();
    OpenScreen();
    ApplyPatches();
    PrintBanner();
    // Before StartSubsystems, because D_JoinGame agrees on the rules with the other nodes there,
    // and the switches must have set them by then.
    D_ApplyGameSwitches();
    ReadDefinitions();
    StartSubsystems();
    D_BeginFirstGame();
}

}  // namespace

void D_StartUp() {
    GameSeed = static_cast<std::uint32_t>(std::time(nullptr));
    GamePhase = GP_StartUp;
    ReadSettings();

    // Add-on files may make up for a missing main file. If they do not, it is the likely cause of whatever fails.
    const GameData game = D_LocateGameData();
    try {
        StartWith(game);
    } catch (const CVarnError& error) {
        // With a main file present the error is passed on unchanged, its type included.
        if (!game.path.empty()) throw;
        // Any other CVarnError becomes a fatal one here, even a recoverable one, with its own text
        // first and the names and folders of the search after it.
        throw CFatalError(std::string(error.what()) + "\n\n" + D_DescribeGameDataSearch());
    }
}
