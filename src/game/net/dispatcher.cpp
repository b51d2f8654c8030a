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

void ShowChat(const UserInfo& sender, ByteReader& stream) {
    const bool teamOnly = stream.U8() != 0 && !sender.team.empty();
    const std::string text(stream.TerminatedText());
    if (!teamOnly) {
        C_Print(PL_SAY, "%s: %s\n", sender.name.c_str(), text.c_str());
    } else if (EqualsNoCase(sender.team, LocalPlayer().userInfo.team)) {
        C_Print(PL_TEAMSAY, "(%s): %s\n", sender.name.c_str(), text.c_str());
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

constexpr const char* NoCheats = "cheats are not allowed in this game";
constexpr const char* OnlyFromADemo = "only a demo may hold it";

// What is refused is named with the argument that decided it.
std::string Described(NetCommandCode code, ByteReader arguments) {
    switch (code) {
        case NetCommandCode::Cheat: return Format("cheat %d", arguments.U8());
        case NetCommandCode::Give: return "give " + std::string(arguments.TerminatedText());
        case NetCommandCode::ServerInfo: return "server info";
        case NetCommandCode::DropPlayer: return "drop player";
        case NetCommandCode::ChangeMap: return "change map";
        case NetCommandCode::AddBot: return "add bot";
        case NetCommandCode::RemoveBots: return "remove bots";
        default: return std::to_string(static_cast<int>(code));
    }
}

// The rights that the senders' own consoles ask for, judged again on receipt: a peer may send any bytes. Null when
// the player may send the command.
const char* Refusal(int player, NetCommandCode code, ByteReader arguments) {
    static std::string onlyArbitrator;
    switch (code) {
        case NetCommandCode::Cheat: return Cheat_CodeAllowed(arguments.U8()) ? nullptr : NoCheats;
        case NetCommandCode::Give: return C_CheatsAllowed() ? nullptr : NoCheats;
        case NetCommandCode::ServerInfo:
        case NetCommandCode::ChangeMap:
        case NetCommandCode::AddBot:
        case NetCommandCode::RemoveBots:
            if (player == Arbitrator) return nullptr;
            onlyArbitrator = Format("only player %d may send it", Arbitrator + 1);
            return onlyArbitrator.c_str();
        case NetCommandCode::DropPlayer: return OnlyFromADemo;
        default: return nullptr;
    }
}

// For the log of packets, and for developers: a refused command changes nothing, so it would pass unseen.
void ReportRefusal(int player, NetCommandCode code, ByteReader arguments, const char* reason) {
    const std::string line =
        Format("Refused net command %s from %s (player %d): %s\n", Described(code, arguments).c_str(),
               Players[player].userInfo.name.c_str(), player + 1, reason);
    Net_Debug("%s", line.c_str());
    C_DevPrint("%s", line.c_str());
}

}  // namespace

void Net_DispatchCommand(NetCommandCode code, ByteReader& stream, int player) {
    switch (code) {
        case NetCommandCode::Music: return S_SwitchMusic(stream.TerminatedText(), true, MusicSource::LumpOnly);
        case NetCommandCode::Print: C_Print("%s", std::string(stream.TerminatedText()).c_str()); return;
        case NetCommandCode::CenterPrint: return C_CenterMessage(stream.TerminatedText());
        case NetCommandCode::UserInfo: return UserInfo_Parse(player, stream, true);
        case NetCommandCode::ServerInfo: return ServerInfo_Apply(stream);
        case NetCommandCode::Cheat: return Cheat_Apply(Players[player], stream.U8());
        case NetCommandCode::Give: return Cheat_GiveItems(Players[player], stream.TerminatedText());
        case NetCommandCode::Chat: return ShowChat(Players[player].userInfo, stream);
        case NetCommandCode::ChangeMap: return ChangeMap(stream.TerminatedText());
        case NetCommandCode::Suicide: return Cheat_KillSelf(Players[player]);
        case NetCommandCode::AddBot: return BOT_AddOne();
        case NetCommandCode::RemoveBots: return BOT_RemoveAll();
        default:
            ReportRefusal(player, code, stream, "unknown");
            I_ThrowRecoverable("Unknown net command: %d", static_cast<int>(code));
    }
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
        if (const char* reason = Refusal(player, code, arguments)) {
            ReportRefusal(player, code, arguments, reason);
            continue;
        }
        Net_DispatchCommand(code, arguments, player);
        if (DemoRecording) stored.insert(stored.end(), command.begin(), command.end());
    }
}
