/*
 * Rewrites classic line and sector specials in the extended numbering. P_ConvertLineSpecial asks
 * MeaningOf for a row, which comes from the table for ordinary numbers and from Generalised for
 * those that encode their meaning in bits, and then merges that row with the line's own flags and
 * tag. P_ConvertSectorSpecial moves bits without a table. P_TagTeleportDestinations works on the
 * finished lines and the spawned actors, so it has to run after both exist.
 */
#include "play/specials/classic_translation.h"

#include <algorithm>

#include "play/actors/thing_ids.h"
#include "play/specials/classic_line_table.h"
#include "play/specials/tags.h"
#include "world/actor.h"

namespace {

constexpr std::uint16_t SharedFlags = 0x1FF;  // these mean the same in both formats
constexpr std::uint16_t ClassicPassesUse = 0x200;

// A generalised special spells out its trigger, speed and kind in groups of bits.
class Generalised {
public:
    // Smaller numbers must not reach Decode, which takes whatever lies below FirstStairs for a
    // crusher.
    static constexpr int First = 0x2F80;

    explicit Generalised(std::int16_t special) : bits(special) {}

    ClassicLineRow Decode() const {
        // The ranges are tested from the top down, so each test needs only its lower bound.
        if (bits >= FirstFloor) return Plane(LineSpecial::GeneralFloor);
        if (bits >= FirstCeiling) return Plane(LineSpecial::GeneralCeiling);
        if (bits >= FirstDoor) return Door();
        if (bits >= FirstLockedDoor) return LockedDoor();
        if (bits >= FirstLift) return Lift();
        if (bits >= FirstStairs) return Stairs();
        return Crusher();
    }

private:
    using Choices = std::array<std::int16_t, 4>;

    static constexpr int FirstStairs = 0x3000;
    static constexpr int FirstLift = 0x3400;
    static constexpr int FirstLockedDoor = 0x3800;
    static constexpr int FirstDoor = 0x3C00;
    static constexpr int FirstCeiling = 0x4000;
    static constexpr int FirstFloor = 0x6000;

    static constexpr Choices StairSpeeds{2, 4, 16, 32};
    static constexpr Choices PlaneSpeeds{8, 16, 32, 64};
    static constexpr Choices DoorSpeeds{16, 32, 64, 128};
    static constexpr Choices StepHeights{4, 8, 16, 24};
    static constexpr Choices LiftDelays{8, 24, 40, 80};
    static constexpr Choices DoorDelays{8, 32, 72, 240};
    static constexpr int CrusherDamage = 10;

    // The start of each range sets only bits above the fields its decoder reads, so it need not be
    // subtracted. In 0x3C0B, a door, bit 0 is 1 (repeatable), bits 1 and 2 give 1 (Use) and bits 3
    // and 4 give 1, which is a speed of 32.
    int Field(int firstBit, int width = 1) const { return (bits >> firstBit) & ((1 << width) - 1); }
    int Speed(const Choices& speeds) const { return speeds[Field(3, 2)]; }

    ClassicLineRow Row(LineSpecial special, bool monstersMayActivate, const std::array<int, 4>& args) const {
        using enum LineActivation;
        constexpr std::array Triggers{Cross, Use, Impact, Use};
        constexpr int Manual = 3;  // works the sector behind the line
        const int trigger = Field(1, 2);

        // The activation goes in first, because FromBits sets the whole value and the calls to Set
        // then add to it.
        auto flags = Flags<LineFlag>::FromBits(ActivationFlags(Triggers[trigger]));
        flags.Set(LineFlag::Repeatable, Field(0) != 0);
        flags.Set(LineFlag::MonstersMayActivate, monstersMayActivate);
        ClassicLineRow row{bits, flags.bits, special, {}};
        // The marker is later replaced by the line's tag. A manual trigger leaves the argument at
        // 0 instead, so that no tag is used.
        if (trigger != Manual) row.args[0] = ClassicLineRow::Tag;
        std::ranges::copy(args, row.args.begin() + 1);
        return row;
    }

    ClassicLineRow Crusher() const {
        const int speed = Speed(PlaneSpeeds);
        return Row(LineSpecial::GeneralCrusher, Field(5), {speed, speed, Field(6), CrusherDamage});
    }

    ClassicLineRow Stairs() const {
        return Row(LineSpecial::GeneralStairs, Field(5),
                   {Speed(StairSpeeds), StepHeights[Field(6, 2)], Field(8, 2), 0});
    }

    ClassicLineRow Lift() const {
        return Row(LineSpecial::GeneralLift, Field(5),
                   {Speed(DoorSpeeds), LiftDelays[Field(6, 2)], Field(8, 2) + 1, 0});
    }

