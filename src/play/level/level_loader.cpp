/*
 * Sets a level up from its map and takes it down again. P_LoadLevel resets the counters, frees the
 * level before, and has BuildLevel read the geometry, spawn the things and start the specials, in
 * an order where later steps rely on earlier ones. A recoverable error on the way frees the
 * half-built level before it goes on to the caller. P_FreeLevel first drops what refers to level
 * memory and then releases that memory. P_Init does the work that is not tied to one level.
 */
#include "play/level/level_loader.h"

#include "core/errors.h"
#include "core/memory/zone.h"
#include "play/actors/respawn.h"
#include "play/actors/teams.h"
#include "play/actors/thing_ids.h"
#include "play/effects/particles.h"
#include "play/level/map_readers.h"
#include "play/level/map_source.h"
#include "play/level/map_things.h"
#include "play/monsters/heart.h"
#include "play/movement/sector_nodes.h"
#include "play/player/player_starts.h"
#include "play/player/rebirth.h"
#include "play/polyobjects/polyobjects.h"
#include "play/scripts/scripts.h"
#include "play/specials/animations.h"
#include "play/specials/classic_translation.h"
#include "play/specials/level_specials.h"
#include "play/specials/switches.h"
#include "play/upcalls.h"
#include "render/palette/tinted_colormaps.h"
#include "render/textures/render_data.h"
#include "render/textures/sprites.h"
#include "render/view/viewpoint.h"
#include "sound/sequences.h"
#include "sound/sound.h"
#include "world/blockmap.h"
#include "world/bot_record.h"
#include "world/game_state.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

// Five words of 2 bytes: position, angle, type and flags.
constexpr std::size_t ClassicThingSize = 10;
// Seven words take 14 bytes, and the special and its arguments take a byte each of the remaining
// 6.
constexpr std::size_t ExtendedThingSize = 20;

void ResetCounters() {
    constexpr int DefaultParTime = 180;
    TotalKills = TotalItems = TotalSecrets = 0;
    KilledMonsters = FoundItems = FoundSecrets = 0;
    LevelEnd.maxFrags = 0;
    LevelEnd.parTime = DefaultParTime;
    // While a savegame is being restored, the players keep their own counts, though the level's
    // totals start from 0 either way.
    if (!RestoringSavegame) {
        for (PlayerRecord& player : Players) player.killCount = player.itemCount = player.secretCount = 0;
    }
    LocalPlayer().viewZ = ViewNeverRan;
}

// A classic thing lists the modes it is absent from; an extended one those it is present in.
Flags<ThingFlag> TranslateClassicFlags(std::uint16_t classic) {
    constexpr std::uint16_t SkillsAndAmbush = 0xF;
    constexpr std::uint16_t NotSinglePlayer = 0x10;
    constexpr std::uint16_t NotDeathmatch = 0x20;
    constexpr std::uint16_t NotCooperative = 0x40;
    // The low four bits mean the same in both formats and pass unchanged. Classic things know no
    // classes, so they appear for all. For example, 0x27 keeps the bits of 7 and is present in
    // single player and cooperative games, but not in deathmatch.
    auto flags = Flags<ThingFlag>::FromBits(classic & SkillsAndAmbush) | ThingFlag::AllClasses;
    flags.Set(ThingFlag::SinglePlayer, !(classic & NotSinglePlayer));
    flags.Set(ThingFlag::Deathmatch, !(classic & NotDeathmatch));
    flags.Set(ThingFlag::Cooperative, !(classic & NotCooperative));
    return flags;
}

void P_ReadClassicThings(const MapSource& map) {
    const MapRecords records = map.Records(MapLump::Things, ClassicThingSize);
    MapThingCount = records.Count();
    for (std::size_t i = 0; i < records.Count(); ++i) {
        ByteReader record = records[i];
        MapThing thing;
        // The list follows the order of the words in the record, so it must not be rearranged.
        for (std::int16_t* field : {&thing.x, &thing.y, &thing.angle, &thing.type}) *field = record.SignedLE16();
        thing.flags = TranslateClassicFlags(record.LE16());
        P_SpawnFromMapThing(thing, 0);
    }
}

