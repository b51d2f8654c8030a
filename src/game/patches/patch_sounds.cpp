/*
 * Maps the sound numbers of patch files to the game's sound names by position in one array. The
 * array has exactly PatchSoundCount places, so a surplus name does not compile, while a missing
 * one would leave an empty name at the end, which the assertion on the last entry catches. Names
 * swapped within the list pass both checks.
 */
#include "game/patches/patch_sounds.h"

#include <array>

namespace {

// Patch files rely on this order.
// clang-format off
constexpr std::array<std::string_view, PatchSoundCount> PatchSounds{
    "", "weapons/pistol", "weapons/shotgf", "weapons/sshotf", "weapons/chngun",
    "spider/attack", "weapons/rocklf", "weapons/rocklx", "weapons/plasmaf", "weapons/plasmahit",
    "weapons/bfgf", "weapons/blasthit", "weapons/railgf", "weapons/sawup", "weapons/sawfull",
    "weapons/sawhit", "misc/i_pkup", "misc/w_pkup", "misc/p_pkup", "misc/spawn",
    "misc/teleport", "misc/gibbed", "misc/boltburst", "switches/normbutn", "doors/open",
    "doors/close", "world/barrelburst", "world/quake", "world/spark1", "world/bell",
    "ambient/drip", "ambient/deepcall", "grunt/sight1", "grunt/pain", "sentry/active",
    "sentry/death", "warden/sight", "gunner/sight", "automaton/pain", "automaton/active",
    "mender/sight", "mender/pain", "vile/active", "mender/death", "vile/raise",
    "vile/start", "vile/firestrt", "strider/sight", "skeleton/swing", "skeleton/melee",
    "skeleton/attack", "strider/harpoonhit", "strider/death", "boiler/sight", "fatso/raiseguns",
    "fatso/attack", "boiler/death", "colossus/sight", "colossus/pain", "colossus/active",
    "colossus/death", "baron/melee", "golem/sight", "knight/death", "skitter/sight",
    "baby/active", "baby/attack", "baby/walk", "skitter/death", "dreadnought/sight",
    "spider/walk", "dreadnought/death", "juggernaut/sight", "cyber/hoof", "juggernaut/death",
    "brain/sight", "brain/pain", "brain/death", "brinekin/sight", "brinekin/active",
    "brinekin/pain", "brinekin/death", "imp/attack", "snapper/sight", "snapper/active",
    "demon/pain", "demon/melee", "snapper/death", "drifter/sight", "drifter/active",
    "drifter/pain", "drifter/death", "caco/attack", "wisp/active", "skull/melee",
    "wisp/pain", "wisp/death", "hive/sight", "hive/pain", "hive/death",
    "chrysalis/death", "diver/sight", "diver/active", "diver/pain", "diver/death",
    "*death1", "*pain100_1", "*xdeath1", "misc/chat",
};
// clang-format on
static_assert(PatchSounds.back() == "misc/chat");

}  // namespace

// The views refer to string literals and stay valid for the whole run, so table fields may keep
// them.
std::string_view DEH_SoundName(int number) {
    // Both bounds are tested before indexing: 1 gives "weapons/pistol", 108 the last name,
    // "misc/chat", and 109 or -1 the empty one.
    return number >= 0 && number < PatchSoundCount ? PatchSounds[number] : "";
}
