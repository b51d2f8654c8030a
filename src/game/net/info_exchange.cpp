/*
 * Player settings and shared console variables travel here as text of the form
 * \key\value\key\value. A change to one cvar is queued as a net command with a single pair, while
 * a player's whole info is written as one string of pairs. Reading goes through one splitter,
 * which hands the pairs to SetUserValue for a player's record or to ServerInfo_SetCvar for a cvar.
 * Queuing a change does not touch the player's record; that happens when text is parsed, or in
 * UserInfo_FromCvars.
 */
#include "game/net/info_exchange.h"

#include <algorithm>

#include "core/errors.h"
#include "core/files/bytes.h"
#include "core/text/strings.h"
#include "core/upcalls.h"
#include "game/ui/status_bar.h"
#include "play/bots/capture_the_flag.h"
#include "render/palette/translations.h"
#include "render/textures/skins.h"
#include "render/view/status_bar_area.h"
#include "world/actor.h"
#include "world/net_commands.h"
#include "world/player.h"

namespace {

constexpr CVarFlags UserInfoFlags = CVF_CONFIG | CVF_PLAYERINFO;
constexpr int MaxAutoaim = 5000;
constexpr double AimDistanceScale = 16384;

// The key, the value, two backslashes and the NUL must stay below this.
constexpr std::size_t DescriptorLimit = 256;

// A backslash in a value would begin a key of the sender's choosing.
std::string Pair(std::string_view key, std::string value) {
    std::erase(value, '\\');
    return '\\' + std::string(key) + '\\' + value;
}

// The 1 is the NUL, so a pair may have at most 254 characters: with the key "name", that leaves
// 248 for the value.
bool Fits(const std::string& pair) { return pair.size() + 1 < DescriptorLimit; }

// A UserInfoCommand or a ServerInfoCommand.
template <class Command>
void QueuePair(const char* kind, const std::string& key, std::string_view value) {
    const std::string pair = Pair(key, std::string(value));
    // Thrown before anything is queued, so a value that is too long is refused whole and not cut.
    if (!Fits(pair)) I_ThrowRecoverable("%s info descriptor too big", kind);
    Net_Queue(Command{pair});
}

// Text without a leading backslash holds no pairs and is passed over. "\name\Ann\team\" visits
// name with "Ann" and then team with an empty value.
template <class Visitor>
void ForEachPair(std::string_view text, Visitor visit) {
    if (!text.starts_with('\\')) return;
    text.remove_prefix(1);
    while (!text.empty()) {
        const std::string key(TakeUntil(text, '\\'));
        const std::string value(TakeUntil(text, '\\'));
        visit(key, value);
    }
}

std::int32_t AimDistanceOf(std::string_view text) {
    // The text "5000" becomes 81920000, which is also the upper bound and fits 32 bits. The clamp
    // is needed here as well as in UserInfo_BroadcastCvar, because text from another node has not
    // passed through this node's cvar.
    return std::clamp(FloatToInt(TextToFloat(text) * AimDistanceScale), 0, FloatToInt(MaxAutoaim * AimDistanceScale));
}

void SetName(UserInfo& info, const std::string& value, bool announce) {
    const std::string name = value.substr(0, MaxUserNameLength);
    // Printed before the assignment, while info.name still holds the old name.
    if (announce) C_Print("%s is now known as %s\n", Printable(info.name).c_str(), Printable(name).c_str());
    info.name = name;
}

void SetTeam(PlayerRecord& player, const std::string& value, bool announce) {
    // Called while userInfo.team still names the old team, and with the value before it is cut to
    // length.
    CTF_PlayerChangesTeam(player, value);
    UserInfo& info = player.userInfo;
    info.team = value.substr(0, MaxUserNameLength);
    if (!announce) return;
    if (info.team.empty()) {
        C_Print("%s is not on a team\n", Printable(info.name).c_str());
    } else {
        C_Print("%s joined the %s team\n", Printable(info.name).c_str(), Printable(info.team).c_str());
    }
}

void SetColor(int player, std::string_view value) {
    Players[player].userInfo.color = V_ParseColorString(value);
    R_BuildPlayerColorTable(player, Players[player].userInfo.color);
    R_RepaintStatusBar();
}

void SetSkin(PlayerRecord& player, std::string_view value) {
    player.userInfo.skin = R_SkinIndexForName(value);
    if (!player.body) return;  // the status bar takes up the skin with the next level
    // The body holds a sprite number of its own, which would otherwise stay that of the old skin.
    player.body->sprite = static_cast<SpriteId>(SkinTable[player.userInfo.skin].Sprite);
    ST_CachePatches();
    R_RepaintStatusBar();
}

// Keys match in any case, and an unknown key is passed over without a message. A new
// CVF_PLAYERINFO cvar therefore needs a branch here, and a pair in UserInfo_Format, before it can
// reach the player's record on every node.
void SetUserValue(int player, const std::string& key, const std::string& value, bool announce) {
    UserInfo& info = Players[player].userInfo;
    if (EqualsNoCase(key, "autoaim")) {
        info.aimDistance = AimDistanceOf(value);
    } else if (EqualsNoCase(key, "name")) {
        SetName(info, value, announce);
    } else if (EqualsNoCase(key, "team")) {
        SetTeam(Players[player], value, announce);
    } else if (EqualsNoCase(key, "color")) {
        SetColor(player, value);
    } else if (EqualsNoCase(key, "skin")) {
        SetSkin(Players[player], value);
    } else if (EqualsNoCase(key, "gender")) {
        info.gender = UserInfo_GenderNumber(value);
    }
}

}  // namespace

