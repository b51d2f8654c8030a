// Changes of the game that travel inside a tic, so that every node and every demo makes them at the same moment.
#pragma once

#include <cstdint>
#include <string_view>

enum class NetCommandCode : std::uint8_t {
    EntryEnd = 1,     // the packed player command follows
    DemoRepeat = 2,   // count byte
    Music = 4,        // string
    Print = 5,        // string
    CenterPrint = 6,  // string
    DemoEnd = 7,
    UserInfo = 8,     // string
    ServerInfo = 9,   // string
    Cheat = 10,       // cheat code byte
    Give = 11,        // string
    Chat = 12,        // team-only byte, string
    DropPlayer = 13,  // player byte
    ChangeMap = 14,   // string
    Suicide = 15,
    AddBot = 16,
    RemoveBots = 17,
};

// Append to the local tic that is built next: first the code, then its arguments.
void Net_QueueByte(NetCommandCode code);
void Net_QueueByte(std::uint8_t value);
void Net_QueueWord(std::int16_t value);
void Net_QueueLong(std::int32_t value);
void Net_QueueString(std::string_view text);
