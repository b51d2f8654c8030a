#include "game/net/dispatcher.h"

#include <utility>

#include "core/console/print.h"
#include "core/errors.h"
#include "core/text/strings.h"
#include "game/flow/cheats.h"
#include "game/flow/level_exit.h"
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

bool MaySend(int player, NetCommandCode code) {
    switch (code) {
        case NetCommandCode::ServerInfo:
        case NetCommandCode::ChangeMap:
        case NetCommandCode::AddBot:
        case NetCommandCode::RemoveBots: return player == Arbitrator;
        case NetCommandCode::DropPlayer: return false;  // only a demo can say this
        default: return true;
    }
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
        default: I_ThrowRecoverable("Unknown net command: %d", static_cast<int>(code));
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
        if (!MaySend(player, code)) continue;
        Net_DispatchCommand(code, arguments, player);
        if (DemoRecording) stored.insert(stored.end(), command.begin(), command.end());
    }
}
