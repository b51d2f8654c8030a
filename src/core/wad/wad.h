// All game data, as one table of lumps merged from the data files. The last lump of a name wins.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/memory/zone.h"
#include "core/wad/lump_name.h"

// The lumps between a pair of markers have a namespace of their own, so that a flat and a texture may share a name.
enum LumpNamespace : std::uint32_t {
    LNS_Global = 0,
    LNS_Sprites = 1,
    LNS_Flats = 2,
    LNS_Colormaps = 3,
    LNS_Skin = 0x80000000,
};

constexpr LumpNamespace SkinNamespace(int skin) { return LumpNamespace{LNS_Skin + static_cast<std::uint32_t>(skin)}; }

inline constexpr int NoLump = -1;
inline constexpr int NoFile = -1;

struct LumpRecord {
    LumpName Name;
    int FileHandle = NoFile;  // the same for all lumps of one file; NoFile for the markers around a namespace
    std::int32_t Position = 0;
    std::int32_t Size = 0;
    LumpNamespace Namespace = LNS_Global;
};

// Builds the table from these files, in order. A file that is no WAD becomes one lump; one that cannot be read is
// reported and skipped.
void W_InitMultipleFiles(const std::vector<std::string>& paths);

// The names in a file's directory, without loading it; none for a file that is no sound WAD.
std::vector<LumpName> W_ListLumps(const std::string& path);

// Below, a bad lump number is a recoverable error unless the comment says otherwise.
int W_LumpCount();
const LumpRecord& W_Lump(int lump);
int W_LumpLength(int lump);

// A bad number has the empty name, and its namespace cannot be assigned.
LumpName W_LumpName(int lump);
bool W_LumpNameIs(int lump, const LumpName& name);
void W_AssignNamespace(int lump, LumpNamespace space);

// NoLump when absent.
int W_FindLumpInNamespace(const LumpName& name, LumpNamespace space);
int W_TryNumForName(const LumpName& name);

// Absence is a recoverable error.
int W_GetNumForName(const LumpName& name);

// The next lump of this name in any namespace, from `cursor` (0 at first) on; NoLump after the last.
int W_NextLumpNamed(const LumpName& name, int& cursor);
std::vector<int> W_LumpsNamed(const LumpName& name);

// A private copy, for data that is parsed once.
std::vector<std::uint8_t> W_ReadLump(int lump);
std::string W_ReadLumpText(int lump);

// The lump's bytes in the zone, followed by a NUL. With ZT_Cache they last only until the next zone allocation; a lower
// tag keeps them, also against later calls with a higher one.
std::span<const std::uint8_t> W_CacheLumpNum(int lump, ZoneTag tag);
