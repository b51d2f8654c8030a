/*
 * Pins down the byte format of object archives and checks that loading restores what was stored.
 * Stored and Load run the same kind of function in opposite directions, so one Persist serves
 * both. The thinker tests use DLink, a minimal class whose single reference can form chains,
 * cycles and shared targets. Hand-written byte strings then show which error each sort of damage
 * raises.
 */
#include <gmock/gmock.h>

#include "core/archive/object_archive.h"
#include "core/config/command_line.h"
#include "core/files/bytes.h"
#include "core/files/lzo_file.h"
#include "core/function_ref.h"
#include "core/wad/lump_name.h"
#include "support/archived_bytes.h"
#include "support/errors.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::StartsWith;

class DLink : public DThinker {
    RUNTIME_CLASS(DLink, DThinker);

public:
    explicit DLink(int number = 0) : id(number) {}

    void Persist(FObjectArchive& archive) override {
        DThinker::Persist(archive);
        // Just one byte of the number is kept, which is enough for the letters used as ids below.
        archive.Transfer(AsByte(id), target);
    }

    int id;
    ThinkerRef<DLink> target;
};

const FClassEnroller<DLink> linkClass;

using Use = FunctionRef<void(FObjectArchive&)>;

std::string Stored(Use store) { return std::string(TextOf(ArchivedBytes(store))); }

void Load(const std::string& bytes, Use load) {
    FLZOMemFile file;
    file.OpenInMemory();
    file.PutBytes(BytesOf(bytes));
    file.ReadKeptImage();
    FObjectArchive archive(file);
    load(archive);
    // Bytes left over would mean that loading reads less than storing wrote.
    EXPECT_EQ(archive.Remaining(), 0u);
}

const auto AllThinkers = [](FObjectArchive& archive) { DThinker::PersistAll(archive, false); };

std::vector<DLink*> Links() {
    std::vector<DLink*> links;
    for (DLink& link : Thinkers<DLink>()) links.push_back(&link);
    return links;
}

// The high bit of On shows up any sign extension when the value is stored in a byte or widened to
// four.
enum class Mode : std::uint8_t { Off, On = 0x81 };

struct Record {
    std::int32_t number = 0;
    std::int16_t pair[2] = {};
    float real = 0;
    bool yes = false;
    Mode mode{};
    Flags<Mode> modes;
    int small = 0;
    std::string text;
    LumpName name;

    void Persist(FObjectArchive& archive) {
        archive.Transfer(number, pair, real, yes, AsByte(mode), modes, AsSignedByte(small), text, name);
    }
    bool operator==(const Record&) const = default;
};

TEST(Archive, FieldsHaveTheirLayoutAndReadBack) {
    Record record{0x01020304, {-2, 5}, 1.0f, true, Mode::On, Mode::On, -3, "abc", "map01"};
    const std::string bytes = Stored([&](FObjectArchive& archive) { record.Persist(archive); });
    // Numbers are stored with the high byte first, and a bool takes four bytes. The count before a
    // text is its length plus one, so "abc" has 4. A lump name is in capitals and padded to eight
    // bytes.
    EXPECT_EQ(bytes,
              "\1\2\3\4"
              "\xFF\xFE\0\5"
              "\x3F\x80\0\0"
              "\0\0\0\1"
              "\x81"
              "\0\0\0\x81"
              "\xFD"
              "\4abc"
              "MAP01\0\0\0"s);

    Record loaded;
    Load(bytes, [&](FObjectArchive& archive) { loaded.Persist(archive); });
    EXPECT_EQ(loaded, record);
}

TEST(Archive, CountsTakeSevenBitsAByte) {
    // The low seven bits come first, and the high bit says that more follow: 300 is 2 * 128 + 44,
    // giving 0xAC (44 with the high bit) and then 2.
    const std::pair<std::uint32_t, std::string> cases[] = {
        {0, "\0"s}, {127, "\x7F"}, {128, "\x80\x01"}, {300, "\xAC\x02"}, {UINT32_MAX, "\xFF\xFF\xFF\xFF\x0F"}};
    for (const auto& example : cases) {
        EXPECT_EQ(Stored([&](FObjectArchive& archive) { archive.PutCount(example.first); }), example.second);
        Load(example.second, [&](FObjectArchive& archive) { EXPECT_EQ(archive.GetCount(), example.first); });
    }
}

