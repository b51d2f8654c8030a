// The targets for what is read at start-up: WAD directories, pictures and textures, the text lumps and patches.

#include <algorithm>
#include <tuple>
#include <utility>

#include "content/kit/animation_tables.h"
#include "content/kit/texture_directory.h"
#include "core/console/command.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "core/function_ref.h"
#include "core/text/strings.h"
#include "core/wad/wad.h"
#include "fuzz/game.h"
#include "fuzz/sealed_machine.h"
#include "fuzz/showcase.h"
#include "fuzz/target.h"
#include "game/flow/level_exit.h"
#include "game/flow/map_info.h"
#include "game/patches/patches.h"
#include "game/ui/status_bar.h"
#include "play/level/level_loader.h"
#include "render/canvas/picture.h"
#include "render/canvas/text.h"
#include "render/textures/flats.h"
#include "render/textures/sprites.h"
#include "render/view/frame.h"
#include "sound/sequences.h"
#include "sound/sound_table.h"
#include "world/actor_state.h"
#include "world/items.h"
#include "world/weapons.h"

using namespace content;

namespace {

// For steps of the start-up that can be taken again after a fatal error.
bool Survives(FunctionRef<void()> steps) {
    try {
        steps();
    } catch (const CFatalError&) {
        // The error has been dealt with, so its mark is taken back; otherwise it would still stand
        // when the next input runs.
        FatalErrorRaised = false;
        return false;
    }
    return true;
}

void PlayShowcase() {
    // WadSeeds stores its level under this same name, so that the level in the input is the one
    // that gets played.
    EnterMap(ShowcaseName(0));
    C_ExecuteText("skin diver; chase; god");
    SetOffEveryLine();
    Play(14);
}

// The one lump of the input is a whole file, most of which is its directory.
Inputs WadSeeds() {
    WadFile marked;
    AddPictures(marked, {"SS_START", "PLAYA0", "PISGA0", "SS_END", "FF_START", "FLOOR", "F1_START", "F_END", "C_START",
                         "FOGMAP", "C_END", "STCFN065", "WALL"});
    WadFile screen, tables;
    AddPictures(screen, {"CONBACK", "CONCHARS", "SNDCURVE", "TITLEPIC"});
    AddPictures(tables, {"PLAYPAL", "COLORMAP"});
    const WadFile files[] = {marked, screen, tables, Skin(), Showcase(1).ToWad(ShowcaseName(0))};
    Inputs seeds;
    for (const WadFile& file : files) seeds.push_back(SingleLump("FILE", file.Bytes()));
    return seeds;
}

void RunWad(const Input& input) {
    StartUp(FirstLump(input));
    PlayShowcase();
}

// A whole start-up is slow, so this tries many more files on the lump table alone.
void RunDirectory(const Input& input) {
    const std::string path = "alone.wad";
    MemoryFile(path) = FirstLump(input);
    W_ListLumps(path);
    // Loading the file twice gives each lump a namesake, so the search has duplicates to deal
    // with. A file that is refused leaves no table worth walking.
    if (!Survives([&] { W_InitMultipleFiles({path, path}); })) return;
    for (int lump = 0; lump < W_LumpCount(); ++lump) {
        W_CacheLumpNum(lump, ZT_Cache);
        W_FindLumpInNamespace(W_LumpName(lump), W_Lump(lump).Namespace);
    }
    Survives([] {
        R_LoadFlats();
        R_FindSpriteLumps();
        R_LoadSpritesAndSkins(SpriteNames);
    });
}

// GRATE and SW1PLAIN are textures that the showcase levels use, and SWITCHES pairs SW1PLAIN with
// WALL, so a change to the directory shows in play. The same pieces are placed several times, once
// with a negative offset, so that a texture is put together from overlapping parts.
WadFile Textures() {
    TextureDirectory directory;
    for (const char* name : {"NOTHING", "WALL", "GRATE", "SKY1"}) {
        directory.Add(name, 8, 16, {{"PIECE"}, {"PIECE2", 2, 5}, {"PIECE", 4, -2}});
    }
    directory.Add("SW1PLAIN", 4, 6, {{"PIECE"}});
    WadFile wad;
    directory.AddTo(wad);
    AddPictures(wad, {"PIECE", "PIECE2"});
    wad.Add("SWITCHES", SwitchesLump({{"SW1PLAIN", "WALL"}}));
    wad.Add("ANIMATED",
            AnimatedLump({{PictureCycle::Texture, "WALL", "SKY1"}, {PictureCycle::Flat, "FLOOR", "FLOOR2"}}));
    return wad;
}

Inputs PictureSeeds() {
    WadFile walls, sprites, frontEnd;
    for (const char* name : {"WALL", "GRATE"}) walls.Add(name, SmallPicture(64, 3));
    AddPictures(sprites, {"DIVRA5", "PISGA0", "PISGB0", "PISFA0", "PLAYA0", "PLAYE0", "POSSA0", "PUFFA0"});
    AddPictures(frontEnd, {"STBAR", "STTNUM0", "STFST01", "STCFN065", "STCFN069", "M_PAUSE", "BRDR_T", "XHAIR1",
                           "M_SKULL1", "INTERPIC", "WINUM0", "WIF"});
    return {Textures(), walls, sprites, frontEnd, SingleLump("FLOOR", SmallPicture())};
}

// Through the intermission, and whatever text follows it.
void LeaveLevel() {
    G_LeaveToNextMap(0);
    for (int tic = 0; tic < 24; ++tic) {
        // Use is pressed on odd tics and released on even ones, which makes twelve separate
        // presses; holding it down would be one.
        C_ExecuteText(tic % 2 == 0 ? "-attack; -use; -jump" : "+use");
        RunPass(tic % 8 == 3);
    }
}

// The engine keeps a picture for the whole run, so it is read again in its place.
void ReloadPicture(int lump, ZeroLength zero) {
    try {
        // Built first and assigned afterwards, so a lump that is refused by an exception leaves
        // the old picture in place.
        const ::Picture changed(W_ReadLump(lump), "", zero);
        // V_Picture returns a reference to the engine's own object. Writing through it lets
        // everything that already refers to the picture see the new one.
        const_cast<::Picture&>(V_Picture(lump, zero)) = changed;
    } catch (const CRecoverableError& error) {
        C_WriteToLog(error.what());
    }
}

// Returns what the lumps held before.
Input ReplacePictures(const Input& input) {
    Input before;
    for (const Lump& lump : input.lumps) {
        const std::vector<int> named = W_LumpsNamed(lump.name);
        if (named.empty()) continue;
        // Read before the replacement, and put in front, so that restoring runs backwards. If an
        // input changes WALL to A and then to B, this holds A and then the original, and the
        // original is the last to be put back.
        before.lumps.insert(before.lumps.begin(), {lump.name, W_ReadLump(named.back())});
        ReplaceLumps(lump.name, SingleLump(lump.name, lump.data));
        for (const ZeroLength zero : {ZeroLength::Empty, ZeroLength::Tall}) ReloadPicture(named.back(), zero);
    }
    return before;
}

void RunPictures(const Input& input) {
    // What undoes the previous input, empty on the first run. It is applied at the start of the
    // next run rather than at the end of this one, so the early return below leaves nothing
    // behind.
    static Input replaced;
    ResetGame();
    P_FreeLevel();
    ReplacePictures(replaced);
    replaced = ReplacePictures(input);
    const bool loaded = Survives([] {
        HUD_LoadFont();
        R_Init();
        P_Init();
        ST_Init();
    });
    if (!loaded) return;
    PlayShowcase();
    // The commands bring up pictures of the seeds: XHAIR1 for the crosshair, M_PAUSE for the
    // pause, and STCFN065 and STCFN069 for the letters A and E, whose codes are 65 and 69.
    C_ExecuteText("chase; crosshair 1; screenblocks 7; pause; say AE");
    Play(2);
    C_ExecuteText("pause; menu_main");
    RunPass(true);
    LeaveLevel();
}

// MAP02 is the level that PlayShowcase enters. Its next map, MAP03, belongs to another cluster, so
// LeaveLevel crosses from cluster 1 to cluster 2, where a text can follow the intermission.
constexpr const char* MapInfo = R"(defaultmap
sky2 SKY2 0.5
map MAP02 "First"
levelnum 2
next MAP03
secretnext EndGame1
cluster 1
sky1 SKY1 1.5
fade "20 30 40"
outsidefog "00 80 80"
titlepatch WIF
par 30
music SONG
doublesky
lightning
map07special
specialaction_opendoor
cdtrack 3
map 3 "Second"
cluster 2
fadetable COLORMAP
nointermission
next EndGameC
clusterdef 1
exittext "Out\nwe go"
flat FLOOR
music SONG
clusterdef 2
entertext "In"
hub
)";

