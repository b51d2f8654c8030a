#include "game/saves/savegame.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/archive/object_archive.h"
#include "core/config/command_line.h"
#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "core/files/bytes.h"
#include "core/files/lzo_file.h"
#include "core/files/paths.h"
#include "core/files/whole_file.h"
#include "core/math/random.h"
#include "core/scoped_value.h"
#include "core/text/string_table.h"
#include "core/wad/wad.h"
#include "game/demos/playback.h"
#include "game/demos/recorder.h"
#include "game/flow/command_builder.h"
#include "game/flow/level_entry.h"
#include "game/flow/ticker.h"
#include "game/net/net_game.h"
#include "game/net/nodes.h"
#include "game/saves/snapshots.h"
#include "play/bots/bots.h"
#include "play/level/save_sections.h"
#include "play/player/rebirth.h"
#include "render/palette/translations.h"
#include "sound/music/music.h"
#include "world/game_state.h"
#include "world/level_state.h"
#include "world/player.h"

// A savegame is a description, the signature and the map's name, followed by one compressed archive: the shared
// settings, the level snapshots, the random streams, the deferred scripts, the level time, the world variables, the end
// mark, and then any number of save sections.

namespace {

constexpr std::string_view Signature = "BRASKSAVE118rel2";
constexpr std::uint8_t EndMark = 29;

std::string SaveDescription;
std::string PathToLoad;

// A patch may replace the name, but must not choose the folder.
std::string SavegameBaseName() {
    const std::string& name = D_String(StringId::SAVEGAMENAME);
    return IsPlainFileName(name) ? name : D_DefaultString(StringId::SAVEGAMENAME);
}

ByteVector FileHeader(std::string_view description) {
    ByteWriter header;
    header.FixedText(description.substr(0, SaveDescriptionSize - 1), SaveDescriptionSize);
    header.Text(Signature);
    header.FixedText(Level.mapName, MapNameLength);
    return header.data;
}

// The current level is in the list only while the list is written.
void WriteSnapshots(FObjectArchive& archive) {
    struct SnapshotGuard {
        ~SnapshotGuard() { Level.record->snapshot.reset(); }
    } guard;
    G_StoreLevelSnapshot();
    G_ArchiveSnapshotList(archive);
}

void WriteGame(FObjectArchive& archive) {
    ByteWriter settings;
    C_PackCVarInfo(settings, CVF_SHAREDINFO);
    archive.PutCount(static_cast<std::uint32_t>(settings.Size()));
    archive.PutBytes(settings.data);

    WriteSnapshots(archive);
    M_PersistRandom(archive);
    G_ArchiveDeferredScripts(archive);
    archive.Transfer(LevelTime, WorldVariables);
    archive.PutU8(EndMark);
    P_WriteSaveSections(archive);
}

// A savegame read as far as it can be without its level: every part but the snapshots' contents is checked, and
// nothing of the running game has changed yet. Each step throws before it touches the running game, or not at all.
struct OpenedSavegame {
    // The compressed frame, the settings and the frames of the snapshots.
    explicit OpenedSavegame(LZOFile& file) : archive(file) {
        archive.Check(file.IsReady(), "frame");
        const std::uint32_t length = archive.GetCount();
        archive.Check(length <= archive.Remaining(), "settings");
        settings.resize(length);
        archive.GetBytes(settings);
        snapshots = G_ReadSnapshotList(archive);
    }

    // Up to the end mark. The level must be among the snapshots.
    void ReadState(const LumpName& mapName) {
        {
            const ScopedValue running(RandomSeeds, RandomSeeds);
            M_PersistRandom(archive);
            randomSeeds = RandomSeeds;
        }
        deferredScripts = G_ReadDeferredScripts(archive);
        archive.Transfer(levelTime, worldVariables);
        if (archive.GetU8() != EndMark || !HoldsLevel(mapName)) I_ThrowRecoverable("Bad savegame");
    }

    void ReadSections() { tail.emplace(archive); }

    bool HoldsLevel(const LumpName& mapName) const {
        return std::ranges::any_of(snapshots, [&](const auto& snapshot) { return snapshot.first == mapName; });
    }

