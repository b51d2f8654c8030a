// Watches the keys of play for the cheats' letters, and asks for what they stand for.
#include <vector>

#include "core/console/command.h"
#include "core/console/print.h"
#include "core/input_event.h"
#include "core/text/string_table.h"
#include "game/flow/cheat_commands.h"
#include "game/flow/cheat_sequences.h"
#include "game/ui/status_bar.h"
#include "world/game_state.h"
#include "world/items.h"

namespace {

constexpr struct {
    TypedCheat typed;
    CheatCode code;
} PlainCheats[] = {
    {TypedCheat::God, CheatCode::HealthAndGod},        {TypedCheat::Ammo, CheatCode::Ammo},
    {TypedCheat::AmmoAndKeys, CheatCode::AmmoAndKeys}, {TypedCheat::NoClip1, CheatCode::NoClip},
    {TypedCheat::NoClip2, CheatCode::NoClip},
};

// The sequence remembers how far it has been typed, so a key that is not offered to it is a key it
// never saw.
bool Completes(TypedCheat cheat, char key) { return Cheat_MatchKey(CheatSequences[cheat], key); }

// The completed cheats among those that need permission.
std::vector<CheatCode> MatchGuardedCheats(char key) {
    std::vector<CheatCode> codes;
    for (const auto& [typed, code] : PlainCheats) {
        // After one match the remaining rows are not offered this key. The powers below have no
        // such test, and each of them sees it.
        if (codes.empty() && Completes(typed, key)) codes.push_back(code);
    }
    for (int power = 0; power < PowerCount; ++power) {
        // Relies on the powers standing in the same order in TypedCheat, from Invulnerability, and
        // in CheatCode, from FirstPower.
        if (Completes(static_cast<TypedCheat>(static_cast<int>(TypedCheat::Invulnerability) + power), key)) {
            codes.push_back(static_cast<CheatCode>(static_cast<int>(CheatCode::FirstPower) + power));
        }
    }
    return codes;
}

// The typed characters are handed over as a finished word: as console text they could run other commands.
bool RunWithParameter(TypedCheat cheat, char key, const std::string& command) {
    if (!Completes(cheat, key)) return false;
    const std::string parameter = Cheat_CopyParameter(CheatSequences[cheat]);
    C_FindCommand(command)->Execute({{command, parameter}, parameter});
    return true;
}

bool RunCommandCheat(char key) {
    if (!Completes(TypedCheat::PlayerPosition, key)) {
        // Music is tried only if the key did not complete a level warp.
        return RunWithParameter(TypedCheat::LevelWarp, key, "zqclev") ||
               RunWithParameter(TypedCheat::ChangeMusic, key, "zqmus");
    }
    C_ExecuteText("toggle zqmypos");
    return true;
}

}  // namespace

bool ST_HandleEvent(const InputEvent& event) {
    if (event.Kind != IE_KeyDown) return false;
    const auto key = static_cast<char>(event.Value1);

    // Matching comes before the question of permission, so the sequences advance even where cheats
    // are refused. A refused match ends the handling here, and the cheats below do not get the
    // key.
    const std::vector<CheatCode> codes = MatchGuardedCheats(key);
    if (!codes.empty() && C_CheatsRefused()) return false;
    for (const CheatCode code : codes) Cheat_Queue(code);

    if (Completes(TypedCheat::PowerMenu, key)) {
        D_PrintString(StringId::STSTR_BEHOLD);
        return !codes.empty();
    }
    if (Completes(TypedCheat::Chainsaw, key)) {
        // Refused only in a net game, unlike the guarded cheats, which ask in any game.
        if (NetGame && C_CheatsRefused()) return false;
        Cheat_Queue(CheatCode::Chainsaw);
        return true;
    }
    // RunCommandCheat stands first so that its sequences get the key even when a guarded cheat has
    // matched.
    return RunCommandCheat(key) || !codes.empty();
}
