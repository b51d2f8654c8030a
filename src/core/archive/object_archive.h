// The serialiser of savegames and level snapshots. One description of a record both stores and loads it.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/flags.h"
#include "core/object/object.h"
#include "core/object/thinker_ref.h"

class FBaseFile;
class LumpName;

// Numbers are big-endian, and each object and class name is stored once. Damage is a recoverable error.
class FObjectArchive {
public:
    // Stores or loads, by the file's direction.
    explicit FObjectArchive(FBaseFile& openFile);
    ~FObjectArchive();
    FObjectArchive(const FObjectArchive&) = delete;
    FObjectArchive& operator=(const FObjectArchive&) = delete;

    // Finishes the file; false when it could not be written. The destructor does not do this.
    bool ReleaseFile();

    bool IsWriting() const { return storing; }
    bool IsLoading() const { return !storing; }

    // A stored traveller is then read into a temporary object, and references to it go to the live one.
    void MarkHubTravel() { hubTravel = true; }

    // Stores or loads each field in turn. A type becomes a field by having a TransferField, like those below.
    template <class... Fields>
    void Transfer(Fields&&... fields) {
        (TransferField(*this, fields), ...);
    }

    // Tests a value just loaded, such as an index or a kind. `what` completes "Bad ... in archive".
    void Check(bool valid, const char* what) const;

    // The bytes left to read, against which to check a count before making room for it.
    std::size_t Remaining() const;

    void PutBytes(std::span<const std::uint8_t> bytes);
    void GetBytes(std::span<std::uint8_t> bytes);

    void PutU8(std::uint8_t value);
    void PutU16(std::uint16_t value);
    void PutU32(std::uint32_t value);
    void PutF32(float value);
    std::uint8_t GetU8();
    std::uint16_t GetU16();
    std::uint32_t GetU32();
    float GetF32();

    // In groups of 7 bits.
    void PutCount(std::uint32_t count);
    std::uint32_t GetCount();

    void PutString(std::string_view text);
    std::string GetString();

    // A removed thinker is stored as null.
    void PutObject(DObject* object);
    DObject* GetObject(const FClassRecord& expected);

    template <std::derived_from<DObject> T>
    T* GetObject() {
        return static_cast<T*>(GetObject(T::Record));
    }

private:
    struct Tables;

    void PutClassName(const FClassRecord& record);
    const FClassRecord& GetClassName();
    const FClassRecord& GetClassRef();
    DObject* GetBackRef(const FClassRecord& expected);
    DObject* GetNewObject(const FClassRecord& record);
    DObject* GetTraveller(const FClassRecord& record, int number);
    void PersistNested(DObject& object);

    FBaseFile& file;
    bool storing;
    bool hubTravel = false;
    int depth = 0;
    std::unique_ptr<Tables> tables;
};

// The objects that stay in play while the levels of a hub are left and entered again, each stored with a number from 0
// to 7, so that on hub travel the stored one stands for the live one of that number. The level names them, once:
//     const ArchiveTravellers travellers(NumberOfTraveller, LiveTraveller);
// Until then there are none.
struct ArchiveTravellers {
    ArchiveTravellers(std::optional<int> (*numberOfObject)(const DObject& object), DObject* (*liveOne)(int number));

    std::optional<int> (*numberOf)(const DObject& object);
    DObject* (*live)(int number);  // null when there is none
};

std::optional<int> ArchiveTravellerNumber(const DObject& object);

// Sized integers and floats take their own width, whole.
void TransferField(FObjectArchive& archive, std::uint8_t& field);
void TransferField(FObjectArchive& archive, std::int8_t& field);
void TransferField(FObjectArchive& archive, std::uint16_t& field);
void TransferField(FObjectArchive& archive, std::int16_t& field);
void TransferField(FObjectArchive& archive, std::uint32_t& field);
void TransferField(FObjectArchive& archive, std::int32_t& field);
void TransferField(FObjectArchive& archive, float& field);

// A counted string; the 8 bytes of a name.
void TransferField(FObjectArchive& archive, std::string& field);
void TransferField(FObjectArchive& archive, LumpName& field);

// A number, bool, enumeration or flag set that is stored in another width than it has in memory.
template <class Stored, class T>
struct StoredAs {
    T& field;
};

// clang-format off
template <class T> StoredAs<std::uint8_t, T> AsByte(T& field) { return {field}; }
template <class T> StoredAs<std::int8_t, T> AsSignedByte(T& field) { return {field}; }
template <class T> StoredAs<std::uint16_t, T> AsWord(T& field) { return {field}; }
template <class T> StoredAs<std::int32_t, T> AsLong(T& field) { return {field}; }
// clang-format on

template <class Stored, class T>
void TransferField(FObjectArchive& archive, StoredAs<Stored, T> narrowed) {
    auto stored = archive.IsWriting() ? static_cast<Stored>(narrowed.field) : Stored{};
    TransferField(archive, stored);
    if (archive.IsLoading()) narrowed.field = static_cast<T>(stored);
}

template <class Stored, class Enum>
void TransferField(FObjectArchive& archive, StoredAs<Stored, Flags<Enum>> narrowed) {
    archive.Transfer(StoredAs<Stored, typename Flags<Enum>::Bits>{narrowed.field.bits});
}

// Bools, enumerations and flag sets take 32 bits unless they are wrapped, whatever their size in memory.
inline void TransferField(FObjectArchive& archive, bool& field) { archive.Transfer(AsLong(field)); }

template <class Enum>
requires std::is_enum_v<Enum>
void TransferField(FObjectArchive& archive, Enum& field) { archive.Transfer(AsLong(field)); }

template <class Enum>
void TransferField(FObjectArchive& archive, Flags<Enum>& field) {
    archive.Transfer(AsLong(field));
}

// Arrays are their elements in order, without a count.
template <class T, std::size_t Count>
void TransferField(FObjectArchive& archive, std::span<T, Count> elements) {
    for (T& element : elements) archive.Transfer(element);
}

template <class T, std::size_t Count>
void TransferField(FObjectArchive& archive, std::array<T, Count>& elements) {
    archive.Transfer(std::span(elements));
}

template <class T, std::size_t Count>
void TransferField(FObjectArchive& archive, T (&elements)[Count]) {
    archive.Transfer(std::span(elements));
}

template <std::derived_from<DObject> T>
void TransferField(FObjectArchive& archive, T*& object) {
    if (archive.IsWriting()) {
        archive.PutObject(object);
    } else {
        object = archive.GetObject<T>();
    }
}

template <class T>
void TransferField(FObjectArchive& archive, ThinkerRef<T>& reference) {
    T* thinker = reference.Get();
    archive.Transfer(thinker);
    if (archive.IsLoading()) reference = thinker;
}
