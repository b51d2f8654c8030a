// State that a savegame keeps beyond the level's snapshot, in tagged sections after its end mark.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/actor_ref.h"

class FLZOMemFile;
class FObjectArchive;

// When a section is loaded: before the level is built, or once it has been restored from its snapshot.
enum class SaveStage { BeforeLevel, AfterLevel };

// Defined beside the state it keeps:
//     const SaveSection queueSection("ITEM", [](FObjectArchive& archive) { archive.Transfer(...); });
// A section that the file lacks is not run, so its state must be sound as level entry leaves it. One that the engine
// does not know is skipped, so a section whose layout changes takes a new tag.
struct SaveSection {
    static constexpr std::size_t TagLength = 4;

    SaveSection(const char (&letters)[TagLength + 1], void (*persistFunction)(FObjectArchive&),
                SaveStage loadStage = SaveStage::AfterLevel);

    std::string_view tag;
    void (*persist)(FObjectArchive&);
    SaveStage stage;
};

// Each section is its tag and a compressed archive of its own.
void P_WriteSaveSections(FObjectArchive& archive);

// The sections of a savegame that is being loaded.
class SaveTail {
public:
    // Reads up to the end of the archive.
    explicit SaveTail(FObjectArchive& archive);
    ~SaveTail();

    void Load(SaveStage stage);

private:
    struct Stored {
        const SaveSection* section;
        std::unique_ptr<FLZOMemFile> file;
    };

    std::vector<Stored> sections;
};

// A section must hold no objects, so it names actors by their place among the thinkers.
void TransferActorsByPlace(FObjectArchive& archive, std::span<ActorRef> actors);
