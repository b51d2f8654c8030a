/*
 * Runs the real game for the fuzz targets, on files kept in memory. InstallGame creates the files,
 * StartUp launches the game on them and notes the text of every cvar, and StartGame does both. A
 * target can then swap in its input with ReplaceLumps, which redirects existing lump records to
 * new bytes, and drive the game with RunPass, Play and the other helpers. ResetGame depends on the
 * settings noted by StartUp, so it has to come after it.
 */
#include "fuzz/game.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "app/frame.h"
#include "app/main_loop.h"
#include "app/process.h"
#include "app/start_up.h"
#include "content/kit/picture.h"
#include "core/console/buttons.h"
#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/text/strings.h"
#include "core/wad/wad.h"
#include "fuzz/sealed_machine.h"
#include "fuzz/showcase.h"
#include "game/flow/level_entry.h"
#include "game/flow/ticker.h"
#include "game/ui/menu.h"
#include "host/mixer.h"
#include "play/bots/bots.h"
#include "play/player/weapon_sprites.h"
#include "play/specials/line_activation.h"
#include "sound/output.h"
#include "support/fixture_data.h"
#include "support/paths.h"
#include "world/actor.h"
#include "world/builtin_maps.h"
#include "world/front_end.h"
#include "world/game_state.h"
#include "world/geometry.h"
#include "world/player.h"
#include "world/settings.h"
#include "world/weapons.h"

namespace {

const std::string Folder = "/sealed/";
constexpr const char* SpareFile = "spare.wad";
constexpr const char* AddOnFile = "add-on.wad";

std::vector<std::pair<FConsoleVariable*, std::string>> FirstSettings;

ByteVector RealFile(const std::string& path) {
    std::ostringstream contents;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file
    // throws just like one that cannot be opened.
    if (!(contents << std::ifstream(path, std::ios::binary).rdbuf())) throw std::runtime_error("cannot read " + path);
    const std::string text = contents.str();
    return {text.begin(), text.end()};
}

// All but its maps, songs, sprites, flats and patches.
void AddMissingSampleLumps(content::WadFile& game) {
    std::unordered_set<std::string> present;
    for (const content::Lump& lump : game.lumps) present.insert(lump.name);
    bool betweenMarkers = false;
    for (const content::Lump& lump : DecodeInput(RealFile(SampleFolder() + "/varn2.wad")).lumps) {
        const std::string& name = lump.name;
        // The flag is set before the test below and cleared after it, so the two markers are left
        // out along with the lumps between them.
        if (name.ends_with("_START")) betweenMarkers = true;
        const bool unwanted = betweenMarkers || name.starts_with("MAP") || name.starts_with("D_");
        // A lump that the fixture already has under that name is kept, and the sample's is
        // dropped.
        if (!unwanted && !present.contains(name)) game.lumps.push_back(lump);
        if (name.ends_with("_END")) betweenMarkers = false;
    }
}

content::WadFile SpareLumps() {
    content::WadFile wad = Skin();
    Showcase(0).AddTo(wad, SpareMap);
    ClassicShowcase(0).AddTo(wad, SpareClassicMap);
    wad.AddText("SNDINFO", std::string(SpareSound) + " " + SpareSound);
    // These lumps are empty and wait to be filled. The SNDINFO here is the second one, and as
    // ReplaceLumps picks the last of a name, the first keeps defining the spare sound whatever an
    // input contains.
    for (const char* name : {SpareSong, SpareSound, "MAPINFO", "SNDINFO", "SNDSEQ", "ANIMDEFS"}) wad.Add(name);
    AddPictures(wad, {"PIECE", "PIECE2"});
    return wad;
}

}  // namespace

ByteVector SmallPicture(int width, int height) {
    content::Picture picture(width, height, 40);
    // The hole splits the second column into two posts: at the default height of 6, rows 0 to 2
    // and 4 to 5. The width must therefore be at least 2.
    picture.At(1, height / 2) = content::Picture::Hole;
    picture.topOffset = height;
    return picture.PatchLump();
}

void AddPictures(content::WadFile& wad, std::initializer_list<const char*> names) {
    for (const char* name : names) wad.Add(name, SmallPicture());
}

content::WadFile Skin() {
    content::WadFile wad;
    wad.AddText("S_SKIN", "name = diver\nsprite = DIVR\nface = DIV\ndsplpain = DSPISTOL\ndsjump = DIVST00\n");
    // Five pictures cover the eight views of frame A, since one such as DIVRA2A8 serves view 2
    // and, mirrored, view 8. The 0 in DIVRB0 makes one picture do for all views.
    AddPictures(wad, {"DIVRA1", "DIVRA2A8", "DIVRA3A7", "DIVRA4A6", "DIVRA5", "DIVRB0", "DIVST00", "DIVGOD0"});
    return wad;
}

void InstallGame() {
    content::WadFile game = FixtureGameFile();
    AddMissingSampleLumps(game);
    for (int number = 0; number < ShowcaseCount; ++number) Showcase(number).AddTo(game, ShowcaseName(number));
    MemoryFile(Folder + "varn2.wad") = game.Bytes();
    MemoryFile(SpareFile) = SpareLumps().Bytes();
    MemoryFile("/usr/share/sounds/sf2/default-GM.sf2");  // the synthesiser reads the real one
    MemoryFile(Folder + "ulmaris.wad") = RealFile(EngineDataPath());
    // Has to be set before SDL starts its video, so that no window or display is needed.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
}

