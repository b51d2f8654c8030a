// The chunks that edit ammunition, weapons, cheats, par times and the miscellaneous amounts.

#include <algorithm>

#include "core/console/print.h"
#include "core/math/convert.h"
#include "core/text/strings.h"
#include "game/flow/cheat_sequences.h"
#include "game/patches/chunks.h"
#include "game/patches/columns.h"
#include "world/builtin_maps.h"
#include "world/items.h"
#include "world/weapons.h"

namespace {

// These fields are states, so each value is checked against the state table before it is stored.
// The ammunition type needs another check and is handled in DEH_ReadWeapon.
constexpr Column<WeaponTypeInfo, StateId> WeaponColumns[] = {
    {"Select frame", &WeaponTypeInfo::raiseState},  {"Deselect frame", &WeaponTypeInfo::lowerState},
    {"Bobbing frame", &WeaponTypeInfo::readyState}, {"Shooting frame", &WeaponTypeInfo::attackState},
    {"Firing frame", &WeaponTypeInfo::flashState},
};

// Stored as they come, without a range check. Keys whose value must be tested or converted are
// handled in DEH_ReadMisc instead.
constexpr Column<MiscValues, std::int32_t> MiscColumns[] = {
    {"Initial Health", &MiscValues::initialHealth},
    {"Initial Bullets", &MiscValues::initialBullets},
    {"Max Health", &MiscValues::maxHealth},
    {"Max Armor", &MiscValues::maxArmor},
    {"Green Armor Class", &MiscValues::greenArmorClass},
    {"Blue Armor Class", &MiscValues::blueArmorClass},
    {"Max Soulsphere", &MiscValues::maxSoulsphere},
    {"Soulsphere Health", &MiscValues::soulsphereHealth},
    {"Megasphere Health", &MiscValues::megasphereHealth},
    {"God Mode Health", &MiscValues::godModeHealth},
    {"ZQFA Armor", &MiscValues::ammoCheatArmor},
    {"ZQFA Armor Class", &MiscValues::ammoCheatArmorClass},
    {"ZQKFA Armor", &MiscValues::keysCheatArmor},
    {"ZQKFA Armor Class", &MiscValues::keysCheatArmorClass},
};

// In the order of TypedCheat.
// clang-format off
constexpr std::array<std::string_view, TypedCheatCount> CheatKeys{
    "Change music", "Chainsaw", "God mode", "Ammo & Keys", "Ammo", "No Clipping 1", "No Clipping 2",
    "Invincibility", "Berserk", "Invisibility", "Radiation Suit", "Auto-map", "Lite-Amp Goggles",
    "BEHOLD menu", "Level Warp", "Player Position", "Map cheat",
};
// clang-format on

// Takes "episode map seconds" or "map seconds".
void StorePar(std::string_view words) {
    constexpr int MapNumberLimit = 100;
    // Each call shortens the same view, so the order of these three lines decides which word is
    // which.
    const std::string_view first = DEH_TakeWord(words);
    const std::string_view second = DEH_TakeWord(words);
    const std::string_view third = DEH_TakeWord(words);
    if (second.empty()) {
        C_Print("Need data after par.\n");
        return;
    }

    // "1 3 75" sets 75 for E1M3, from the first character of each of the first two words. "4 120"
    // sets 120 for map 4, and 104 would mean map 4 as well, since 104 % 100 is 4. The test above
    // ensures that both words have a first character.
    const std::string name =
        third.empty() ? NumberedMapName(TextToInt(first) % MapNumberLimit) : Format("E%cM%c", first[0], second[0]);
    if (MapRecord* map = G_MapRecordByName(name)) {
        map->parTime = TextToInt(third.empty() ? second : third);
        C_DevPrint("Par for %s changed to %d\n", name.c_str(), map->parTime);
    } else {
        C_Print("No map %s\n", name.c_str());
    }
}

}  // namespace