    FObjectArchive archive;
    ByteVector settings;
    SavedSnapshots snapshots;
    decltype(RandomSeeds) randomSeeds{};
    SavedDeferredScripts deferredScripts;
    std::int32_t levelTime = 0;
    decltype(WorldVariables) worldVariables{};
    std::optional<SaveTail> tail;
};

// The running game, kept as a savegame in memory while another replaces it, so that it can come back when the other
// proves damaged inside its level. Only a game of this node alone can: a network game's peers have been left by then.
struct KeptGame {
    LumpName mapName;
    FLZOMemFile file;
};

std::unique_ptr<KeptGame> KeepRunningGame() {
    if (GamePhase != GP_Level || DemoPlayback || NetGame) return nullptr;
    auto kept = std::make_unique<KeptGame>();
    kept->mapName = Level.mapName;
    kept->file.OpenInMemory();
    FObjectArchive archive(kept->file);
    WriteGame(archive);
    archive.ReleaseFile();
    kept->file.ReadKeptImage();
    return kept;
}

// The fault's message without the line feed that ends some of them.
std::string FaultText(const CRecoverableError& error) {
    std::string_view text = error.what();
    while (text.ends_with('\n')) text.remove_suffix(1);
    return std::string(text);
}

// Nodes that start up together resume a saved network game; a node that loads later does so alone.
void EndRunningGame() {
    G_FinishRecording();
    G_StopDemoPlayback();
    if (GamePhase != GP_StartUp) Net_LeaveGame();
}

// Whoever is here keeps the user info that all nodes know of him, and joins if the savegame lacks him.
void SeatPresentPlayers(const std::array<PlayerRecord, MaxPlayers>& present) {
    for (int number = 0; number < MaxPlayers; ++number) {
        PlayerRecord& player = Players[number];
        if (NodeOfPlayer(number) != nullptr) {
            player.userInfo = present[number].userInfo;
            if (!std::exchange(PlayerInGame[number], true)) {
                player.playerState = PlayerState::Reborn;
                G_PlacePlayer(number);
            }
        }
        if (PlayerInGame[number]) R_BuildPlayerColorTable(number, player.userInfo.color);
    }
}

void ResumeGame(OpenedSavegame& save, const LumpName& mapName, const std::array<PlayerRecord, MaxPlayers>& present) {
    G_ReplaceLevelSnapshots(std::move(save.snapshots));
    RandomSeeds = save.randomSeeds;
    G_ReplaceDeferredScripts(std::move(save.deferredScripts));
    WorldVariables = save.worldVariables;

    ByteReader settings(save.settings);
    C_UnpackCVarInfo(settings);
    EntryPosition = 0;
    save.tail->Load(SaveStage::BeforeLevel);
    {
        const ScopedValue restoring(RestoringSavegame, true);
        const ScopedValue streams(RandomSeeds, RandomSeeds);  // building the level draws from them
        G_StartGameOnMap(mapName.View());
    }
    LevelTime = save.levelTime;
    save.tail->Load(SaveStage::AfterLevel);
    BOT_SettleLevel();
    SeatPresentPlayers(present);
}

}  // namespace

std::string G_SavegamePath(int slot) {
    const std::string folder = CommandLine.HasSwitch("-cdrom") ? CdromDataFolder() : "";
    return Format("%s%s%d.bks", folder.c_str(), SavegameBaseName().c_str(), slot);
}

std::optional<std::string> G_SavegameDescription(const std::string& path) {
    const std::optional<ByteVector> file = M_TryReadWholeFile(path);
    if (!file) return std::nullopt;
    return std::string(ByteReader(*file).FixedText(SaveDescriptionSize).substr(0, SaveDescriptionSize - 1));
}

void G_RequestSaveGame(int slot, std::string_view description) {
    SaveDescription = description;
    G_PressSaveButton(slot);
}

void G_RequestLoadGame(std::string_view path) {
    PathToLoad = path;
    PendingAction = PA_LoadGame;
}

void G_WriteSavegame(int slot) {
    const std::string description = std::exchange(SaveDescription, {});
    const std::string path = G_SavegamePath(slot);
    LZOFile file(path, FileHeader(description.empty() ? "NET GAME" : description));
    FObjectArchive archive(file);
    WriteGame(archive);
    if (archive.ReleaseFile()) {
        D_PrintString(StringId::GGSAVED);
    } else {
        C_Print("Could not create savegame '%s'\n", path.c_str());
    }
}

void G_ReadSavegame() {
    PendingAction = PA_None;
    const std::optional<ByteVector> file = M_TryReadWholeFile(PathToLoad);
    if (!file) return G_RefuseRequest(Format("Could not read savegame '%s'", PathToLoad.c_str()));

    // A file too short to hold its signature is cut, not of another version.
    const std::string corrupt = Format("Savegame '%s' is corrupt", PathToLoad.c_str());
    ByteReader stream(*file);
    stream.Skip(SaveDescriptionSize);
    const ByteSpan signature = stream.Bytes(Signature.size());
    if (stream.Failed()) return G_RefuseRequest(corrupt);
    if (TextOf(signature) != Signature) return G_RefuseRequest("Savegame is from a different version");
    const LumpName mapName = stream.FixedText(MapNameLength);
    if (!stream.Failed() && W_TryNumForName(mapName) == NoLump) {
        return G_RefuseRequest(Format("Could not find map %s", mapName.c_str()));
    }

    // Damage to the compressed frame, to its snapshots' frames or to a section is told as the file being corrupt;
    // any other fault in its own words, as when it ended the game.
    std::optional<LZOFile> frame;
    std::optional<OpenedSavegame> save;
    bool toldAsCorrupt = true;
    try {
        save.emplace(frame.emplace(stream.Rest()));
        toldAsCorrupt = false;
        save->ReadState(mapName);
        toldAsCorrupt = true;
        save->ReadSections();
    } catch (const CRecoverableError& error) {
        if (!toldAsCorrupt) return G_RefuseRequest(FaultText(error));
        C_DevPrint("%s\n", error.what());
        return G_RefuseRequest(corrupt);
    }

    const bool paused = Paused;
    const Phase drawn = WipePhase;
    const std::unique_ptr<KeptGame> kept = KeepRunningGame();
    EndRunningGame();
    const std::array<PlayerRecord, MaxPlayers> present = Players;
    try {
        ResumeGame(*save, mapName, present);
    } catch (const CRecoverableError& error) {
        if (!kept) throw;
        OpenedSavegame running(kept->file);
        running.ReadState(kept->mapName);
        running.ReadSections();
        ResumeGame(running, kept->mapName, present);
        // Nothing but the refusal shows that the level was left: no wipe, and a paused game stays paused.
        WipePhase = drawn;
        if (paused) {
            Paused = true;
            S_SuspendMusic();
        }
        G_RefuseRequest(FaultText(error));
    }
}