TEST(Archive, AGraphKeepsItsCyclesSharingAndThinkOrder) {
    auto* a = new DLink('a');
    auto* b = new DLink('b');
    auto* c = new DLink('c');
    a->target = c;
    b->target = c;
    c->target = a;

    const std::string bytes = Stored(AllThinkers);
    // In the list, 1 announces a thinker and 0 ends it. For an object, 2 introduces a new class by
    // name, 1 names a known class by index and 3 refers to an earlier object. Objects are numbered
    // before their fields are stored, which is why c can refer to a while a is still being
    // written.
    EXPECT_EQ(bytes,
              "\1\2\6DLink\0a"  // a, of a new class,
              "\1\0\0c\3\0"     // holds c, which refers back to object 0
              "\1\1\0\0b\3\1"   // b refers back to object 1
              "\1\3\1"          // and so does c's own place in the list
              "\0"s);

    Load(bytes, AllThinkers);
    // The three links made above are still there when loading begins, so a count of three also
    // shows that loading replaces them. Although c is read inside a, it keeps its place after b.
    const std::vector<DLink*> links = Links();
    ASSERT_EQ(links.size(), 3u);
    EXPECT_THAT((std::array{links[0]->id, links[1]->id, links[2]->id}), ElementsAre('a', 'b', 'c'));
    EXPECT_EQ(links[0]->target, links[2]);
    EXPECT_EQ(links[1]->target, links[2]);
    EXPECT_EQ(links[2]->target, links[0]);
}

TEST(Archive, ARemovedThinkerIsStoredAsNull) {
    auto* gone = new DLink('g');
    (new DLink('a'))->target = gone;
    gone->Remove();
    EXPECT_EQ(Stored([&](FObjectArchive& archive) { archive.Transfer(gone); }), "\4");
    EXPECT_EQ(Stored(AllThinkers), "\1\2\6DLink\0a\4\0"s);
}

TEST(Archive, ALongChainDoesNotOverflowTheStack) {
    CommandLine.Replace({"ulmaris", "-heapsize", "16"});
    constexpr std::size_t Length = 60000;
    DLink* last = new DLink;
    // Each link is first met as the target of the one before, so the nesting is as deep as the
    // chain is long.
    for (std::size_t i = 1; i < Length; ++i) last = last->target = new DLink;

    Load(Stored(AllThinkers), AllThinkers);
    const std::vector<DLink*> links = Links();
    ASSERT_EQ(links.size(), Length);
    for (std::size_t i = 1; i < Length; ++i) ASSERT_EQ(links[i - 1]->target, links[i]);
}

TEST(Archive, EndlessNestingIsAnError) {
    CommandLine.Replace({"ulmaris", "-heapsize", "16"});
    std::string bytes = "\1\2\6DLink\0a"s;
    // Every round opens another object in the target of the last, and none is ever completed.
    for (int i = 0; i < 100000; ++i) bytes += "\1\0\0a"s;
    EXPECT_EQ(RecoverableErrorOf([&] { Load(bytes, AllThinkers); }), "Objects are nested too deeply in archive\n");
}

TEST(Archive, DamageIsARecoverableError) {
    const std::string wrongType =
        "Expected to extract an object of type 'DLink'.\nFound one of type 'DThinker' instead.\n";
    // Escapes are octal: \11 is 9, the length of "DThinker" plus one, and \10 is player number 8.
    // The two wrong types differ in how the target is given, once as a new object and once as a
    // reference to object 0.
    const std::pair<std::string, std::string> cases[] = {
        {"\1\7", "Unknown object code (7) in archive\n"},
        {"\1\3\0"s, "Object reference too high (0; max is 0)\n"},
        {"\1\1\2", "Class reference too high (2; max is 0)\n"},
        {"\1\2\6dlink", "Unknown class 'dlink'\n"},
        {"\1\2\6DLink\0a\2\11DThinker"s, wrongType},
        {"\1\2\11DThinker\0\1\2\6DLink\0a\3\0"s, wrongType},
        {"\1\6\10\6DLink", "Bad player number in archive\n"},
        {"\1\2\xFF\xFF\xFF\xFF\x0F", "Bad string length in archive\n"},
        {"\1\1\xFF\xFF\xFF\xFF\x1F", "Bad count in archive\n"},
        {"\1\1\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80", "Bad count in archive\n"},
        {"\1\2\6DLink\1", "Bad thinker in archive\n"},
        {"\1\2\6DLink", "Attempt to read past end of LZO file\n"},
    };
    for (const auto& example : cases)
        EXPECT_EQ(RecoverableErrorOf([&] { Load(example.first, AllThinkers); }), example.second);

    std::string repeatedNames;
    // Each entry introduces the same class as new, and one more than the registry holds is too
    // many even though the name repeats.
    for (std::size_t i = 0; i <= ClassRegistry().size(); ++i) repeatedNames += "\1\2\11DThinker\0"s;
    EXPECT_THAT(RecoverableErrorOf([&] { Load(repeatedNames, AllThinkers); }), StartsWith("Too many unique classes"));
}

TEST(Archive, TravellingDropsTheBodyOfAPlayerWhoHasNone) {
    const auto travel = [](FObjectArchive& archive) {
        archive.MarkHubTravel();
        DThinker::PersistAll(archive, true);
    };
    // Code 6 marks a player's body, here that of player 0. Its bytes must still be read to the
    // end, as Load checks, though no thinker may remain.
    Load("\1\6\0\6DLink\0a\4\0"s, travel);
    for (const DThinker& thinker : Thinkers<DThinker>()) ADD_FAILURE() << thinker.ClassRecord().Name;
}

}  // namespace
