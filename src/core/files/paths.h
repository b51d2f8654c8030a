// Paths as text, and the folders that the program knows.
#pragma once

#include <string>
#include <string_view>

// The folder of the executable, ending in a slash.
extern std::string ProgramFolder;

// Where files are written under "-cdrom", when the program's own folder is read-only. It ends in a slash.
std::string CdromDataFolder();

// Turns backslashes into slashes.
std::string NormalizeSlashes(std::string_view path);

// Appends the extension, which includes its dot, unless the last component has one.
std::string AppendMissingExtension(std::string_view path, std::string_view extension);

// Whether a name from outside, used as a file's name, stays in the folder that it is opened in: no slash of either kind
// and no "..".
bool IsPlainFileName(std::string_view name);

// "a/b/" and "c" of "a/b/c.tar.gz".
std::string DirectoryPart(std::string_view path);
std::string BaseNamePart(std::string_view path);