constexpr const char* SoundInfo = R"(; a comment
weapons/pistol NOISE
player/male/jump1 DSPISTOL
$ambient 0 weapons/shotgf point 1.5 continuous 0.5
$ambient 1 weapons/shotgf surround random 0.1 0.2 1
$ambient 2 weapons/shotgf periodic 0.1 1
$ambient 3 weapons/shotgf world 1
$map 2 SONG
)";

constexpr const char* Sequences = R"(:DoorNormal
door 0 1
platform 0
environment 10
volume 50
attenuation idle
play weapons/shotgf
delay 1
delayrand 1 3
playtime weapons/shotgf 2
playloop weapons/shotgf 2
stopsound weapons/shotgf
end
:Platform
playuntildone NOISE
playrepeat weapons/shotgf
nostopcutoff
end
)";

constexpr const char* Animations = R"(flat FLOOR
pic 1 tics 2
pic 2 rand 1 4
texture WALL
pic 1 tics 1
pic 3 tics 3
warp flat LIQUID1
warp texture DOOR
)";

Inputs TextLumpSeeds() {
    return {SingleLump("MAPINFO", BytesOf(MapInfo)), SingleLump("SNDINFO", BytesOf(SoundInfo)),
            SingleLump("SNDSEQ", BytesOf(Sequences)), SingleLump("ANIMDEFS", BytesOf(Animations)),
            SingleLump("S_SKIN", FirstLump(Skin()))};
}

