/*
 * Turns a graph of objects into a stream of bytes and back. PutObject writes a code byte followed
 * by nothing, the number of an earlier object, or a class and the object's fields; GetObject reads
 * that code and takes the matching path. Fields go through the object's own Persist, which may
 * call back into the archive for further objects, so storing and loading recurse alike. The
 * numbers of objects and classes are not stored with them: both directions count first
 * appearances, so they must meet everything in the same order.
 */
#include "core/archive/object_archive.h"

#include <bit>
#include <memory_resource>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/errors.h"
#include "core/files/base_file.h"
#include "core/files/bytes.h"
#include "host/large_stack.h"

namespace {

// The byte before every reference to an object.
enum ObjectCode : std::uint8_t {
    AR_KnownClass = 1,        // the class's index, then the fields
    AR_NewClass = 2,          // the class's name, then the fields
    AR_BackRef = 3,           // the index of an object met before
    AR_Null = 4,              // nothing follows
    AR_PlayerKnownClass = 5,  // these two are a traveller (a player's body): its number, then as above
    AR_PlayerNewClass = 6,
};

constexpr int StoredTravellerCount = 8;

constexpr int CountGroupBits = 7;
constexpr std::uint8_t MoreGroups = 0x80;

// An object's fields lie inside those of the first object that refers to it, so a chain of references is a recursion
// as deep as the chain is long. The rare one that outgrows the ordinary stack goes on in one that holds any chain.
constexpr int OrdinaryStackDepth = 1024;
constexpr int MaxDepth = 65536;
// At the full 65536 levels this makes a stack of 256 MiB, which is requested when the depth
// reaches OrdinaryStackDepth.
constexpr std::size_t StackBytesPerLevel = 4096;  // ample even under the sanitizers

// An object whose class is DObject itself has no more to restore than a null. A thinker that is no
// longer live is dropped here, so that loading does not bring it back.
bool IsStoredAsNull(const DObject* object) {
    if (object == nullptr || &object->ClassRecord() == &DObject::Record) return true;
    const auto* thinker = ObjectAs<DThinker>(object);
    return thinker != nullptr && !thinker->IsLive();
}

// The static_cast in the GetObject template rests on this test, so it has to pass before an object
// is handed out.
void RequireKind(const FClassRecord& found, const FClassRecord& expected) {
    if (found.DescendsFrom(expected)) return;
    I_ThrowRecoverable("Expected to extract an object of type '%s'.\nFound one of type '%s' instead.\n", expected.Name,
                       found.Name);
}

[[noreturn]] void RaiseNestedTooDeeply() { I_ThrowRecoverable("Objects are nested too deeply in archive\n"); }

unsigned EnrolledClassCount() { return static_cast<unsigned>(ClassRegistry().size()); }

// Constant initialisation sets the null before any constructor runs, so a static ArchiveTravellers
// in another file may set this pointer whatever the order of initialisation.
constinit const ArchiveTravellers* Travellers = nullptr;

DObject* LiveTraveller(int number) { return Travellers != nullptr ? Travellers->live(number) : nullptr; }

}  // namespace

ArchiveTravellers::ArchiveTravellers(std::optional<int> (*numberOfObject)(const DObject& object),
                                     DObject* (*liveOne)(int number))
    : numberOf(numberOfObject), live(liveOne) {
    // Just the address is kept. The object must therefore outlive all archiving, and one made
    // later takes the place of this one.
    Travellers = this;
}

std::optional<int> ArchiveTravellerNumber(const DObject& object) {
    return Travellers != nullptr ? Travellers->numberOf(object) : std::nullopt;
}

// Objects and classes are numbered in the order in which they first appear.
struct FObjectArchive::Tables {
    // While storing. The classes' indexes are by their place in the registry.
    std::pmr::monotonic_buffer_resource entryMemory;
    // The map takes its memory from entryMemory, which must stay declared before it: members are
    // destroyed in reverse order. The buffer frees nothing until then, which suits a map that only
    // grows.
    std::pmr::unordered_map<const DObject*, std::uint32_t> objectIndexes{&entryMemory};
    // An entry is empty until its class has been stored by name. The size is fixed when the
    // archive is made, so every class must be enrolled by then.
    std::vector<std::optional<std::uint32_t>> classIndexes = decltype(classIndexes)(EnrolledClassCount());

    // While loading.
    std::vector<DObject*> objects;

    // Storing uses this list too: its size is the index that PutClassName gives to the next class.
    std::vector<const FClassRecord*> classes;
};

FObjectArchive::FObjectArchive(FBaseFile& openFile)
    : file(openFile), storing(openFile.Direction() == FileDirection::Writing), tables(std::make_unique<Tables>()) {}

// Defined here because unique_ptr needs the complete Tables to destroy it, and the header only
// declares that type.
FObjectArchive::~FObjectArchive() = default;

