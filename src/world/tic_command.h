// One player's input for one tic, and the packed form in which packets, demos and archives carry it.
#pragma once

#include <cstdint>

class ByteReader;
struct ByteWriter;
class FObjectArchive;

// The length of every ring that is indexed by tic.
constexpr int BACKUPTICS = 35;

// The buttons byte. It is no plain bit set: some bits hold a number, and the top bit changes what all others mean.
enum CommandButton : std::uint8_t {
    BT_Attack = 0x01,
    BT_Use = 0x02,
    BT_ChangeWeapon = 0x04,
    BT_WeaponMask = 0x38,
    BT_Jump = 0x48,  // both bits
    BT_Special = 0x80,

    BT_SpecialMask = 0x03,
    BT_SpecialPause = 0x01,
    BT_SpecialSave = 0x02,
    BT_SaveSlotMask = 0x1c,
};
constexpr int WeaponButtonShift = 3;
constexpr int SaveSlotButtonShift = 2;

constexpr std::int16_t CenterViewPitch = -32768;  // as a command's pitch: level the view
constexpr int FirstWeaponImpulse = 50;            // plus a weapon's number: select that weapon

struct PlayerCommand {
    std::uint8_t buttons = 0;
    std::int16_t pitch = 0;
    std::int16_t yaw = 0;
    std::int16_t roll = 0;
    std::int16_t forward = 0;  // move units x 256
    std::int16_t side = 0;     // move units x 256
    std::int16_t up = 0;
    std::uint8_t impulse = 0;
    std::uint8_t spare = 0;  // carried, but never set by the command builder

    bool operator==(const PlayerCommand&) const = default;
};

struct TicCommand : PlayerCommand {
    std::int16_t consistency = 0;  // what the sender computed BACKUPTICS tics earlier

    bool operator==(const TicCommand&) const = default;
};

// Two flag bytes and every field.
constexpr int MaxEncodedCommandLength = 17;

// An EncodedPlayerCommand is one or two flag bytes followed by the fields that are not zero.
void Proto_EncodePlayerCommand(const PlayerCommand& command, ByteWriter& stream);
void Proto_DecodePlayerCommand(PlayerCommand& command, ByteReader& stream);

void Archive_StorePlayerCommand(FObjectArchive& archive, const PlayerCommand& command);
void Archive_LoadPlayerCommand(FObjectArchive& archive, PlayerCommand& command);

// Stores or loads, by the archive's direction: the consistency word, then the command.
void PersistTicCommand(FObjectArchive& archive, TicCommand& command);
