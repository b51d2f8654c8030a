/*
 * Searches folders for the main data file, tells the edition from the lumps in it, and builds the
 * load order of all data files. D_LocateGameData runs the search and writes the globals Edition,
 * GameMode and MapSet; the path it returns is what D_ListDataFiles later puts into the load order.
 * The search and the text that reports its failure draw on the same two lists, so they cannot
 * disagree. The command line and ProgramFolder must be set before any of this runs.
 */
#include "app/data_files.h"

#include <algorithm>

#include "core/config/command_line.h"
#include "core/console/print.h"
#include "core/files/paths.h"
#include "core/files/whole_file.h"
#include "core/text/strings.h"
#include "core/wad/wad.h"
#include "host/folders.h"
#include "world/edition.h"

namespace {

// The order is the priority within one folder: where varn2.wad and varn.wad lie side by side,
// varn2.wad is taken.
constexpr const char* KnownNames[] = {"varn2f.wad", "varn2.wad", "cindrath.wad", "qrx.wad",
                                      "varnu.wad",  "varn.wad",  "varn1.wad"};

std::vector<std::string> NamesToTry() {
    std::vector<std::string> names(std::begin(KnownNames), std::end(KnownNames));
    if (const auto named = CommandLine.SwitchValue("-iwad")) {
        // At the front, so that the named file wins over the known names in the same folder. Those
        // stay behind it as fallbacks.
        names.insert(names.begin(), AppendMissingExtension(NormalizeSlashes(*named), ".wad"));
    }
    return names;
}

// The first, which is empty, is the current folder.
std::vector<std::string> FoldersToTry() {
    std::vector<std::string> folders{"", ProgramFolder};
    for (const char* variable : {"VARNWADDIR", "HOME"}) {
        if (const auto folder = host::FolderFromEnvironment(variable)) folders.push_back(*folder);
    }
    return folders;
}

std::optional<std::string> D_ProbeGameDataFolder(const std::string& folder) {
    for (const std::string& name : NamesToTry()) {
        // Folder and name are joined as they are, so a folder must end in a separator or be empty.
        // A full path given with -iwad is matched through the empty folder.
        if (PathIsReadable(folder + name)) return folder + name;
    }
    return std::nullopt;
}

std::string FindMainFile() {
    // Folders outrank names: varn1.wad in the current folder is taken before varn2f.wad in the
    // program's folder.
    for (const std::string& folder : FoldersToTry()) {
        if (const auto path = D_ProbeGameDataFolder(folder)) return *path;
    }
    return {};
}

struct Identity {
    const char* title;
    const EditionInfo& edition;
    GameModeKind mode;
    MapSetKind mapSet = MS_Varn;
    Flags<EditionFlag> addedFlags;
};

// An edition is known by lumps that only it has.
class LumpProbe {
public:
    explicit LumpProbe(const std::string& path) : names(W_ListLumps(path)) {}

    bool Has(const LumpName& name) const { return std::find(names.begin(), names.end(), name) != names.end(); }

private:
    std::vector<LumpName> names;
};

// The first lump found decides, so the order of the tests matters for a file that has several of
// them. A file with none is plain VARN 2.
Identity IdentifyNumberedMaps(const LumpProbe& file) {
    if (file.Has("REDQRX2")) return {"VARN 2: QRX", NumberedMapEdition, GM_MapNumbered, MS_QRX};
    if (file.Has("CAMO1")) return {"VARN 2: Cindrath", NumberedMapEdition, GM_MapNumbered, MS_Cindrath};
    if (file.Has("ANIMDEFS")) return {"Talmu", TalmuEdition, GM_MapNumbered, MS_Varn2};
    return {"VARN 2", NumberedMapEdition, GM_MapNumbered, MS_Varn2};
}

Identity IdentifyFirstGame(const LumpProbe& file) {
    if (!file.Has("E2M1")) return {"VARN (one episode)", OneEpisodeEdition, GM_OneEpisode};
    if (!file.Has("E4M1")) return {"VARN (three episodes)", ThreeEpisodeEdition, GM_ThreeEpisodes};
    return {"VARN (four episodes)", FourEpisodeEdition, GM_FourEpisodes};
}

Identity IdentifyMystrel(const LumpProbe& file) {
    // The mode depends on the episodes alone. A file with E2M1 but no E4M1 gets GM_ThreeEpisodes,
    // whether or not it has EXTENDED.
    const GameModeKind mode = IdentifyFirstGame(file).mode;
    if (!file.Has("E2M1")) return {"Mystrel (one episode)", MystrelOneEpisodeEdition, mode};
    if (!file.Has("EXTENDED")) return {"Mystrel", MystrelEdition, mode};
    return {"Mystrel (extended)", MystrelEdition, mode, MS_Varn, EditionFlag::MenuNoEpisodes};
}

Identity Identify(const LumpProbe& file) {
    // Tested first, so a file that has both MAP01 and E1M1 counts as one with numbered maps.
    if (file.Has("MAP01")) return IdentifyNumberedMaps(file);
    if (file.Has("E1M1")) return file.Has("FINAL2") ? IdentifyMystrel(file) : IdentifyFirstGame(file);
    return {"Public VARN - ", OneEpisodeEdition, GM_Unknown};
}

}  // namespace

GameData D_LocateGameData() {
    const std::string path = FindMainFile();
    if (path.empty()) C_Print("Game mode indeterminate.\n");

    const Identity identity = Identify(LumpProbe(path));
    Edition = identity.edition;
    // Added after the assignment, which would otherwise overwrite the extra flags.
    Edition.flags.Set(identity.addedFlags);
    GameMode = identity.mode;
    MapSet = identity.mapSet;
    return {path, identity.title};
}

std::string D_DescribeGameDataSearch() {
    std::string text = "No main game data file was found. These names were tried:\n ";
    for (const std::string& name : NamesToTry()) text += " " + name;
    text += "\nin these folders:";
    for (const std::string& folder : FoldersToTry()) text += "\n  " + (folder.empty() ? "the current folder" : folder);
    return text + "\nName the file with -iwad, or its folder with the environment variable VARNWADDIR.";
}

// With varn.wad as the main file, one skin a.wad and "-file b.wad", the order is ulmaris.wad,
// varn.wad, a.wad, ulmaris.wad, b.wad.
std::vector<std::string> D_ListDataFiles(const GameData& game) {
    const std::string engineFile = ProgramFolder + "ulmaris.wad";
    const std::string skinFolder = ProgramFolder + "skins/";

    std::vector<std::string> files{engineFile};
    if (!game.path.empty()) files.push_back(game.path);
    for (const host::FolderEntry& entry : host::ListFolder(skinFolder)) {
        if (!entry.isFolder && EndsWithNoCase(entry.name, ".wad")) files.push_back(skinFolder + entry.name);
    }
    files.push_back(engineFile);  // again, so that only the user's own files override it
    for (const std::string& named : CommandLine.CollectFiles("-file", ".wad", true)) files.push_back(named);
    return files;
}