bool FObjectArchive::ReleaseFile() { return file.Finish(); }

void FObjectArchive::Check(bool valid, const char* what) const {
    // While storing this does nothing, so a Persist that serves both directions can call it
    // without asking which one it is in.
    if (!valid && IsLoading()) I_ThrowRecoverable("Bad %s in archive\n", what);
}

std::size_t FObjectArchive::Remaining() const { return file.Length() - file.Position(); }

void FObjectArchive::PutBytes(ByteSpan bytes) { file.PutBytes(bytes); }

void FObjectArchive::GetBytes(std::span<std::uint8_t> bytes) { file.GetBytes(bytes); }

void FObjectArchive::PutU8(std::uint8_t value) { PutBytes({&value, 1}); }

void FObjectArchive::PutU16(std::uint16_t value) {
    // The high byte goes first: 0x1234 is stored as 0x12, 0x34.
    PutBytes(std::array{static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}

void FObjectArchive::PutU32(std::uint32_t value) {
    PutBytes(std::array{static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                        static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}

void FObjectArchive::PutF32(float value) { PutU32(std::bit_cast<std::uint32_t>(value)); }

std::uint8_t FObjectArchive::GetU8() {
    std::uint8_t value = 0;
    GetBytes({&value, 1});
    return value;
}

std::uint16_t FObjectArchive::GetU16() {
    std::array<std::uint8_t, 2> bytes{};
    GetBytes(bytes);
    return ByteReader(bytes).BE16();
}

std::uint32_t FObjectArchive::GetU32() {
    std::array<std::uint8_t, 4> bytes{};
    GetBytes(bytes);
    return ByteReader(bytes).BE32();
}

float FObjectArchive::GetF32() { return std::bit_cast<float>(GetU32()); }

void FObjectArchive::PutCount(std::uint32_t count) {
    // The lowest group goes first, and each byte but the last has its top bit set. 300 becomes
    // 0xAC, 0x02: the low seven bits are 44, marked with 0x80, and 300 >> 7 leaves 2. GetCount
    // adds them up again as 44 + (2 << 7).
    for (; count >= MoreGroups; count >>= CountGroupBits) PutU8(static_cast<std::uint8_t>(count | MoreGroups));
    PutU8(static_cast<std::uint8_t>(count));
}

std::uint32_t FObjectArchive::GetCount() {
    std::uint64_t count = 0;
    for (int shift = 0;; shift += CountGroupBits) {
        const std::uint8_t group = GetU8();
        count |= static_cast<std::uint64_t>(group & ~MoreGroups) << shift;
        // Five groups are the most that pass. The fifth is shifted by 28 and can carry the sum
        // past 32 bits, which shows because the sum has 64. A sixth would be shifted by 35 and
        // fails the first test, so a run of marked bytes cannot keep the loop going.
        Check(shift < 32 && count <= UINT32_MAX, "count");
        if ((group & MoreGroups) == 0) return static_cast<std::uint32_t>(count);
    }
}

// The count includes a NUL that is not stored. A count of 0, which is never written, reads as empty.
void FObjectArchive::PutString(std::string_view text) {
    PutCount(text.size() + 1);
    PutBytes(BytesOf(text));
}

std::string FObjectArchive::GetString() {
    const std::uint32_t count = GetCount();
    // Without this the subtraction below would wrap round to the largest count.
    if (count == 0) return {};
    // Tested before the buffer is made, so that a damaged length cannot ask for gigabytes.
    Check(count - 1 <= Remaining(), "string length");
    ByteVector bytes(count - 1);
    GetBytes(bytes);
    return std::string(TextOf(bytes));
}

void FObjectArchive::PutObject(DObject* object) {
    if (IsStoredAsNull(object)) {
        PutU8(AR_Null);
        return;
    }
    // The object gets its number before its fields are stored. When those lead back to it, the
    // reference finds the entry and becomes an AR_BackRef, which is what ends a cycle. The new
    // number is the size of the map before the insertion, so the first object is 0.
    const auto [entry, isNew] = tables->objectIndexes.try_emplace(object, tables->objectIndexes.size());
    if (!isNew) {
        PutU8(AR_BackRef);
        PutCount(entry->second);
        return;
    }

    const FClassRecord& record = object->ClassRecord();
    // Loading makes the object through Creator, so a class without one is refused now rather than
    // when the archive is read.
    if (record.Creator == nullptr) I_ThrowRecoverable("Class '%s' cannot be archived\n", record.Name);
    // This is a copy, taken before PutClassName fills the entry, so the code byte and the choice
    // of index or name below agree. A traveller numbered 2 of a class not yet stored gives the
    // bytes 6 and 2, then the name, then the fields.
    const std::optional<std::uint32_t> classIndex = tables->classIndexes[record.Index];
    if (const std::optional<int> number = ArchiveTravellerNumber(*object)) {
        PutU8(classIndex ? AR_PlayerKnownClass : AR_PlayerNewClass);
        PutU8(static_cast<std::uint8_t>(*number));
    } else {
        PutU8(classIndex ? AR_KnownClass : AR_NewClass);
    }
    classIndex ? PutCount(*classIndex) : PutClassName(record);
    PersistNested(*object);
}

DObject* FObjectArchive::GetObject(const FClassRecord& expected) {
    const std::uint8_t code = GetU8();
    if (code < AR_KnownClass || code > AR_PlayerNewClass) {
        I_ThrowRecoverable("Unknown object code (%d) in archive\n", code);
    }
    if (code == AR_Null) return nullptr;
    if (code == AR_BackRef) return GetBackRef(expected);

    const bool isTraveller = code == AR_PlayerKnownClass || code == AR_PlayerNewClass;
    const int number = isTraveller ? GetU8() : 0;
    // Tested even when there is no hub travel. Other objects pass with the number 0.
    Check(number < StoredTravellerCount, "player number");
    const FClassRecord& record = code == AR_NewClass || code == AR_PlayerNewClass ? GetClassName() : GetClassRef();
    RequireKind(record, expected);
    // Without hub travel a traveller is made like any other object, and its number has served only
    // to be read past.
    return isTraveller && hubTravel ? GetTraveller(record, number) : GetNewObject(record);
}

void FObjectArchive::PutClassName(const FClassRecord& record) {
    // The index is set before the object's fields are stored, so nested objects of the same class
    // already refer to it by number.
    tables->classIndexes[record.Index] = tables->classes.size();
    tables->classes.push_back(&record);
    PutString(record.Name);
}

const FClassRecord& FObjectArchive::GetClassName() {
    // A name is stored once per class, so more names than there are enrolled classes can only mean
    // damage.
    if (tables->classes.size() >= EnrolledClassCount()) {
        I_ThrowRecoverable("Too many unique classes have been read.\nOnly %u were registered\n", EnrolledClassCount());
    }
    const std::string name = GetString();
    for (const FClassRecord* record : ClassRegistry()) {
        if (name == record->Name) return *tables->classes.emplace_back(record);
    }
    I_ThrowRecoverable("Unknown class '%s'\n", name.c_str());
}

const FClassRecord& FObjectArchive::GetClassRef() {
    const std::uint32_t index = GetCount();
    const auto count = static_cast<unsigned>(tables->classes.size());
    if (index >= count) I_ThrowRecoverable("Class reference too high (%u; max is %u)\n", index, count);
    return *tables->classes[index];
}

DObject* FObjectArchive::GetBackRef(const FClassRecord& expected) {
    const std::uint32_t index = GetCount();
    const auto count = static_cast<unsigned>(tables->objects.size());
    if (index >= count) I_ThrowRecoverable("Object reference too high (%u; max is %u)\n", index, count);
    // Checked anew for each reference, since a later field may expect another type than the one
    // through which the object was first met.
    RequireKind(tables->objects[index]->ClassRecord(), expected);
    return tables->objects[index];
}

DObject* FObjectArchive::GetNewObject(const FClassRecord& record) {
    DObject* object = record.Creator();
    // Listed before its fields are read, as PutObject does. If A refers to B and B back to A, then
    // A is 0 and B is 1, and B's reference to 0 is resolved while A is still half read. A Persist
    // must therefore not rely on the contents of the objects it has just loaded.
    tables->objects.push_back(object);
    PersistNested(*object);
    return object;
}

DObject* FObjectArchive::GetTraveller(const FClassRecord& record, int number) {
    auto* live = ObjectAs<DThinker>(LiveTraveller(number));
    // The cast below needs a thinker, and the live object must be of exactly the stored class, so
    // that references checked against the record also fit the live one.
    Check(record.DescendsFrom(DThinker::Record) && (live == nullptr || &live->ClassRecord() == &record), "player body");

    auto* standIn = static_cast<DThinker*>(record.Creator());
    if (live == nullptr) live = standIn;  // it has left the game since, so references to it read as none
    // The live object takes the number, so references met inside the stored fields already lead to
    // it.
    tables->objects.push_back(live);
    // The stored fields are unwanted but must still be read: this moves the file on to the next
    // item and gives the objects that first appear among them their numbers.
    PersistNested(*standIn);
    standIn->Remove();
    return live;
}

void FObjectArchive::PersistNested(DObject& object) {
    if (++depth > MaxDepth) RaiseNestedTooDeeply();
    // An equality, so the switch happens once on the way down: level 1024 moves to the large
    // stack, and the levels below it recurse directly on that one.
    if (depth != OrdinaryStackDepth) {
        object.Persist(*this);
    } else if (!host::RunOnLargeStack(MaxDepth * StackBytesPerLevel, [&] { object.Persist(*this); })) {
        RaiseNestedTooDeeply();
    }
    --depth;
}
