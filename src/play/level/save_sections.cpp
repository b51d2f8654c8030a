/*
 * Writes and reads the tagged sections at the end of a savegame. Each SaveSection enters itself in
 * a shared registry when it is constructed, and writing walks that registry in tag order. Loading
 * goes in two steps: SaveTail first takes all the stored sections off the archive, then Load runs
 * those of one stage when the caller asks for it.
 */
#include "play/level/save_sections.h"

#include <algorithm>
#include <unordered_map>

#include "core/archive/object_archive.h"
#include "core/files/bytes.h"
#include "core/files/lzo_file.h"
#include "world/actor.h"

namespace {

// In the order of the tags, so that the file does not depend on the order of linking.
std::vector<const SaveSection*>& Registry() {
    // Built on first use, so that sections constructed during static initialization in other files
    // find it ready.
    static std::vector<const SaveSection*> sections;
    return sections;
}

}  // namespace

SaveSection::SaveSection(const char (&letters)[TagLength + 1], void (*persistFunction)(FObjectArchive&),
                         SaveStage loadStage)
    : tag(letters), persist(persistFunction), stage(loadStage) {
    Registry().insert(std::ranges::upper_bound(Registry(), tag, {}, &SaveSection::tag), this);
}

void P_WriteSaveSections(FObjectArchive& archive) {
    for (const SaveSection* section : Registry()) {
        FLZOMemFile file;
        file.OpenInMemory();
        FObjectArchive contents(file);
        section->persist(contents);
        contents.ReleaseFile();

        archive.PutBytes(BytesOf(section->tag));
        file.Persist(archive);
    }
}

SaveTail::SaveTail(FObjectArchive& archive) {
    while (archive.Remaining() > 0) {
        std::array<std::uint8_t, SaveSection::TagLength> tag;
        archive.GetBytes(tag);
        auto file = std::make_unique<FLZOMemFile>();
        file->Persist(archive);

        // A section with an unknown tag has been read all the same, which leaves the archive at
        // the next tag.
        const auto known = std::ranges::find(Registry(), TextOf(tag), &SaveSection::tag);
        if (known != Registry().end()) sections.push_back({*known, std::move(file)});
    }
}

SaveTail::~SaveTail() = default;

void SaveTail::Load(SaveStage stage) {
    for (const auto& [section, file] : sections) {
        if (section->stage != stage) continue;
        file->ReadKeptImage();
        FObjectArchive contents(*file);
        section->persist(contents);
    }
}

void TransferActorsByPlace(FObjectArchive& archive, std::span<ActorRef> actors) {
    std::vector<AActor*> places{nullptr};
    // Place 0 stands for no actor. The numbers hold only if loading scans the same actors in the
    // same order as saving did.
    std::unordered_map<const AActor*, std::uint32_t> placeOf{{nullptr, 0}};
    for (AActor& actor : FActorScan()) {
        placeOf.emplace(&actor, places.size());
        places.push_back(&actor);
    }

    for (ActorRef& actor : actors) {
        if (archive.IsWriting()) {
            archive.PutCount(placeOf.at(actor));
        } else {
            const std::uint32_t place = archive.GetCount();
            archive.Check(place < places.size(), "actor number");
            actor = places[place];
        }
    }
}
