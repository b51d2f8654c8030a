/*
 * Packs a player command into flag bytes and its non-zero fields, unpacks it again, and wraps the
 * packed form for archives. Encoder and decoder both walk the fields through ForEachField, so they
 * agree on order and bits. The archive functions put a length byte before the same packed bytes.
 */
#include "world/tic_command.h"

#include "core/archive/object_archive.h"
#include "core/files/bytes.h"

namespace {

// The two flag bytes as one word, the first in its low half.
enum FieldBit : unsigned {
    HasButtons = 0x01,
    HasPitch = 0x02,
    HasYaw = 0x04,
    HasForward = 0x08,
    HasSide = 0x10,
    HasUp = 0x20,
    HasImpulse = 0x40,
    HasSecondFlagByte = 0x80,
    HasRoll = 0x100,
    HasSpare = 0x200,
};

// In the order of the packed form.
template <class Command, class Visitor>
void ForEachField(Command& command, Visitor visit) {
    // This order is the stored format: moving a line makes existing demos and archives unreadable.
    // Roll and spare belong to the second flag byte.
    visit(HasButtons, command.buttons);
    visit(HasPitch, command.pitch);
    visit(HasYaw, command.yaw);
    visit(HasForward, command.forward);
    visit(HasSide, command.side);
    visit(HasUp, command.up);
    visit(HasImpulse, command.impulse);
    visit(HasRoll, command.roll);
    visit(HasSpare, command.spare);
}

void WriteField(ByteWriter& stream, std::uint8_t field) { stream.U8(field); }
void WriteField(ByteWriter& stream, std::int16_t field) { stream.BE16(field); }
void ReadField(ByteReader& stream, std::uint8_t& field) { field = stream.U8(); }
void ReadField(ByteReader& stream, std::int16_t& field) { field = stream.SignedBE16(); }

}  // namespace

void Proto_EncodePlayerCommand(const PlayerCommand& command, ByteWriter& stream) {
    unsigned present = 0;
    // A first pass collects the flags, because they must precede the fields. An idle command ends
    // up as a single zero byte.
    ForEachField(command, [&](FieldBit bit, auto field) {
        if (field != 0) present |= bit;
    });
    if (present & (HasRoll | HasSpare)) {
        // Low byte first, so the decoder meets HasSecondFlagByte before it needs the second byte.
        // A roll of 1 alone gives 0x180, sent as 80 01, then 00 01 for the field.
        stream.LE16(present | HasSecondFlagByte);
    } else {
        stream.U8(present);
    }
    ForEachField(command, [&](FieldBit bit, auto field) {
        if (present & bit) WriteField(stream, field);
    });
}

void Proto_DecodePlayerCommand(PlayerCommand& command, ByteReader& stream) {
    unsigned present = stream.U8();
    if (present & HasSecondFlagByte) present |= stream.U8() << 8;
    ForEachField(command, [&](FieldBit bit, auto& field) {
        // Absent fields mean zero, and the caller's command may still hold an earlier tic's
        // values.
        field = 0;
        if (present & bit) ReadField(stream, field);
    });
}

void Archive_StorePlayerCommand(FObjectArchive& archive, const PlayerCommand& command) {
    ByteWriter packed;
    Proto_EncodePlayerCommand(command, packed);
    // One byte is enough for the length, which is at most MaxEncodedCommandLength.
    archive.PutU8(static_cast<std::uint8_t>(packed.Size()));
    archive.PutBytes(packed.data);
}

void Archive_LoadPlayerCommand(FObjectArchive& archive, PlayerCommand& command) {
    ByteVector packed(archive.GetU8());
    // Takes as many bytes as the length says, however many the decoder uses, so the archive stays
    // in step with what was stored.
    archive.GetBytes(packed);
    ByteReader stream(packed);
    Proto_DecodePlayerCommand(command, stream);
    archive.Check(!stream.Failed(), "player command");
}

void PersistTicCommand(FObjectArchive& archive, TicCommand& command) {
    // Travels apart, since the packed form covers only the PlayerCommand part.
    archive.Transfer(command.consistency);
    if (archive.IsWriting()) {
        Archive_StorePlayerCommand(archive, command);
    } else {
        Archive_LoadPlayerCommand(archive, command);
    }
}
