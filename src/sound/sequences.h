// Sound sequences: the small scripts through which doors, lifts and polyobjects are heard.
#pragma once

#include <string_view>

class AActor;
class FObjectArchive;
struct Polyobject;
struct Sector;

// The first three each map the numbers 0 to 63 to sequences; with `SEQKIND_INDEX` the number is the sequence.
enum SeqKind : int { SEQKIND_PLATFORM, SEQKIND_DOOR, SEQKIND_ENVIRONMENT, SEQKIND_INDEX = 4 };

void S_ParseSndSeq();

// A start replaces the source's running sequence. An unknown name or number starts nothing.
void S_StartSectorSequence(Sector& sector, int number, SeqKind kind);
void S_StartPolySequence(Polyobject& polyobject, int number, SeqKind kind);
void S_StartActorSequence(AActor& actor, int number, SeqKind kind);
void S_StartNamedSectorSequence(Sector& sector, std::string_view name);
void S_StartNamedPolySequence(Polyobject& polyobject, std::string_view name);
void S_StartNamedActorSequence(AActor& actor, std::string_view name);

void S_StopSectorSequence(const Sector& sector);
void S_StopPolySequence(const Polyobject& polyobject);
void S_StopActorSequence(const AActor& actor);

void S_RunSequences();

// Ends every sequence without its stop sound.
void S_HaltAllSequences();

void S_ArchiveSequenceList(FObjectArchive& archive);
