// Finding, listing and making folders.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// The folder that holds the running executable, ending in a slash.
std::string ExecutableFolder();

// The folder that an environment variable names, ending in a slash; nothing when it is unset or empty.
std::optional<std::string> FolderFromEnvironment(const char* variable);

struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

// Sorted by name; empty when the folder cannot be read.
std::vector<FolderEntry> ListFolder(const std::string& folder);

// True when the folder exists afterwards.
bool MakeFolder(const std::string& folder);

}  // namespace host
