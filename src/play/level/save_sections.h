// State that a savegame keeps beyond the level's snapshot, in tagged sections after its end mark.
#pragma once

#include <span>

#include "world/actor_ref.h"

class FObjectArchive;

// Defined beside the state it keeps:
//     const SaveSection queueSection("ITEM", [](FObjectArchive& archive) { archive.Transfer(...); });
// Sections are loaded once the level runs again. One that the file lacks is not run, so the state must be sound as
// level entry leaves it; one that the engine does not know is skipped. A section whose layout changes takes a new tag.
struct SaveSection {
    SaveSection(const char (&fourLetters)[5], void (*persistFunction)(FObjectArchive&));

    const char* tag;
    void (*persist)(FObjectArchive&);
    const SaveSection* next;  // in the order of the tags
};

void P_WriteSaveSections(FObjectArchive& archive);

// Reads up to the end of the archive.
void P_ReadSaveSections(FObjectArchive& archive);

// A section is an archive of its own and must hold no objects, so it names actors by their place among the thinkers.
void TransferActorsByPlace(FObjectArchive& archive, std::span<ActorRef> actors);
