// The kinds of field that every archive knows.
#include "core/archive/object_archive.h"
#include "core/files/bytes.h"
#include "core/wad/lump_name.h"

namespace {

// Serves both directions with one call, so a class lists its fields once and reads them in the
// order in which it wrote them. Put and Get are member functions fixed at compile time, and must
// handle the same width.
template <auto Put, auto Get, class T>
void PutOrGet(FObjectArchive& archive, T& field) {
    if (archive.IsWriting()) {
        (archive.*Put)(field);
    } else {
        // The cast brings back signed values, which travel as unsigned ones of the same width: an
        // int8_t of -1 is stored as 255 and becomes -1 again.
        field = static_cast<T>((archive.*Get)());
    }
}

using Archive = FObjectArchive;

}  // namespace

void TransferField(Archive& archive, std::uint8_t& field) {
    PutOrGet<&Archive::PutU8, &Archive::GetU8>(archive, field);
}
void TransferField(Archive& archive, std::int8_t& field) { PutOrGet<&Archive::PutU8, &Archive::GetU8>(archive, field); }
void TransferField(Archive& archive, std::uint16_t& field) {
    PutOrGet<&Archive::PutU16, &Archive::GetU16>(archive, field);
}
void TransferField(Archive& archive, std::int16_t& field) {
    PutOrGet<&Archive::PutU16, &Archive::GetU16>(archive, field);
}
void TransferField(Archive& archive, std::uint32_t& field) {
    PutOrGet<&Archive::PutU32, &Archive::GetU32>(archive, field);
}
void TransferField(Archive& archive, std::int32_t& field) {
    PutOrGet<&Archive::PutU32, &Archive::GetU32>(archive, field);
}
void TransferField(Archive& archive, float& field) { PutOrGet<&Archive::PutF32, &Archive::GetF32>(archive, field); }
void TransferField(Archive& archive, std::string& field) {
    PutOrGet<&Archive::PutString, &Archive::GetString>(archive, field);
}

// A name fills LumpName::MaxLength bytes however short it is, so no length is stored, and the
// reader must take exactly as many.
void TransferField(Archive& archive, LumpName& field) {
    if (archive.IsWriting()) {
        archive.PutBytes(BytesOf(field.Padded()));
        return;
    }
    std::array<std::uint8_t, LumpName::MaxLength> bytes{};
    archive.GetBytes(bytes);
    field = TextOf(bytes);
}
