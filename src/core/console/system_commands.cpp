// The commands about the program and the machine rather than the game.
#include <algorithm>
#include <filesystem>

#include "core/console/command.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "core/exit_functions.h"
#include "core/files/paths.h"
#include "core/memory/zone.h"
#include "core/text/strings.h"
#include "host/folders.h"

namespace {

// '*' stands for any run of characters and '?' for any one. Case is ignored.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // reached[n]: the pattern so far matches the first n characters of the name.
    std::vector<bool> reached(name.size() + 1);
    // Before any of the pattern is read, only the empty prefix matches.
    reached[0] = true;
    for (const char wanted : pattern) {
        if (wanted == '*') {
            // A star may swallow any number of characters, so every prefix from the shortest one
            // reached onwards is reached. If none was, the range is empty and nothing changes.
            std::fill(std::find(reached.begin(), reached.end(), true), reached.end(), true);
            continue;
        }
        // Runs backwards because reached[n] needs reached[n - 1] as it was before this pattern
        // character. For the name "ab" and the pattern "?b", '?' leaves only reached[1] set and
        // 'b' only reached[2], which is a match.
        for (std::size_t n = name.size(); n > 0; --n) {
            reached[n] = reached[n - 1] && (wanted == '?' || ToLower(wanted) == ToLower(name[n - 1]));
        }
        // This pattern character has consumed one of the name, so the empty prefix no longer
        // matches.
        reached[0] = false;
    }
    return reached.back();
}

bool IsFolder(const std::string& path) {
    // With an error code the call returns false on failure instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

void ListFiles(const CommandArgs& args) {
    std::string word = NormalizeSlashes(args[1]);
    // Makes a folder given without its slash list its contents, not its own name.
    if (IsFolder(word) && !word.ends_with('/')) word += '/';
    // Without a slash, npos + 1 wraps to 0 and the whole word is the pattern. "maps/e1*" gives 5,
    // so the folder is "maps/" and the pattern "e1*".
    const std::size_t nameStart = word.rfind('/') + 1;
    const std::string folder = nameStart > 0 ? word.substr(0, nameStart) : "./";
    const std::string pattern = nameStart < word.size() ? word.substr(nameStart) : "*";
    if (!IsFolder(folder)) {
        C_Print("%s not found\n", folder.c_str());
        return;
    }

    std::vector<host::FolderEntry> entries = host::ListFolder(folder);
    std::erase_if(entries, [&](const host::FolderEntry& entry) { return !MatchesPattern(entry.name, pattern); });
    C_Print(entries.empty() ? "Nothing matching %s%s\n" : "Listing of %s%s:\n", folder.c_str(), pattern.c_str());
    for (const host::FolderEntry& entry : entries) {
        if (entry.isFolder) {
            C_PrintHighlighted("%s <dir>\n", entry.name.c_str());
        } else {
            C_Print("%s\n", entry.name.c_str());
        }
    }
}

const ConsoleCommand listFilesCommand("dir", ListFiles);
const ConsoleCommand quitCommand("quit", [] { I_Exit(0); });
const ConsoleCommand versionCommand("gameversion", [] { C_Print("%d.%d : Jul  4 2001\n", 0, 11); });

// The typed text passes through "%s", so percent signs in it are harmless to the formatting.
const ConsoleCommand errorCommand("error",
                                  [](const CommandArgs& args) { I_ThrowRecoverable("%s", args.JoinFrom(1).c_str()); });

const ConsoleCommand dumpHeapCommand("dumpheap", [](const CommandArgs& args) {
    Z_PrintBlocks(args.Count() > 1 ? args.Int(1) : ZT_Static, args.Count() > 2 ? args.Int(2) : ZT_Cache);
});

}  // namespace