// The cvar names double as the keys of the pairs, so they must match the ones that SetUserValue
// compares with.
FConsoleVariable autoaim("autoaim", "5000", UserInfoFlags);
FConsoleVariable PlayerNameCvar("name", "Player", UserInfoFlags);
FConsoleVariable PlayerColorCvar("color", "40 cf 00", UserInfoFlags);
FConsoleVariable PlayerSkinCvar("skin", "base", UserInfoFlags);
FConsoleVariable PlayerTeamCvar("team", "", UserInfoFlags);
FConsoleVariable PlayerGenderCvar("gender", "male", UserInfoFlags);

void UserInfo_FromCvars() {
    // ConsolePlayer must be set before this runs, since the cvars go into that player's record;
    // the others are left with defaults.
    for (PlayerRecord& player : Players) player.userInfo = {};
    for (const FConsoleVariable* cvar : C_AllCVars()) {
        if (cvar->Has(CVF_PLAYERINFO)) SetUserValue(ConsolePlayer, cvar->Name(), cvar->Text(), false);
    }
}

void UserInfo_BroadcastCvar(const FConsoleVariable& cvar) {
    // The corrected value is announced in place of this one.
    if (&cvar == &autoaim && autoaim.Number() < 0) return autoaim.SetInt(0);
    if (&cvar == &autoaim && autoaim.Number() > MaxAutoaim) return autoaim.SetInt(MaxAutoaim);
    QueuePair<UserInfoCommand>("User", cvar.Name(), cvar.Text());
}

// Applies the same test as QueuePair, after the same removal of backslashes, so a text accepted
// here does not make the broadcast throw.
bool UserInfo_CanCarry(const FConsoleVariable& cvar, std::string_view text) {
    return Fits(Pair(cvar.Name(), std::string(text)));
}

void UserInfo_Format(int player, ByteWriter& stream) {
    const UserInfo& info = Players[player].userInfo;
    stream.Text(Pair("name", info.name));
    // "%g" keeps six significant digits: a distance of 1234.5678 is written as 1234.57.
    stream.Text(Pair("autoaim", Format("%g", info.aimDistance / AimDistanceScale)));
    stream.Text(Pair("color", Format("%x %x %x", RedOf(info.color), GreenOf(info.color), BlueOf(info.color))));
    // An index beyond the skin table gives an empty name, and the table is not read.
    stream.Text(Pair("skin", info.skin < SkinCount() ? SkinTable[info.skin].Name : ""));
    stream.Text(Pair("team", info.team));
    // Only the last pair is terminated, which makes all of them one string. A pair added after it
    // would fall outside what a reader takes.
    stream.TerminatedText(Pair("gender", UserInfo_GenderName(info.gender)));
}

void UserInfo_Publish(int player, ByteWriter& stream) {
    // The stream may already hold other data, so only the part appended here is read back.
    const std::size_t start = stream.Size();
    UserInfo_Format(player, stream);
    ByteReader written(ByteSpan(stream.data).subspan(start));
    UserInfo_Parse(player, written, false);
}

// The whole string is passed, even when it holds no pairs.
void UserInfo_Parse(int player, ByteReader& stream, bool announce) {
    UserInfo_Parse(player, stream.TerminatedText(), announce);
}

void UserInfo_Parse(int player, std::string_view pairs, bool announce) {
    ForEachPair(pairs, [&](const auto& key, const auto& value) { SetUserValue(player, key, value, announce); });
}

void ServerInfo_BroadcastCvar(const FConsoleVariable& cvar, std::string_view text) {
    QueuePair<ServerInfoCommand>("Server", cvar.Name(), text);
}

bool ServerInfo_SetCvar(std::string_view name, std::string_view text) {
    FConsoleVariable* cvar = C_LookupSharedCVar(name);
    if (cvar != nullptr) cvar->SetAtOnce(text);
    return cvar != nullptr;
}

void ServerInfo_Apply(std::string_view pairs) {
    ForEachPair(pairs, [](const std::string& key, const std::string& value) {
        // A name that is no shared cvar is passed over silently. The message shows the text that
        // was sent, and appears only in a net game.
        if (ServerInfo_SetCvar(key, value) && NetGame) {
            C_Print("%s changed to %s\n", Printable(key).c_str(), Printable(value).c_str());
        }
    });
}
