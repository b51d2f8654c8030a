/*
 * Wraps the standard filesystem calls so that their failures come back as plain values: a fallback
 * path, a shorter list or false.
 */
#include "host/folders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace host {

namespace fs = std::filesystem;

std::string ExecutableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    // Joining an empty path adds the closing slash: "/opt/game/run" gives "/opt/game/".
    return error ? "./" : (executable.parent_path() / "").string();
}

std::optional<std::string> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::string folder = value;
    std::replace(folder.begin(), folder.end(), '\\', '/');
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

std::vector<FolderEntry> ListFolder(const std::string& folder) {
    std::vector<FolderEntry> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // Kept apart from the loop's own error, so that a dangling link is listed as no folder and
        // does not end the listing.
        std::error_code brokenLink;
        entries.push_back({entry->path().filename().string(), entry->is_directory(brokenLink)});
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

bool MakeFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Asked afresh, since create_directories also returns false for a folder that was already
    // there.
    return fs::is_directory(folder, error);
}

}  // namespace host