void P_ReadExtendedThings(const MapSource& map, int entryPosition) {
    const MapRecords records = map.Records(MapLump::Things, ExtendedThingSize);
    MapThingCount = records.Count();
    for (std::size_t i = 0; i < records.Count(); ++i) {
        ByteReader record = records[i];
        MapThing thing;
        // This record begins with the thing's id and has a height between y and the angle, neither
        // of which a classic one has.
        for (std::int16_t* field : {&thing.tid, &thing.x, &thing.y, &thing.z, &thing.angle, &thing.type}) {
            *field = record.SignedLE16();
        }
        thing.flags = Flags<ThingFlag>::FromBits(record.LE16());
        thing.special = record.U8();
        for (std::uint8_t& argument : thing.args) argument = record.U8();
        P_SpawnFromMapThing(thing, entryPosition);
    }
}

void PlaceDeathmatchPlayers() {
    for (int number = 0; number < MaxPlayers; ++number) {
        if (!PlayerInGame[number]) continue;
        // Lets go of the body the player had before one of the calls below places him anew.
        Players[number].body = nullptr;
        if (CtfMode && Players[number].userInfo.team == BlueTeam) {
            P_SpawnPlayerAtTeamStart(number);
        } else {
            G_PlaceDeathmatchPlayer(number);
        }
    }
}

void BuildLevel(const MapSource& map, int entryPosition) {
    // Set before the readers run, so that whatever they call already sees the right format.
    ClassicMapFormat = !map.IsExtended();
    P_ReadMapGeometry(map);
    P_ReadBlockmapLump(map);
    P_ReadBspTree(map);
    P_ReadRejectLump(map);
    P_GroupLines();

    // Things come after the geometry and the BSP tree, since an actor's sector is found through
    // the tree.
    if (map.IsExtended()) {
        P_ReadExtendedThings(map, entryPosition);
    } else {
        P_ReadClassicThings(map);
        P_TagTeleportDestinations();
    }
    // Follows the things, because a map marks the anchors and start spots of its polyobjects with
    // things.
    PO_Init();
    if (map.IsExtended()) P_LoadScriptLump(map.LumpNumber(MapLump::Behavior));
    // Waits for the things as well, since the starts are among them.
    if (IsDeathmatch()) PlaceDeathmatchPlayers();

    P_GatherBrainTargets();
    P_ClearItemRespawnQueue();
    P_StartLevelSpecials();
    R_ForgetViewColormap();
    // A demo that is played back caches its graphics as it first draws them.
    if (PrecacheLevelGraphics && !DemoPlayback) R_PrecacheLevelGraphics();
}

// Nothing may go on pointing into level memory.
void ForgetGeometry() {
    // Emptying these frees nothing; the memory itself goes when P_FreeLevel releases the level's
    // tags.
    Vertices = {};
    Sectors = {};
    Sides = {};
    Lines = {};
    Segs = {};
    Subsectors = {};
    Nodes = {};
    RejectTable = {};
    Blockmap = {};
    P_ForgetFreeSecNodes();
}

}  // namespace

void P_Init() {
    // Matches colours against GamePalette, so the palette must be loaded before P_Init is called.
    P_InitParticleColors();
    P_LoadSwitchList();
    P_InitPicAnims();
    R_LoadSpritesAndSkins(SpriteNames);
}

void P_LoadLevel(std::string_view mapName, int entryPosition) {
    ResetCounters();
    S_ResetForLevel();
    C_CenterMessage("");
    // The old level goes before the new one is read, so the two never share the level's memory
    // tags.
    P_FreeLevel();
    try {
        // The map source is made inside the try block, so an error in opening the map is handled
        // like one in reading it.
        BuildLevel(MapSource(mapName), entryPosition);
    } catch (const CRecoverableError&) {
        P_FreeLevel();
        // Passes on the same exception once the partly built level is gone.
        throw;
    }
}

// Also runs on a level whose building failed midway, so each step here has to cope with parts that
// were never set up.
void P_FreeLevel() {
    P_ClearTidHash();
    // The thinkers go while the sectors and lines they may refer to still exist.
    DThinker::DiscardAll();
    S_HaltAllSequences();
    S_HaltEveryChannel();
    P_ClearItemRespawnQueue();
    G_EmptyBodyQueue();
    PlayerStarts = {};
    DeathmatchStarts.clear();
    PO_Clear();
    P_ClearScriptLump();
    ForgetGeometry();
    // Has to follow ForgetGeometry and the other steps above, or they would leave references to
    // freed memory. It takes the whole range of tags from ZT_Level to ZT_LastLevel.
    Z_FreeTagRange(ZT_Level, ZT_LastLevel);
    // Sectors point to these sets, so they are freed after the sectors are gone.
    V_FreeTintedColormaps();
}
