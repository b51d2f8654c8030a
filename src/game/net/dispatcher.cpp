#include "game/net/dispatcher.h"

#include <string>
#include <utility>

#include "core/console/print.h"
#include "core/errors.h"
#include "core/text/strings.h"
#include "game/flow/cheat_commands.h"
#include "game/flow/cheats.h"
#include "game/flow/level_exit.h"
#include "game/net/debug_file.h"
#include "game/net/info_exchange.h"
#include "game/net/tic_entries.h"
#include "game/ui/messages.h"
#include "play/bots/bots.h"
#include "sound/music/music.h"
#include "sound/sound.h"
#include "world/edition.h"
#include "world/geometry.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

void ShowChat(const UserInfo& sender, const ChatCommand& chat) {
    const bool teamOnly = chat.teamOnly != 0 && !sender.team.empty();
    const std::string name = Printable(sender.name);
    const std::string text = Printable(chat.text);
    if (!teamOnly) {
        C_Print(PL_SAY, "%s: %s\n", name.c_str(), text.c_str());
    } else if (EqualsNoCase(sender.team, LocalPlayer().userInfo.team)) {
        C_Print(PL_TEAMSAY, "(%s): %s\n", name.c_str(), text.c_str());
    } else {
        return;
    }
    S_PlayLocal(EntityChannel::Voice, Edition.chatSound);
}

void ChangeMap(std::string_view name) {
    if (Sectors.empty()) return;  // there is no level to leave
    Level.nextMap = name.substr(0, MapNameLength);
    Level.flags.Set(LevelFlag::ChangedByNetCommand);
    G_LeaveToNextMap(0);
}

void DescribeArgument(std::string& text, std::uint8_t byte) { text += ' ' + std::to_string(byte); }
void DescribeArgument(std::string& text, std::string_view argument) { (text += ' ') += argument; }

// Its name and its arguments.
template <class Command>
std::string Describe(Command command) {
    std::string text = Command::Name;
    command.Transfer([&](const auto&... values) { (DescribeArgument(text, values), ...); });
    return text;
}

// The same, or the number of a code that names no command.
std::string Described(NetCommandCode code, ByteReader arguments) {
    std::string text = std::to_string(static_cast<int>(code));
    TicEntryCommands::Visit(code, arguments, [&](const auto& command) { text = Describe(command); });
    return text;
}

// For the log of packets, and for developers: a refused command changes nothing, so it would pass unseen.
void ReportRefusal(int player, const std::string& command, const std::string& reason) {
    const std::string line = Format("Refused net command %s from %s (player %d): %s\n", Printable(command).c_str(),
                                    Printable(Players[player].userInfo.name).c_str(), player + 1, reason.c_str());
    Net_Debug("%s", line.c_str());
    C_DevPrint("%s", line.c_str());
}

[[noreturn]] void RefuseUnknown(int player, NetCommandCode code, const std::string& command) {
    ReportRefusal(player, command, "unknown");
    I_ThrowRecoverable("Unknown net command: %d", static_cast<int>(code));
}

// In a network game the fault is one peer's, and every node reads the same bytes after it: each passes them over
// alike, and the game goes on. Elsewhere, as in a demo, it is an error.
void PassOverUnknown(int player, NetCommandCode code) {
    const std::string command = std::to_string(static_cast<int>(code));
    if (!NetGame) RefuseUnknown(player, code, command);
    ReportRefusal(player, command, "unknown; the rest of the player's commands in this tic are passed over");
}

// A text from the arbitrator may have lines of its own; each is printable.
std::string PrintableLines(std::string_view text) {
    std::string lines;
    for (std::size_t end = 0; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
        lines += Printable(text.substr(0, end)) + '\n';
    }
    return lines + Printable(text);
}

// Carries out a command for the player whose tic carried it.
struct Runner {
    int player;