void RunTextLumps(const Input& input) {
    ResetGame();
    P_FreeLevel();
    for (const char* name : {"MAPINFO", "SNDINFO", "SNDSEQ", "ANIMDEFS", "S_SKIN"}) {
        // The input takes the place of the one lump it is named after and the other four are
        // emptied, so nothing of the previous input is read again. Only the first lump's name
        // counts.
        const bool given = !input.lumps.empty() && input.lumps.front().name == name;
        ReplaceLumps(name, given ? input : SingleLump(name, {}));
    }
    const bool loaded = Survives([] {
        G_LoadMapInfo();
        S_LoadSndInfo();
        P_Init();
        S_ParseSndSeq();
    });
    if (!loaded) return;
    PlayShowcase();
    LeaveLevel();
}

// Text 4 4 means four characters of old text and then four of new, so PISG becomes SHTG, a change
// of sprite name. The raw literal passes the escapes on as written: \x41 and \101 both stand for
// A, in hexadecimal and octal, and the backslash at the line's end carries the string on to the
// next line.
constexpr const char* RulePatch = R"(Patch File for DeHackEd v3.0
Varn version = 19
Patch format = 6
Ammo 0
Max ammo = 200
Per ammo = 10
Weapon 1
Ammo type = 1
Select frame = 12
Deselect frame = 11
Bobbing frame = 10
Shooting frame = 13
Firing frame = 17
Misc 0
Initial Health = 100
Initial Bullets = 50
Max Health = 200
Max Armor = 200
Green Armor Class = 1
Blue Armor Class = 2
BFG Cells/Shot = 40
Monsters Infight = 221
Cheat 0
God mode = abc
Level Warp = go
Sprite 3
Offset = 151336
Pointer 1 (Frame 2)
Codep Frame = 13
Text 4 4
PISGSHTG
include notext other
[CODEPTR]
Frame 13 = A_FireRailgun
Frame 176 = MonsterRail
[PARS]
par 1 2 30
[STRINGS]
GOTCLIP = a %s\n\x41\101 \
b
)";

std::string ThingPatch(ActorType type) {
    const ActorTypeInfo& info = ActorTypeInfoTable[type];
    // A patch counts things from 1, so type 0 is Thing 1. The bits, like the size below, are the
    // type's own values, so the unchanged seed leaves a thing that still works in the level.
    std::string text = Format("Thing %d\nBits = %u\n", static_cast<int>(type) + 1, info.flags.bits);
    for (const char* key : {"Hit points", "Reaction time", "Pain chance", "Speed", "Missile damage", "Mass",
                            "Alert sound", "Translucency"}) {
        text += Format("%s = 8\n", key);
    }
    text += Format("Width = %d\nHeight = %d\n", info.radius, info.height);
    for (const char* key : {"Initial", "First moving", "Injury", "Far attack", "Death"}) {
        text += Format("%s frame = %d\n", key, static_cast<int>(info.initialState));
    }
    return text;
}

