/*
 * Turns command-line switches into the settings of the first game: rule flags, skill, start map,
 * developer mode, turbo and time limit. D_ApplyGameSwitches takes the groups one after another,
 * and the results land in cvars and in globals such as StartMap and DevParm. Both "-warp" and the
 * default map take their form from MapsAreNumbered.
 */
#include "app/game_switches.h"

#include "core/config/command_line.h"
#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/files/paths.h"
#include "core/text/string_table.h"
#include "core/wad/lump_name.h"
#include "game/flow/command_builder.h"
#include "host/folders.h"
#include "world/edition.h"
#include "world/game_state.h"
#include "world/map_record.h"
#include "world/settings.h"

namespace {

constexpr Flags<DmFlag> StartingRules =
    Flags(DmFlag::WeaponsStay) | DmFlag::NoMonsters | DmFlag::NoJump | DmFlag::NoFreeLook;

// One beyond the hardest, which a new game turns into the hardest.
constexpr int StartingSkill = 5;

constexpr int KelvaneMinutes = 20;

bool StartMapNamed = false;

void ApplyRuleSwitches() {
    Flags<DmFlag> rules = StartingRules;
    if (CommandLine.HasSwitch("-nomonsters")) rules.Set(DmFlag::NoMonsters);
    if (CommandLine.HasSwitch("-respawn")) rules.Set(DmFlag::MonstersRespawn);
    if (CommandLine.HasSwitch("-fast")) rules.Set(DmFlag::FastMonsters);

    const bool weaponsVanish = CommandLine.HasSwitch("-altdeath");
    if (weaponsVanish || CommandLine.HasSwitch("-deathmatch")) {
        deathmatch.SetInt(1);
        rules.Set(DmFlag::ItemsRespawn);
        // Clears the flag for "-altdeath" and sets it for "-deathmatch" alone. When both are
        // given, "-altdeath" decides.
        rules.Set(DmFlag::WeaponsStay, !weaponsVanish);
    }
    // Assigned as a whole, so flags that dmflags held before, for example from the config file, do
    // not survive.
    dmflags.SetInt(static_cast<int>(rules.bits));

    const auto named = CommandLine.SwitchValue("-skill");
    // Players count skills from 1 and the cvar from 0: "-skill 4" gives '4' - '1' = 3. Only the
    // first character is read.
    skill.SetInt(named ? (*named)[0] - '1' : StartingSkill);
}

// "-warp 7" where maps are numbered, "-warp 2 3" where there are episodes.
std::optional<std::string> WarpTarget() {
    const int index = CommandLine.FindSwitch("-warp");
    // Index 0 holds the program's name, so it can stand for "not found".
    if (index == 0) return std::nullopt;
    const std::span<const std::string> values = CommandLine.ArgsFrom(index + 1);
    // With too few values the switch counts as absent: the default map is used, and StartMapNamed
    // stays false unless "+map" is given.
    if (values.size() < (MapsAreNumbered() ? 1u : 2u)) return std::nullopt;
    // Reads the whole number, so "-warp 12" works here. Where there are episodes, one digit of
    // each value is read.
    if (MapsAreNumbered()) return G_MapNameFromNumbers(1, TextToInt(values[0]));
    return G_MapNameFromNumbers(values[0][0] - '0', values[1][0] - '0');
}

void ChooseStartMap() {
    const std::optional<std::string> warp = WarpTarget();
    std::string map = warp.value_or(MapsAreNumbered() ? "MAP01" : "E1M1");
    StartMapNamed = warp.has_value();
    // Comes after "-warp" and so wins over it.
    if (const auto named = CommandLine.SwitchValue("+map")) {
        StartMapNamed = true;
        map = *named;
        CommandLine.SetArg(CommandLine.FindSwitch("+map"), "-map");  // so that it does not run as a command too
    }
    // A map is named by a lump, so the name is cut to the length that a lump name can have.
    StartMap = map.substr(0, LumpName::MaxLength);
}

void ApplyModeSwitches() {
    DevParm = CommandLine.HasSwitch("-devparm");
    if (DevParm) C_Print("%s", D_DefaultString(StringId::D_DEVSTR));
    if (CommandLine.HasSwitch("-cdrom")) {
        C_Print("%s", D_DefaultString(StringId::D_CDROM));
        host::MakeFolder(CdromDataFolder());
    }
}

void ApplyTurbo() {
    const auto percent = CommandLine.SwitchValue("-turbo");
    if (percent) C_Print("turbo scale: %s%%\n", percent->c_str());
    turbo.ChangeDefault(percent.value_or("100"));
}

void ApplyTimeLimit() {
    if (const auto value = CommandLine.SwitchValue("-timer")) {
        const auto minutes = static_cast<float>(TextToFloat(*value));
        C_Print("Levels will end after %g minute%s.\n", minutes, minutes > 1 ? "s" : "");
        timelimit.SetNumber(minutes);
    }
    // Comes after "-timer", so its 20 minutes replace that limit when both are given.
    if (CommandLine.SwitchValue("-klv")) {
        C_Print("Kelvane: Levels will end after %d minutes\n", KelvaneMinutes);
        timelimit.SetInt(KelvaneMinutes);
    }
}

}  // namespace

bool D_StartMapNamed() { return StartMapNamed; }

void D_ApplyGameSwitches() {
    ApplyRuleSwitches();
    ChooseStartMap();
    ApplyModeSwitches();
    ApplyTurbo();
    ApplyTimeLimit();
}
