// The "Thing" chunk, which edits an actor type.

#include <algorithm>
#include <optional>

#include "core/console/print.h"
#include "core/math/convert.h"
#include "game/patches/chunks.h"
#include "game/patches/columns.h"
#include "game/patches/flag_mnemonics.h"
#include "world/actor_type.h"

namespace {

using Type = ActorTypeInfo;

// The left side is the patch's word for the field, which can differ from the field's own name:
// "Width" sets the radius.
constexpr Column<Type, std::int32_t> NumberColumns[] = {
    {"ID #", &Type::editorNumber},      {"Hit points", &Type::hitPoints},  {"Reaction time", &Type::reactionTime},
    {"Pain chance", &Type::painChance}, {"Speed", &Type::speed},           {"Width", &Type::radius},
    {"Height", &Type::height},          {"Missile damage", &Type::damage}, {"Translucency", &Type::alpha},
};

// A table holds fields of one type, which is why states and sounds stand apart from the numbers.
// StoreKey tries the tables in turn.
constexpr Column<Type, StateId> StateColumns[] = {
    {"Initial frame", &Type::initialState},
    {"First moving frame", &Type::seeState},
    {"Injury frame", &Type::painState},
    {"Close attack frame", &Type::meleeState},
    {"Far attack frame", &Type::missileState},
    {"Death frame", &Type::deathState},
    {"Exploding frame", &Type::extremeDeathState},
    {"Respawn frame", &Type::raiseState},
};

constexpr Column<Type, std::string_view> SoundColumns[] = {
    {"Alert sound", &Type::alertSound}, {"Attack sound", &Type::attackSound}, {"Pain sound", &Type::painSound},
    {"Death sound", &Type::deathSound}, {"Action sound", &Type::activeSound},
};

// By type, in map units: the height that a patch assumes when it hangs a thing from the ceiling and gives none.
// clang-format off
constexpr std::uint8_t AssumedHeights[] = {
     56,  56,  56,  56,  16,  56,   8,  16,  64,   8,  56,  56,  56,  56,  56,  64,   8,  64,  56, 100,
     64, 110,  56,  56,  72,  16,  32,  32,  32,  16,  42,   8,   8,   8,   8,   8,   8,  16,  16,  16,
     16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,
     16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,
     16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,
     16,  68,  84,  84,  68,  52,  84,  68,  52,  52,  68,  16,  16,  16,  16,  16,  16,  16,  16,  16,
     16,  16,  16,  16,  16,  16,  16,  16,  88,  88,  64,  64,  64,  64,  16,  16,  16,
};
// clang-format on
static_assert(std::size(AssumedHeights) == static_cast<int>(ActorType::FadingSkitter));

// A word that the value does not mention stays as it is.
struct GivenBits {
    std::optional<ActorFlags> flags;
    std::optional<ActorFlags2> flags2;
};

void AddBits(GivenBits& given, std::string_view word) {
    constexpr std::uint32_t NumericBits = 0x0FFFFFFF;
    if (LooksNumeric(word)) {
        // The first mention starts from no flags, so the value replaces the type's old flags
        // instead of adding to them. A number reaches the first word only and loses its top four
        // bits: 536870913, which is 0x20000001, gives 1.
        given.flags = given.flags.value_or(ActorFlags()) | ActorFlags::FromBits(TextToInt(word) & NumericBits);
    } else if (const FlagMnemonic* mnemonic = DEH_FlagByMnemonic(word); !mnemonic) {
        // An unknown name leaves both words untouched, so a value made only of such names changes
        // no flags.
        C_DevPrint("Unknown bit mnemonic %s\n", std::string(word).c_str());
    } else if (mnemonic->flags2.None()) {
        given.flags = given.flags.value_or(ActorFlags()) | mnemonic->flags;
    } else {
        given.flags2 = given.flags2.value_or(ActorFlags2()) | mnemonic->flags2;
    }
}

void StoreBits(std::string_view text, Type& type) {
    constexpr int TranslucencyToAlphaShift = 15;
    GivenBits given;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find_first_of(",+| \t\f\r"));
        if (!word.empty()) AddBits(given, word);
        // Skips the word and its separator. In "1+2" the first round removes two characters; the
        // second has one left and min keeps it from removing two. The flags become 3. Neighbouring
        // separators give empty words, which are ignored.
        text.remove_prefix(std::min(word.size() + 1, text.size()));
    }

    if (given.flags) {
        type.flags = *given.flags;
        const ActorFlags translucency = type.flags & (ActorFlag::TRANSLUC25 | ActorFlag::TRANSLUC50);
        // The flag bits themselves become the alpha when moved down, bit 30 to bit 15 for
        // instance, so the shift depends on where the two flags lie. Without either flag the alpha
        // stays as it was.
        if (!translucency.None()) type.alpha = static_cast<FixedPoint>(translucency.bits >> TranslucencyToAlphaShift);
    }
    if (given.flags2) type.flags2 = *given.flags2;
    C_DevPrint("Bits: %d,%d (0x%08x,0x%08x)\n", type.flags.bits, type.flags2.bits, type.flags.bits, type.flags2.bits);
}

bool StoreKey(const PatchReader& line, Type& type) {
    if (line.KeyIs("Bits")) {
        StoreBits(line.Value(), type);
    } else if (line.KeyIs("Mass")) {
        // A zero mass is refused, but the key counts as known and is not reported as unknown.
        DEH_StoreIf(line.Number() != 0, line, type.mass);
    } else {
        return DEH_StoreColumn(line, type, NumberColumns) || DEH_StoreColumn(line, type, StateColumns) ||
               DEH_StoreColumn(line, type, SoundColumns);
    }
    return true;
}

}  // namespace

void DEH_ReadThing(Patch& patch) {
    const int number = patch.Number();
    // Patches count things from 1 and the table from 0, so "Thing 1" is index 0 and "Thing 0"
    // becomes -1.
    const int index = number - 1;
    if (!ActorTypeInfoTable.Has(ActorType{index})) {
        C_Print("Thing %d out of range.\n", number);
        return patch.SkipKeys();
    }
    C_DevPrint("Thing %d\n", number);

    Type& type = ActorTypeInfoTable[index];
    bool heightGiven = false;
    while (patch.NextKey()) {
        heightGiven |= patch.KeyIs("Height");
        if (!StoreKey(patch, type)) DEH_ReportUnknownKey(patch, "Thing", number);
    }
    // This waits until all keys are read, because "Bits" and "Height" may come in either order.
    // The flag counts even if the type had it before the patch. Thing 5 would get 16 units, from
    // index 4; types beyond the table keep their height.
    if (type.flags.Has(ActorFlag::SPAWNCEILING) && !heightGiven && index < std::ssize(AssumedHeights)) {
        type.height = Units(AssumedHeights[index]);
    }
}

void DEH_ReadSound(Patch& patch) {
    C_DevPrint("Sound %d (no longer supported)\n", patch.Number());
    // The chunk's keys are passed over, so a patch that contains one can still be read to its end.
    patch.SkipKeys();
}