// Gives a state the action of another. A "Pointer" counts only the states that have one.
std::string StatePatch(StateId state, int source) {
    const auto hasAction = [](const ActorState& row) { return row.action != Action::None; };
    const int number = static_cast<int>(state);
    // The pointer number is the count of states with an action that come before this one: with
    // three such among states 0 to 4, state 5 is Pointer 3. That holds only if the state has an
    // action itself. Its own next state is kept, so the sequence goes on as usual.
    return Format(
        "Frame %d\nDuration = 1\nNext frame = %d\nSprite number = 1\nSprite subnumber = 0\nUnknown 1 = 2\n"
        "Unknown 2 = 3\nPointer %td\nCodep Frame = %d\n",
        number, static_cast<int>(ActorStateTable[state].next),
        std::count_if(ActorStateTable.begin(), ActorStateTable.begin() + number, hasAction), source);
}

Inputs PatchSeeds() {
    std::vector<std::string> texts{RulePatch, "Thing 2\nBits = SOLID+SHOOTABLE|MISSILE,NOGRAVITY\nID # = 1\n"};
    for (const ActorType type : {ActorType::Player, ActorType::Sentry, ActorType::Rocket, ActorType::Puff}) {
        texts.push_back(ThingPatch(type));
    }
    // These are sure to run.
    const StateId sureStates[] = {ActorTypeInfoTable[ActorType::Sentry].seeState,
                                  ActorTypeInfoTable[ActorType::Player].missileState,
                                  WeaponTypeInfoTable[Weapon::Pistol].attackState};
    // Indexed by the action's number, which must therefore stay below 256.
    std::array<bool, UINT8_MAX + 1> actionTaken{};
    for (int source = 0; source < StateCount; ++source) {
        // Marks the action and tells whether it was marked before, so only the first state with
        // each action yields a text.
        if (std::exchange(actionTaken[static_cast<int>(ActorStateTable[source].action)], true)) continue;
        texts.emplace_back();
        for (const StateId state : sureStates) texts.back() += StatePatch(state, source);
    }
    Inputs seeds;
    for (const std::string& text : texts) seeds.push_back(SingleLump("PATCH", BytesOf(text)));
    return seeds;
}

void RunPatch(const Input& input) {
    auto tables = std::tie(ActorTypeInfoTable, ActorStateTable, SpriteNames, WeaponTypeInfoTable, AmmoMaximums,
                           AmmoClipSizes, Misc);
    // Copied on the first run, before any patch, while the tie above refers to the live tables.
    // Assigning the copy to the tie puts all seven back.
    static const auto unpatched = std::apply([](const auto&... table) { return std::tuple(table...); }, tables);
    // Taken before the tables are put back, so the test below also notices when only the previous
    // patch had renamed a sprite: after PISG became SHTG, the next run restores PISG and needs
    // P_Init again.
    const auto namesBefore = SpriteNames;
    ResetGame();
    P_FreeLevel();
    tables = unpatched;
    MemoryFile("patch.deh") = FirstLump(input);
    DEH_ApplyPatch("patch.deh", false);
    if (SpriteNames != namesBefore) P_Init();
    // The seeds change the pistol, so that is the likeliest weapon.
    const std::size_t choice = FirstLump(input).size();
    EnterMap(ShowcaseName(static_cast<int>(choice % ShowcaseCount)));
    Arm(choice % 2 == 0 ? static_cast<std::size_t>(Weapon::Pistol) : choice);
    Play(60);
}

}  // namespace

// Takes the default of one input to a process, since RunWad undoes nothing. This target and the
// next only install the game, because their runs load the files themselves.
const Target WadTarget{"wads", InstallGame, WadSeeds, RunWad};
const Target DirectoryTarget{"directories", InstallGame, WadSeeds, RunDirectory, ManyInputs};
const Target PictureTarget{"pictures", StartGame, PictureSeeds, RunPictures, ManyInputs};
const Target TextLumpTarget{"texts", StartGame, TextLumpSeeds, RunTextLumps, ManyInputs, Mutation::Text};
const Target PatchTarget{"patches", StartGame, PatchSeeds, RunPatch, ManyInputs, Mutation::Text};
