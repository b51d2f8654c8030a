/*
 * Keeps the logical sound names and finds them by hash, ignoring case. The hash lives inside the
 * table: an entry's `HashHead` serves the bucket with the same index, while its `HashNext`
 * continues the chain that the entry itself is in. Bucket numbers depend on the table's size, so
 * after entries are added the chains are stale until `S_BuildSoundHash` runs again.
 */
#include "sound/sound_table.h"

#include <array>

#include "core/console/command.h"
#include "core/console/print.h"
#include "core/text/strings.h"

namespace {

// The table must not be empty, or the remainder divides by zero.
SoundEntry& BucketOf(std::string_view name) { return SoundTable[C_HashName(name) % SoundTable.size()]; }

const ConsoleCommand soundListCommand("soundlist", [] {
    int number = 0;
    for (const SoundEntry& entry : SoundTable) {
        if (entry.Lump == NoLump) {
            C_Print("%3d. %s **not present**\n", ++number, entry.Name.c_str());
        } else {
            C_Print("%3d. %s (%s)\n", ++number, entry.Name.c_str(), std::string(W_LumpName(entry.Lump).View()).c_str());
        }
    }
});

const ConsoleCommand soundLinksCommand("soundlinks", [] {
    for (const SoundEntry& entry : SoundTable) {
        if (entry.Link != NoSound) C_Print("%s -> %s\n", entry.Name.c_str(), SoundTable[entry.Link].Name.c_str());
    }
});

}  // namespace

int S_LookupSound(std::string_view name) {
    if (SoundTable.empty()) return NoSound;
    // Stored names are cut in the same way, so an overlong name still matches.
    name = name.substr(0, MaxSoundNameLength);
    int index = BucketOf(name).HashHead;
    while (index != NoSound && !EqualsNoCase(SoundTable[index].Name, name)) index = SoundTable[index].HashNext;
    return index;
}

int S_LookupPlayerSound(std::string_view voice, std::string_view sound) {
    // Put together in place, since a tic must not allocate.
    std::array<char, MaxSoundNameLength> name;
    std::size_t length = 0;
    for (const std::string_view piece : std::initializer_list<std::string_view>{"player/", voice, "/", sound}) {
        // `copy` writes no more than the room left and returns that count, so an overlong name is
        // cut and never overruns the array.
        length += piece.copy(name.data() + length, name.size() - length);
    }
    return S_LookupSound({name.data(), length});
}

int S_NewSoundEntry(std::string_view name, int lump) {
    SoundTable.push_back({.Name = std::string(name.substr(0, MaxSoundNameLength)), .Lump = lump});
    return static_cast<int>(SoundTable.size()) - 1;
}

// The hash does not know the newest entries yet, so this searches the table itself.
int S_DefineSound(std::string_view name, std::string_view lumpName) {
    const int lump = W_TryNumForName(lumpName);
    for (int index = 0; index < std::ssize(SoundTable); ++index) {
        if (!EqualsNoCase(SoundTable[index].Name, name.substr(0, MaxSoundNameLength))) continue;
        // A later definition replaces the lump but keeps the index, so indices already handed out
        // stay good.
        SoundTable[index].Lump = lump;
        return index;
    }
    return S_NewSoundEntry(name, lump);
}

void S_BuildSoundHash() {
    // All heads are cleared in a pass of their own, since the next loop sets them in any order.
    for (SoundEntry& entry : SoundTable) entry.HashHead = NoSound;
    for (int index = 0; index < std::ssize(SoundTable); ++index) {
        SoundEntry& bucket = BucketOf(SoundTable[index].Name);
        // Each entry goes to the front: if 2 and 5 share a bucket, its chain is 5, 2, `NoSound`.
        SoundTable[index].HashNext = bucket.HashHead;
        bucket.HashHead = index;
    }
}