    ClassicLineRow LockedDoor() const {
        constexpr std::array Locks{LOCK_AnyKey,   LOCK_RedCard,   LOCK_BlueCard,    LOCK_YellowCard,
                                   LOCK_RedSkull, LOCK_BlueSkull, LOCK_YellowSkull, LOCK_AllKeys};
        // Three bits choose one of the eight locks, and bit 9 adds the flag LOCK_EitherShape to
        // it.
        const int lock = Locks[Field(6, 3)] | (Field(9) ? LOCK_EitherShape : LOCK_None);
        return Row(LineSpecial::GeneralDoor, false, {Speed(DoorSpeeds), Field(5), 0, lock});
    }

    ClassicLineRow Door() const {
        return Row(LineSpecial::GeneralDoor, Field(7), {Speed(DoorSpeeds), Field(5, 2), DoorDelays[Field(8, 2)], 0});
    }

    ClassicLineRow Plane(LineSpecial special) const {
        constexpr int FirstFixedDistance = 7;  // the last two targets are 24 and 32 units away
        // Targets run from 1 to 8. In 0x6300, a floor, bits 7 to 9 hold 6, which makes the target
        // 7: the row then carries a distance of 24 and a target of 0. Targets 1 to 6 are passed on
        // with a distance of 0.
        const int target = Field(7, 3) + 1;
        const int flags = Field(10, 2) | Field(5, 2) << 2 | Field(12) << 4;  // change, model and direction, crush
        if (target < FirstFixedDistance) return Row(special, false, {Speed(PlaneSpeeds), 0, target, flags});
        return Row(special, false, {Speed(PlaneSpeeds), target == FirstFixedDistance ? 24 : 32, 0, flags});
    }

    std::int16_t bits;
};

ClassicLineRow MeaningOf(std::int16_t special) {
    if (special >= Generalised::First) return Generalised(special).Decode();
    const ClassicLineRow* const row = FindClassicLineRow(special);
    // An unknown number yields an all-zero row, so the line keeps its shared flags and its tag but
    // gets special 0.
    return row ? *row : ClassicLineRow{};
}

// The order of the sectors comes first and that of the actors second: the first tagged sector that
// holds a destination decides. Returns null if none does.
AActor* FirstDestinationIn(int tag) {
    for (const Sector& sector : SectorsTagged(tag)) {
        for (AActor& actor : FActorScan()) {
            const bool isDestination =
                actor.type == ActorType::TeleportDestination || actor.type == ActorType::HighTeleportDestination;
            if (isDestination && &actor.CurrentSector() == &sector) return &actor;
        }
    }
    return nullptr;
}

}  // namespace

void P_ConvertLineSpecial(Line& line, const ClassicLineSpecial& classic) {
    const ClassicLineRow row = MeaningOf(classic.special);
    line.flags = Flags<LineFlag>::FromBits((classic.flags & SharedFlags) | row.flags);
    if ((classic.flags & ClassicPassesUse) && line.Activation() == LineActivation::Use) {
        // The activation is a number within the flags, not a set of separate bits, so the old one
        // must be cleared before the new one is put in.
        line.flags.bits = (line.flags.bits & ~LineActivationMask) | ActivationFlags(LineActivation::UseThrough);
    }
    line.special = row.special;
    // With tag 7, the arguments -1, 32, 0, 0, 0 become 7, 32, 0, 0, 0. Five values are written, so
    // the line needs room for as many.
    std::ranges::replace_copy(row.args, line.args.begin(), ClassicLineRow::Tag, classic.tag);
    line.id = classic.tag;
}

std::int16_t P_ConvertSectorSpecial(int classic) {
    constexpr int ClassicSecret = 9;
    constexpr int KindBits = 0x1F;
    constexpr int FlagBits = 0xFE0;
    constexpr int FlagShift = 3;
    constexpr int LastClassicKind = 20;  // those above stand for the first extended kinds

    if (classic == ClassicSecret) return SECTOR_Secret;
    const int kind = classic & KindBits;
    const int newKind =
        kind <= LastClassicKind ? kind + static_cast<int>(SectorKind::ClassicNone) : kind - LastClassicKind;
    // The flag bits move from 5 to 11 up to 8 to 14, which still fits a positive 16-bit number.
    // For example, 0xA1 gives 0x500 combined with ClassicNone + 1, while a plain 21 gives kind 1.
    return static_cast<std::int16_t>((classic & FlagBits) << FlagShift | newKind);
}

void P_TagTeleportDestinations() {
    for (const Line& line : Lines) {
        if (line.special != LineSpecial::Teleport && line.special != LineSpecial::SilentTeleport) continue;
        AActor* const destination = FirstDestinationIn(line.args[0]);
        // The first line to reach a destination names it. An identifier that is already there is
        // kept, which also prevents a second entry in the hash.
        if (!destination || destination->tid != 0) continue;  // the lines of one pad share their destination
        destination->tid = line.args[0];
        P_AddToTidHash(*destination);
    }
}
