// The layout of a demo file: a FORM of chunks, the last of which holds the tics.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/bytes.h"
#include "world/game_state.h"

inline constexpr int CurrentDemoVersion = 275;
inline constexpr int OldestVersionToPlayOurs = 269;

namespace ChunkId {
inline constexpr std::string_view Form = "FORM";
inline constexpr std::string_view DemoForm = "BKDM";
inline constexpr std::string_view Header = "BKHD";
inline constexpr std::string_view UserInfo = "UINF";
inline constexpr std::string_view Settings = "VARS";
inline constexpr std::string_view Body = "BODY";
}  // namespace ChunkId

// A chunk is its identifier, the length of its data, the data, and a pad byte after an odd length.
// Opening one returns the place of its length, which closing it fills in.
std::size_t Proto_OpenChunk(std::string_view identifier, ByteWriter& stream);
void Proto_CloseChunk(std::size_t lengthOffset, ByteWriter& stream);

// The spans lie in the file's bytes.
struct DemoHeader {
    int version = 0;
    std::string mapName;
    std::uint32_t seed = 0;
    int consolePlayer = 0;
    std::array<std::optional<ByteSpan>, MaxPlayers> userInfo;  // of those who play
    ByteSpan settings;
    ByteSpan body;  // may end in the middle of a tic
};

// For a file that begins with ChunkId::Form. Changes nothing in the game; returns null, or why the demo cannot play.
const char* G_ReadDemoHeader(ByteSpan file, DemoHeader& header);

// With slashes, and ".lmp" unless it has an extension.
std::string DemoFileName(std::string_view name);
