// The game editions that the engine knows, and the one whose data it found.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/flags.h"

enum class EditionFlag : std::uint32_t {
    NumberedMaps = 0x1,  // MAP01, not E1M1
    RawPages = 0x2,      // title and credit pages are bare 320x200 images
    FinaleMusicOnce = 0x8,
    MenuFourthEpisode = 0x20,
    MenuNoEpisodes = 0x40,  // only ever set together with MenuFourthEpisode
    FirstGame = 0x80,
};
template <>
inline constexpr bool IsFlagEnum<EditionFlag> = true;

// The frame around a reduced view.
struct BorderDefinition {
    int offset;
    int size;
    const char* topLeft;
    const char* top;
    const char* topRight;
    const char* left;
    const char* right;
    const char* bottomLeft;
    const char* bottom;
    const char* bottomRight;
};

// No name is null; an absent one is empty.
struct EditionInfo {
    Flags<EditionFlag> flags;
    const char* titlePage;
    std::array<const char*, 2> creditPages;
    const char* titleMusic;
    float titleTime;  // seconds, like the next two
    float advisoryTime;
    float creditTime;
    const char* chatSound;
    const char* finaleMusic;
    const char* finaleFlat;
    std::array<const char*, 3> finalePages;
    std::array<const char*, 2> infoPages;
    std::span<const char* const> quitSounds;
    int switchSet;
    const char* borderFlat;
    BorderDefinition border;
};

extern const EditionInfo TalmuEdition;
extern const EditionInfo MystrelEdition;
extern const EditionInfo MystrelOneEpisodeEdition;
extern const EditionInfo OneEpisodeEdition;
extern const EditionInfo ThreeEpisodeEdition;
extern const EditionInfo FourEpisodeEdition;
extern const EditionInfo NumberedMapEdition;

enum GameModeKind : int { GM_OneEpisode, GM_ThreeEpisodes, GM_MapNumbered, GM_FourEpisodes, GM_Unknown };
enum MapSetKind : int { MS_Varn, MS_Varn2, MS_QRX, MS_Cindrath };

// All three are chosen at start-up from the lumps of the main game data file.
extern EditionInfo Edition;
inline GameModeKind GameMode = GM_Unknown;
inline MapSetKind MapSet = MS_Varn;

inline bool MapsAreNumbered() { return Edition.flags.Has(EditionFlag::NumberedMaps); }
