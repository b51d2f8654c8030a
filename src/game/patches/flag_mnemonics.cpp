/*
 * Finds the flag bits that a word in a patch stands for by scanning one constant table from the
 * top, ignoring case. The first row whose name matches wins, so the order of the rows is part of
 * the result. The caller gets a pointer to the row itself and reads both flag words from it.
 */
#include "game/patches/flag_mnemonics.h"

#include "core/text/strings.h"

namespace {

// Rows of the first group fill the first flag word, those of the second group only the second,
// where {} leaves the first at zero. Several names may share bits: "UNUSED2" and "STEALTH" both
// give ActorFlag::STEALTH. "TRANSLUC75" is the union of the bits of "TRANSLUC25" and "TRANSLUC50",
// so it can't be told from the two set together. A new row whose name is already present takes
// effect only above the older one.
constexpr FlagMnemonic FlagMnemonics[] = {
    {"SPECIAL", ActorFlag::SPECIAL},
    {"SOLID", ActorFlag::SOLID},
    {"SHOOTABLE", ActorFlag::SHOOTABLE},
    {"NOSECTOR", ActorFlag::NOSECTOR},
    {"NOBLOCKMAP", ActorFlag::NOBLOCKMAP},
    {"AMBUSH", ActorFlag::AMBUSH},
    {"JUSTHIT", ActorFlag::JUSTHIT},
    {"JUSTATTACKED", ActorFlag::JUSTATTACKED},
    {"SPAWNCEILING", ActorFlag::SPAWNCEILING},
    {"NOGRAVITY", ActorFlag::NOGRAVITY},
    {"DROPOFF", ActorFlag::DROPOFF},
    {"PICKUP", ActorFlag::PICKUP},
    {"NOCLIP", ActorFlag::NOCLIP},
    {"FLOAT", ActorFlag::FLOAT},
    {"TELEPORT", ActorFlag::TELEPORT},
    {"MISSILE", ActorFlag::MISSILE},
    {"DROPPED", ActorFlag::DROPPED},
    {"SHADOW", ActorFlag::SHADOW},
    {"NOBLOOD", ActorFlag::NOBLOOD},
    {"CORPSE", ActorFlag::CORPSE},
    {"INFLOAT", ActorFlag::INFLOAT},
    {"COUNTKILL", ActorFlag::COUNTKILL},
    {"COUNTITEM", ActorFlag::COUNTITEM},
    {"SKULLFLY", ActorFlag::SKULLFLY},
    {"NOTDMATCH", ActorFlag::NOTDMATCH},
    {"TRANSLATION1", ActorFlag::TRANSLATION1},
    {"TRANSLATION", ActorFlag::TRANSLATION1},
    {"TRANSLATION2", ActorFlag::TRANSLATION2},
    {"UNUSED1", ActorFlag::TRANSLATION2},
    {"STEALTH", ActorFlag::STEALTH},
    {"UNUSED2", ActorFlag::STEALTH},
    {"TRANSLUC25", ActorFlag::TRANSLUC25},
    {"UNUSED3", ActorFlag::TRANSLUC25},
    {"TRANSLUC50", ActorFlag::TRANSLUC50},
    {"TRANSLUC75", ActorFlag::TRANSLUC25 | ActorFlag::TRANSLUC50},
    {"UNUSED4", ActorFlag::TRANSLUC50},
    {"TRANSLUCENT", ActorFlag::TRANSLUC50},
    {"RESERVED", ActorFlag::RESERVED},

    {"LOGRAV", {}, ActorFlag2::LOGRAV},
    {"WINDTHRUST", {}, ActorFlag2::WINDTHRUST},
    {"FLOORBOUNCE", {}, ActorFlag2::FLOORBOUNCE},
    {"BLASTED", {}, ActorFlag2::BLASTED},
    {"FLY", {}, ActorFlag2::FLY},
    {"FLOORCLIP", {}, ActorFlag2::FLOORCLIP},
    {"SPAWNFLOAT", {}, ActorFlag2::SPAWNFLOAT},
    {"NOTELEPORT", {}, ActorFlag2::NOTELEPORT},
    {"RIP", {}, ActorFlag2::RIP},
    {"PUSHABLE", {}, ActorFlag2::PUSHABLE},
    {"CANSLIDE", {}, ActorFlag2::CANSLIDE},
    {"ONMOBJ", {}, ActorFlag2::ONMOBJ},
    {"PASSMOBJ", {}, ActorFlag2::PASSMOBJ},
    {"CANNOTPUSH", {}, ActorFlag2::CANNOTPUSH},
    {"DROPPED", {}, ActorFlag2::DROPPED},  // hidden by the one above
    {"BOSS", {}, ActorFlag2::BOSS},
    {"FIREDAMAGE", {}, ActorFlag2::FIREDAMAGE},
    {"NODMGTHRUST", {}, ActorFlag2::NODMGTHRUST},
    {"TELESTOMP", {}, ActorFlag2::TELESTOMP},
    {"FLOATBOB", {}, ActorFlag2::FLOATBOB},
    {"DONTDRAW", {}, ActorFlag2::DONTDRAW},
    {"IMPACT", {}, ActorFlag2::IMPACT},
    {"PUSHWALL", {}, ActorFlag2::PUSHWALL},
    {"MCROSS", {}, ActorFlag2::MCROSS},
    {"PCROSS", {}, ActorFlag2::PCROSS},
    {"CANTLEAVEFLOORPIC", {}, ActorFlag2::CANTLEAVEFLOORPIC},
    {"NONSHOOTABLE", {}, ActorFlag2::NONSHOOTABLE},
    {"INVULNERABLE", {}, ActorFlag2::INVULNERABLE},
    {"DORMANT", {}, ActorFlag2::DORMANT},
    {"ICEDAMAGE", {}, ActorFlag2::ICEDAMAGE},
    {"SEEKERMISSILE", {}, ActorFlag2::SEEKERMISSILE},
    {"REFLECTIVE", {}, ActorFlag2::REFLECTIVE},
};

}  // namespace

const FlagMnemonic* DEH_FlagByMnemonic(std::string_view name) {
    for (const FlagMnemonic& mnemonic : FlagMnemonics) {
        // The loop variable must stay a reference: the address returned is that of the table's
        // row, which lives as long as the program, while a copy would be gone on return.
        if (EqualsNoCase(mnemonic.name, name)) return &mnemonic;
    }
    return nullptr;
}
