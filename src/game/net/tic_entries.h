// Tic entries, in which packets carry a player's tics, and the rings in which those wait for the game ticker.
#pragma once

#include <array>
#include <cstdint>

#include "core/files/bytes.h"
#include "world/game_state.h"
#include "world/net_commands.h"
#include "world/tic_command.h"

using NetCommandBuffer = ByteVector;

// On the wire: the consistency word, the net commands, NetCommandCode::EntryEnd and the packed player command.
struct TicEntry {
    TicCommand command;
    NetCommandBuffer netCommands;
};

// The longest an entry can be apart from its net commands.
inline constexpr std::size_t TicEntryOverhead = 2 + 1 + MaxEncodedCommandLength;

// Both by player and RingSlot.
inline std::array<std::array<TicEntry, BACKUPTICS>, MaxPlayers> TicRings;
inline std::array<std::array<std::int16_t, BACKUPTICS>, MaxPlayers> ConsistencyRings;

// Commands are numbered in units of TicDuplication game tics.
inline int CommandTic() { return gametic / TicDuplication; }
inline bool IsFirstTicOfCommand() { return gametic % TicDuplication == 0; }
constexpr int RingSlot(int commandTic) { return commandTic % BACKUPTICS; }

// NetCommandCode::EntryEnd and the packed command.
void Proto_WriteCommandEntry(const PlayerCommand& command, ByteWriter& stream);
void Proto_WriteTicEntry(const TicCommand& command, ByteSpan netCommands, ByteWriter& stream);

// All three leave the stream failed when it ends too early.
void Net_PassOverCommand(NetCommandCode code, ByteReader& stream);
void Proto_SkipTics(ByteReader& stream, int count);
void Proto_ParseTicEntry(ByteReader& stream, int player, int tic);

// Takes one net command, its code included, off the stream.
ByteSpan TakeNetCommand(ByteReader& stream);
