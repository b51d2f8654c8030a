// Changes of the game that travel inside a tic, so that every node and every demo makes them at the same moment.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/files/bytes.h"
#include "core/text/strings.h"

enum class NetCommandCode : std::uint8_t {
    EntryEnd = 1,  // the packed player command follows
    DemoRepeat = 2,
    Music = 4,
    Print = 5,
    CenterPrint = 6,
    DemoEnd = 7,
    UserInfo = 8,
    ServerInfo = 9,
    Cheat = 10,
    Give = 11,
    Chat = 12,
    DropPlayer = 13,
    ChangeMap = 14,
    Suicide = 15,
    AddBot = 16,
    RemoveBots = 17,
};

// Each command's arguments, in the order they travel after its code. `Transfer` names them once for the writers and
// the readers alike, so that the two cannot drift apart. An argument is a byte (std::uint8_t) or a text ending at a
// NUL (std::string_view: when read, it points into the bytes it was read from).
struct WithoutArguments {
    void Transfer(auto&& /*arguments*/) {}
};

struct MusicCommand {
    static constexpr NetCommandCode Code = NetCommandCode::Music;
    static constexpr const char* Name = "music";
    std::string_view song;
    void Transfer(auto&& arguments) { arguments(song); }
};

// The text is shown as it stands, never used as a format.
struct PrintCommand {
    static constexpr NetCommandCode Code = NetCommandCode::Print;
    static constexpr const char* Name = "print";
    std::string_view text;
    void Transfer(auto&& arguments) { arguments(text); }
};

struct CenterPrintCommand {
    static constexpr NetCommandCode Code = NetCommandCode::CenterPrint;
    static constexpr const char* Name = "centred print";
    std::string_view text;
    void Transfer(auto&& arguments) { arguments(text); }
};

// Backslash-separated keys and values of the sender's user info.
struct UserInfoCommand {
    static constexpr NetCommandCode Code = NetCommandCode::UserInfo;
    static constexpr const char* Name = "user info";
    std::string_view pairs;
    void Transfer(auto&& arguments) { arguments(pairs); }
};

// Backslash-separated names and values of shared cvars.
struct ServerInfoCommand {
    static constexpr NetCommandCode Code = NetCommandCode::ServerInfo;
    static constexpr const char* Name = "server info";
    std::string_view pairs;
    void Transfer(auto&& arguments) { arguments(pairs); }
};

struct CheatCommand {
    static constexpr NetCommandCode Code = NetCommandCode::Cheat;
    static constexpr const char* Name = "cheat";
    std::uint8_t cheat = 0;  // a CheatCode
    void Transfer(auto&& arguments) { arguments(cheat); }
};

struct GiveCommand {
    static constexpr NetCommandCode Code = NetCommandCode::Give;
    static constexpr const char* Name = "give";
    std::string_view items;
    void Transfer(auto&& arguments) { arguments(items); }
};

struct ChatCommand {
    static constexpr NetCommandCode Code = NetCommandCode::Chat;
    static constexpr const char* Name = "chat";
    std::uint8_t teamOnly = 0;  // non-zero: for the sender's team mates
    std::string_view text;
    void Transfer(auto&& arguments) { arguments(teamOnly, text); }
};

// Only a demo says this.
struct DropPlayerCommand {
    static constexpr NetCommandCode Code = NetCommandCode::DropPlayer;
    static constexpr const char* Name = "drop player";
    std::uint8_t player = 0;
    void Transfer(auto&& arguments) { arguments(player); }
};

struct ChangeMapCommand {
    static constexpr NetCommandCode Code = NetCommandCode::ChangeMap;
    static constexpr const char* Name = "change map";
    std::string_view map;
    void Transfer(auto&& arguments) { arguments(map); }
};

struct SuicideCommand : WithoutArguments {
    static constexpr NetCommandCode Code = NetCommandCode::Suicide;
    static constexpr const char* Name = "suicide";
};

struct AddBotCommand : WithoutArguments {
    static constexpr NetCommandCode Code = NetCommandCode::AddBot;
    static constexpr const char* Name = "add bot";
};

struct RemoveBotsCommand : WithoutArguments {
    static constexpr NetCommandCode Code = NetCommandCode::RemoveBots;
    static constexpr const char* Name = "remove bots";
};

// In a demo, in place of a player's entry: his last command, as many times as the count and once more. Like the
// packed command after NetCommandCode::EntryEnd, the count belongs to the entry: passing over commands stops
// before it.
struct DemoRepeatCommand {
    static constexpr NetCommandCode Code = NetCommandCode::DemoRepeat;
    static constexpr const char* Name = "demo repeat";
    std::uint8_t count = 0;
    void Transfer(auto&& arguments) { arguments(count); }
};

struct DemoEndCommand : WithoutArguments {
    static constexpr NetCommandCode Code = NetCommandCode::DemoEnd;
    static constexpr const char* Name = "demo end";
};

inline void WriteNetArgument(std::uint8_t byte, ByteWriter& stream) { stream.U8(byte); }
inline void WriteNetArgument(std::string_view text, ByteWriter& stream) { stream.TerminatedText(UpToNul(text)); }
inline void ReadNetArgument(std::uint8_t& byte, ByteReader& stream) { byte = stream.U8(); }
inline void ReadNetArgument(std::string_view& text, ByteReader& stream) { text = stream.TerminatedText(); }

// The code, then the arguments.
template <class Command>
void Net_WriteCommand(Command command, ByteWriter& stream) {
    stream.U8(static_cast<std::uint8_t>(Command::Code));
    command.Transfer([&](const auto&... arguments) { (WriteNetArgument(arguments, stream), ...); });
}

// The arguments of a command whose code has been read. A cut command leaves the stream failed.
template <class Command>
Command Net_ReadArguments(ByteReader& stream) {
    Command command;
    command.Transfer([&](auto&... arguments) { (ReadNetArgument(arguments, stream), ...); });
    return command;
}

// A set of commands to be told apart by their codes.
template <class... Commands>
struct NetCommandSet {
    // Reads the arguments of the command with this code and hands the command to `visit`. False, with nothing read,
    // when no command of the set has the code.
    static bool Visit(NetCommandCode code, ByteReader& stream, auto&& visit) {
        return ((code == Commands::Code && (visit(Net_ReadArguments<Commands>(stream)), true)) || ...);
    }
};

// Those that a tic entry may carry.
using TicEntryCommands = NetCommandSet<MusicCommand, PrintCommand, CenterPrintCommand, UserInfoCommand,
                                       ServerInfoCommand, CheatCommand, GiveCommand, ChatCommand, DropPlayerCommand,
                                       ChangeMapCommand, SuicideCommand, AddBotCommand, RemoveBotsCommand>;

// Append to the local tic that is built next: first the code, then its arguments. Before the first tic is opened
// they do nothing.
void Net_QueueBytes(ByteSpan bytes);
void Net_QueueByte(NetCommandCode code);
void Net_QueueByte(std::uint8_t value);
void Net_QueueWord(std::int16_t value);
void Net_QueueLong(std::int32_t value);
void Net_QueueString(std::string_view text);

template <class Command>
void Net_Queue(const Command& command) {
    ByteWriter bytes;
    Net_WriteCommand(command, bytes);
    Net_QueueBytes(bytes.data);
}