void DEH_ReadAmmo(Patch& patch) {
    const int number = patch.Number();
    // This one check guards both arrays written below, so they must cover the same numbers.
    if (!AmmoMaximums.Has(AmmoType{number})) {
        C_Print("Ammo %d out of range.\n", number);
        // The keys of a rejected chunk are skipped, so that reading goes on at the next chunk.
        return patch.SkipKeys();
    }
    C_DevPrint("Ammo %d.\n", number);

    while (patch.NextKey()) {
        if (patch.KeyIs("Max ammo")) {
            AmmoMaximums[number] = patch.Number();
        } else if (patch.KeyIs("Per ammo")) {
            AmmoClipSizes[number] = patch.Number();
        } else {
            DEH_ReportUnknownKey(patch, "Ammo", number);
        }
    }
}

void DEH_ReadWeapon(Patch& patch) {
    const int number = patch.Number();
    if (!WeaponTypeInfoTable.Has(Weapon{number})) {
        C_Print("Weapon %d out of range.\n", number);
        return patch.SkipKeys();
    }
    C_DevPrint("Weapon %d\n", number);

    WeaponTypeInfo& weapon = WeaponTypeInfoTable[number];
    while (patch.NextKey()) {
        if (patch.KeyIs("Ammo type")) {
            const AmmoType type{patch.Number()};
            // None is no index of the table and needs its own test.
            DEH_StoreIf(AmmoMaximums.Has(type) || type == AmmoType::None, patch, weapon.ammoType);
        } else if (!DEH_StoreColumn(patch, weapon, WeaponColumns)) {
            DEH_ReportUnknownKey(patch, "Weapon", number);
        }
    }
}

void DEH_ReadCheats(Patch& patch) {
    C_DevPrint("Cheats\n");
    while (patch.NextKey()) {
        const auto found = std::ranges::find_if(CheatKeys, [&](std::string_view key) { return patch.KeyIs(key); });
        if (found != CheatKeys.end()) {
            // The position among the keys is the index of the sequence: "God mode" stands third
            // and replaces CheatSequences[2]. Adding or moving a key must therefore keep both
            // lists in step.
            Cheat_ReplaceKeys(CheatSequences[found - CheatKeys.begin()], patch.Value());
        } else {
            C_Print("Unknown cheat %s.\n", patch.Value().c_str());
        }
    }
}

void DEH_ReadMisc(Patch& patch) {
    constexpr int InfightingOn = 221;
    C_DevPrint("Misc\n");
    while (patch.NextKey()) {
        if (patch.KeyIs("Monsters Infight")) {
            // Every other number, 1 included, turns infighting off.
            Misc.monstersInfight = patch.Number() == InfightingOn ? 1 : 0;
        } else if (patch.KeyIs("BFG Cells/Shot")) {
            // A shot that gave cells back would fill the cannon with every pull of the trigger.
            DEH_StoreIf(patch.Number() >= 0, patch, Misc.bfgCellsPerShot);
        } else if (!DEH_StoreColumn(patch, Misc, MiscColumns)) {
            C_Print("Unknown miscellaneous info %s.\n", patch.Value().c_str());
        }
    }
    // The armor items hold their class in a field of their own, so it is copied once all keys are
    // read, even if none named a class. The cast keeps the low eight bits: 258 would become 2.
    P_ItemByPickupName("Basic Armor")->index = static_cast<std::uint8_t>(Misc.greenArmorClass);
    P_ItemByPickupName("Mega Armor")->index = static_cast<std::uint8_t>(Misc.blueArmorClass);
}

void DEH_ReadPars(Patch& patch) {
    C_DevPrint("[Pars]\n");
    // Par lines have no equals sign and so arrive as chunk lines with the key "par", which is why
    // this loop can't use NextKey. A stray key line is reported and passed over.
    while (patch.NextLine() != PatchLine::End) {
        if (patch.Kind() == PatchLine::Key) {
            C_Print("Unknown key in [PARS] section: %s\n", patch.Key().c_str());
        } else if (patch.KeyIs("par")) {
            StorePar(patch.Value());
        } else {
            // Another word opens the next chunk. Stopping without reading on leaves that line
            // current for the loop in ApplyText.
            break;
        }
    }
}
