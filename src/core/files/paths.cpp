/*
 * Takes paths apart and completes them purely as text, without checking the disk; CdromDataFolder
 * alone consults the environment.
 */
#include "core/files/paths.h"

#include <algorithm>

#include "host/folders.h"

std::string ProgramFolder;

namespace {

std::string_view LastComponent(std::string_view path) {
    // Only '/' separates here, so backslashes must have gone through NormalizeSlashes first.
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string CdromDataFolder() { return host::FolderFromEnvironment("HOME").value_or("") + "braskdat/"; }

std::string NormalizeSlashes(std::string_view path) {
    std::string normal(path);
    std::replace(normal.begin(), normal.end(), '\\', '/');
    return normal;
}

bool IsPlainFileName(std::string_view name) {
    return name.find_first_of("/\\") == std::string_view::npos && name.find("..") == std::string_view::npos;
}

std::string AppendMissingExtension(std::string_view path, std::string_view extension) {
    // A dot that begins the path is not that of an extension.
    const std::string_view name = LastComponent(path.substr(path.empty() ? 0 : 1));
    std::string complete(path);
    // In "a.b/c" the dot belongs to a folder, so the extension is still added.
    if (name.find('.') == std::string_view::npos) complete += extension;
    return complete;
}

std::string DirectoryPart(std::string_view path) {
    // Drops the last character so that a closing slash is not the one found: "a/b/" gives "a/".
    if (!path.empty()) path.remove_suffix(1);
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(path.substr(0, slash == std::string_view::npos ? 0 : slash + 1));
}

std::string BaseNamePart(std::string_view path) {
    const std::string_view name = LastComponent(path);
    // Cuts at the first dot; without one, npos keeps the whole name.
    return std::string(name.substr(0, name.find('.')));
}