    void operator()(const MusicCommand& command) const { S_SwitchMusic(command.song, true, MusicSource::LumpOnly); }
    void operator()(const PrintCommand& command) const { C_Print("%s", PrintableLines(command.text).c_str()); }
    void operator()(const CenterPrintCommand& command) const { C_CenterMessage(PrintableLines(command.text)); }
    void operator()(const UserInfoCommand& command) const { UserInfo_Parse(player, command.pairs, true); }
    void operator()(const ServerInfoCommand& command) const { ServerInfo_Apply(command.pairs); }
    void operator()(const CheatCommand& command) const { Cheat_Apply(Players[player], command.cheat); }
    void operator()(const GiveCommand& command) const { Cheat_GiveItems(Players[player], command.items); }
    void operator()(const ChatCommand& command) const { ShowChat(Players[player].userInfo, command); }
    void operator()(const ChangeMapCommand& command) const { ChangeMap(command.map); }
    void operator()(const SuicideCommand& /*command*/) const { Cheat_KillSelf(Players[player]); }
    void operator()(const AddBotCommand& /*command*/) const { BOT_AddOne(); }
    void operator()(const RemoveBotsCommand& /*command*/) const { BOT_RemoveAll(); }

    // Only a demo holds it, and the demo player runs it.
    void operator()(const DropPlayerCommand& command) const {
        RefuseUnknown(player, DropPlayerCommand::Code, Describe(command));
    }
};

const std::string NoCheats = "cheats are not allowed in this game";

std::string OnlyTheArbitrator(int player) {
    return player == Arbitrator ? "" : Format("only player %d may send it", Arbitrator + 1);
}

// The rights that the senders' own consoles ask for, judged again on receipt: a peer may send any bytes. Empty when
// the player may send the command.
template <class Command>
std::string RefusalOf(const Command& /*command*/, int /*player*/) {
    return {};
}
std::string RefusalOf(const CheatCommand& command, int /*player*/) {
    return Cheat_CodeAllowed(command.cheat) ? "" : NoCheats;
}
std::string RefusalOf(const GiveCommand& /*command*/, int /*player*/) { return C_CheatsAllowed() ? "" : NoCheats; }
std::string RefusalOf(const MusicCommand& /*command*/, int player) { return OnlyTheArbitrator(player); }
std::string RefusalOf(const PrintCommand& /*command*/, int player) { return OnlyTheArbitrator(player); }
std::string RefusalOf(const CenterPrintCommand& /*command*/, int player) { return OnlyTheArbitrator(player); }
std::string RefusalOf(const ServerInfoCommand& /*command*/, int player) { return OnlyTheArbitrator(player); }
std::string RefusalOf(const ChangeMapCommand& /*command*/, int player) { return OnlyTheArbitrator(player); }
std::string RefusalOf(const AddBotCommand& /*command*/, int player) { return OnlyTheArbitrator(player); }
std::string RefusalOf(const RemoveBotsCommand& /*command*/, int player) { return OnlyTheArbitrator(player); }
std::string RefusalOf(const DropPlayerCommand& /*command*/, int /*player*/) { return "only a demo may hold it"; }

bool IsKnown(NetCommandCode code, ByteReader arguments) {
    return TicEntryCommands::Visit(code, arguments, [](const auto& /*known*/) {});
}

std::string Refusal(int player, NetCommandCode code, ByteReader arguments) {
    std::string reason;
    TicEntryCommands::Visit(code, arguments, [&](const auto& command) { reason = RefusalOf(command, player); });
    return reason;
}

}  // namespace

void Net_DispatchCommand(NetCommandCode code, ByteReader& stream, int player) {
    if (!TicEntryCommands::Visit(code, stream, Runner{player})) RefuseUnknown(player, code, Described(code, stream));
}

void Proto_RunTicNetCommands(int player, int slot) {
    NetCommandBuffer& stored = TicRings[player][slot].netCommands;
    if (!IsFirstTicOfCommand() || stored.empty()) return;

    // Taken out first: after an error the tic is run again, and must not meet the same command.
    const NetCommandBuffer commands = std::exchange(stored, {});
    for (ByteReader stream(commands); !stream.AtEnd();) {
        const ByteSpan command = TakeNetCommand(stream);
        ByteReader arguments(command);
        const auto code = static_cast<NetCommandCode>(arguments.U8());
        if (!IsKnown(code, arguments)) return PassOverUnknown(player, code);
        if (const std::string reason = Refusal(player, code, arguments); !reason.empty()) {
            ReportRefusal(player, Described(code, arguments), reason);
            continue;
        }
        Net_DispatchCommand(code, arguments, player);
        if (DemoRecording) stored.insert(stored.end(), command.begin(), command.end());
    }
}