void StartUp(ByteSpan addOnFile) {
    // Without an argument the add-on is an empty file that exists all the same, so the command
    // line can stay fixed.
    MemoryFile(AddOnFile).assign(addOnFile.begin(), addOnFile.end());
    I_PrepareProcess(
        {"ulmaris", "-width", "320", "-height", "200", "-file", SpareFile, AddOnFile, "+set", "sv_cheats", "1"},
        Folder);
    D_StartUp();
    SingleTics = true;
    deathmatch.SetAtOnce("0");
    dmflags.SetAtOnce("0");
    // Comes after the start-up and the two settings above, so ResetGame returns to a game with
    // deathmatch and dmflags at 0.
    for (FConsoleVariable* cvar : C_AllCVars()) FirstSettings.emplace_back(cvar, cvar->Text());
}

void StartGame() {
    InstallGame();
    StartUp();
    RunPass(true);
    RunPass(true);
}

void ResetGame() {
    G_AbandonGame();
    SingleTics = true;
    BOT_RemoveAll();
    RunPass(false);
    M_Close();
    ButtonStates = {};
    for (const auto& [cvar, text] : FirstSettings) {
        // A cvar may show its first text and still have another one pending, which would take
        // effect during a later input; both are checked. Unchanged cvars are not touched.
        if (cvar->Text() != text || cvar->PendingText()) cvar->SetAtOnce(text);
    }
}

// Starting afresh with another file would cost an input more than all else that it does.
void ReplaceLumps(std::string_view first, const Input& input, std::size_t limit) {
    ByteVector& file = MemoryFile(SpareFile);
    // From here the records are filled by number and not by name: with a limit of 3 and a first
    // lump 10, the input goes to lumps 10, 11 and 12.
    int number = W_LumpsNamed(first).back();
    for (const content::Lump& lump : std::span(input.lumps).first(std::min(limit, input.lumps.size()))) {
        // Frees the copy in the cache, or else the old contents would still be served. This comes
        // before the record changes, because a lump not yet cached is read in here and needs its
        // old position and size.
        Z_Free(W_CacheLumpNum(number, ZT_Cache).data());
        auto& record = const_cast<LumpRecord&>(W_Lump(number++));
        // The lump may belong to another file, but the new bytes are added to the spare one, so
        // the handle is taken from a lump known to be there.
        record.FileHandle = W_Lump(W_GetNumForName(SpareMap)).FileHandle;
        record.Position = static_cast<std::int32_t>(file.size());
        record.Size = static_cast<std::int32_t>(lump.data.size());
        // Adding at the end leaves the positions of all other lumps in the file valid.
        file.insert(file.end(), lump.data.begin(), lump.data.end());
    }
}

void EnterMap(std::string_view name) {
    G_StartGameOnMap(name);
    ConsoleState = CS_HIDDEN;
}

void RunPass(bool drawn) {
    NoDrawing = !drawn;
    D_HoldOffWipes(1);
    D_RunMainLoopPass();
    std::int16_t samples[64];
    // The mixer may be absent, in which case the pass is silent.
    if (host::Mixer* mixer = I_Mixer()) mixer->Render(samples);
}

void Play(int tics) {
    constexpr int TicsPerMove = 12, TicsPerFrame = 20;
    constexpr const char* Moves[] = {"+forward; +attack", "+use; +left; +lookup", "-use; turn180; +jump",
                                     "-left; -lookup; -jump; +lookdown; weapnext"};
    for (int tic = 0; tic < tics; ++tic) {
        // A new move comes every 12 tics: the first at tic 0, the second at 12, and the first
        // again at 48. No move releases +forward, +attack or +lookdown, so these stay held until
        // ResetGame clears the buttons.
        if (tic % TicsPerMove == 0) C_ExecuteText(Moves[tic / TicsPerMove % std::size(Moves)]);
        // Draws tics 1, 21, 41 and so on.
        RunPass(tic % TicsPerFrame == 1);
    }
    // Opens the map for one drawn pass and closes it again.
    C_ExecuteText("togglemap");
    RunPass(true);
    C_ExecuteText("togglemap");
}

void Arm(std::size_t choice) {
    C_ExecuteText("give all");
    RunPass(false);
    // The remainder turns any number into one of the weapons. As the weapon is assigned directly,
    // its sprites have to be set up by hand, which needs a body.
    LocalPlayer().readyWeapon = static_cast<Weapon>(choice % WeaponCount);
    if (LocalPlayer().body) P_InitWeaponSprites(LocalPlayer());
}

void SetOffEveryLine() {
    for (Line& line : Lines) {
        // The body is looked up anew for each line, since an earlier special may have taken it
        // away. Passing the line's own kind of activation lets lines that are crossed, used or
        // shot all go off.
        if (AActor* body = LocalPlayer().body) P_TryActivateLine(line, *body, 0, line.Activation());
    }
}
