/*
 * Runs compiled sound sequences for sectors, polyobjects and actors. Starting one first stops
 * whatever its source was running, then creates a node that enters itself in `RunningNodes`. Each
 * S_RunSequences call gives every node one pass, which either waits or runs a single script word,
 * and EndNodes removes those that are over. Saving begins at the first node and reaches the rest
 * through the links that Persist writes, while loading rebuilds the list through the nodes'
 * constructors.
 */
#include "sound/sequences.h"

#include <algorithm>

#include "core/archive/object_archive.h"
#include "core/errors.h"
#include "core/math/random.h"
#include "core/memory/zone.h"
#include "core/object/object.h"
#include "sound/sequence_scripts.h"
#include "sound/sound_table.h"
#include "world/actor.h"
#include "world/game_state.h"
#include "world/geometry.h"
#include "world/map_references.h"
#include "world/polyobject.h"

namespace {

// A running sequence. It adds itself to `RunningNodes`, which owns it.
class DSeqNode : public DObject {
    RUNTIME_CLASS(DSeqNode, DObject);

public:
    // From the zone, since movers start sequences in the middle of a tic.
    static void* operator new(std::size_t size) { return Z_Malloc(size, ZT_Static, nullptr); }
    static void operator delete(void* node) { Z_Free(node); }

    // Where it sounds from; none once its actor is removed.
    virtual SoundOrigin SourceObject() const = 0;

    // Returns false when the sequence is over.
    bool S_RunSequenceNode();

    // Cuts the running sound and plays the stop sound, as far as the script asks for either.
    void Stop() const;
    // Replaces even NoStopCutoff, so a following Stop does cut the running sound.
    void Silence() { StopSound = NoSound; }

    void Persist(FObjectArchive& archive) override;

protected:
    // For nodes made by an archive; Persist fills in the rest.
    DSeqNode();
    explicit DSeqNode(int sequence);

private:
    void StartOnce(int sound) const {
        S_PlayIndexAtPoint(SourceObject(), EntityChannel::Body, sound, Volume, Attenuation);
    }
    void StartLooped(int sound) const {
        S_LoopIndexAtPoint(SourceObject(), EntityChannel::Body, sound, Volume, Attenuation);
    }
    bool SourcePlaying() const { return S_IsOriginPlaying(SourceObject(), CurrentSound); }

    // Returns true when the word is done with.
    bool Run(const SndSeqWord* word, bool playing);
    void Resume(const std::string& sequenceName, const std::string& soundName);

    // Has to point at an opcode, not at the number that follows one.
    int Command = 0;  // an index into the script's words
    int Sequence = 0;
    int CurrentSound = NoSound;
    int Delay = 0;  // passes to wait; below 0, those until a timed loop restarts
    float Volume = 1;
    int StopSound = NoSound;
    SoundAttenuation Attenuation = ATTEN_IDLE;
};

// The newest first. Those still running at exit go with the zone.
std::vector<DSeqNode*> RunningNodes;

class DSeqActorNode final : public DSeqNode {
    RUNTIME_CLASS(DSeqActorNode, DSeqNode);

public:
    DSeqActorNode(AActor& source, int sequence) : DSeqNode(sequence), actor(&source) {}

    // Once the actor is gone the origin is empty, which makes S_RunSequenceNode end the sequence
    // and Stop do nothing.
    SoundOrigin SourceObject() const override { return actor ? SoundOrigin(*actor) : SoundOrigin(); }

    void Persist(FObjectArchive& archive) override {
        DSeqNode::Persist(archive);
        archive.Transfer(actor);
    }

private:
    DSeqActorNode() = default;

    ActorRef actor;
};

class DSeqPolyNode final : public DSeqNode {
    RUNTIME_CLASS(DSeqPolyNode, DSeqNode);

public:
    DSeqPolyNode(Polyobject& source, int sequence) : DSeqNode(sequence), polyobject(&source) {}

    SoundOrigin SourceObject() const override {
        return polyobject ? SoundOrigin(polyobject->StartSpot) : SoundOrigin();
    }

    // By its number, as specials and scripts know it.
    void Persist(FObjectArchive& archive) override {
        DSeqNode::Persist(archive);
        auto number = static_cast<std::uint16_t>(polyobject ? polyobject->Tag : 0);
        archive.Transfer(number);
        const auto found = std::ranges::find_if(Polyobjects, [&](const Polyobject& candidate) {
            // Both sides are cut to 16 bits, so a tag of -1, saved as 65535, is still found.
            return static_cast<std::uint16_t>(candidate.Tag) == number;
        });
        // Has to come before `found` is dereferenced, as the saved number may match no polyobject
        // in this map.
        archive.Check(found != Polyobjects.end(), "polyobject of a sound sequence");
        polyobject = &*found;
    }

private:
    DSeqPolyNode() = default;

    Polyobject* polyobject = nullptr;
};

class DSeqSectorNode final : public DSeqNode {
    RUNTIME_CLASS(DSeqSectorNode, DSeqNode);

public:
    DSeqSectorNode(Sector& source, int sequence) : DSeqNode(sequence), sector(&source) {}

    SoundOrigin SourceObject() const override { return sector ? SoundOrigin(sector->soundOrigin) : SoundOrigin(); }

    void Persist(FObjectArchive& archive) override {
        DSeqNode::Persist(archive);
        TransferSectorRef(archive, sector);
        archive.Check(sector != nullptr, "sector of a sound sequence");
    }

private:
    DSeqSectorNode() = default;

    Sector* sector = nullptr;
};

const FClassEnroller<DSeqActorNode> actorNodeClass;
const FClassEnroller<DSeqPolyNode> polyNodeClass;
const FClassEnroller<DSeqSectorNode> sectorNodeClass;

// An archive brings its nodes newest first.
DSeqNode::DSeqNode() { RunningNodes.push_back(this); }

DSeqNode::DSeqNode(int sequence) : Sequence(sequence), StopSound(SeqScripts[sequence].StopSound) {
    // Insertion can invalidate iterators, so a node must not be created while EndNodes walks the
    // list. The sequence index must be valid already; the start functions get it from
    // SequenceByNumber.
    RunningNodes.insert(RunningNodes.begin(), this);
}

bool DSeqNode::Run(const SndSeqWord* word, bool playing) {
    const int argument = word->Argument();
    switch (word->Opcode()) {
        case SEQOP_PLAY:
            // If the current sound is still running, the new one is skipped rather than delayed; a
            // script that wants both has to wait in between.
            if (!playing) StartOnce(CurrentSound = argument);
            return true;
        case SEQOP_AWAIT:
            if (!playing) CurrentSound = NoSound;
            // While the sound runs the word is not done with, so the next pass comes back to it.
            return !playing;
        case SEQOP_REPEAT:
            if (!playing) StartLooped(CurrentSound = argument);
            // Never done with, so each pass returns here and starts the sound again if it has
            // stopped.
            return false;
        case SEQOP_LOOP:
            StartLooped(CurrentSound = argument);
            // With 35 tics, Delay starts at -35 and rises by one each pass while the sound plays.
            // The pass after it reaches 0 runs this word again, or an earlier one if the sound
            // stops first.
            Delay = -word[1].Number();
            return false;
        case SEQOP_DELAY:
        case SEQOP_RANDDELAY:
            Delay = argument;
            // A minimum of 10 and a maximum of 20 give 10 to 19 passes. The comparison also keeps
            // the unsigned difference from being zero, which would divide by zero, or from
            // wrapping round.
            if (word->Opcode() == SEQOP_RANDDELAY && word[1].Number() > argument) {
                Delay += static_cast<int>(M_PresentationRandom() % (word[1].bits - argument));
            }
            // After the wait, SourcePlaying no longer asks about the sound from before it.
            CurrentSound = NoSound;
            return true;
        // A percentage: 50 gives 0.5. It applies to sounds started from now on, not to the one
        // running.
        case SEQOP_VOLUME: Volume = static_cast<float>(argument) / 100; return true;
        case SEQOP_ATTEN: Attenuation = SoundAttenuation{argument}; return true;
        // SEQOP_STOPMARK and SEQOP_FINISH both stay where they are; S_RunSequenceNode ends the
        // node only for the latter.
        default: return false;
    }
}

bool DSeqNode::S_RunSequenceNode() {
    if (!SourceObject()) return false;
    const bool playing = SourcePlaying();
    // A positive delay counts down whatever is playing. A negative one counts up only while the
    // sound lasts, so a loop whose sound has ended restarts at once.
    if (Delay > 0 || (Delay < 0 && playing)) {
        Delay += Delay > 0 ? -1 : 1;
        return true;
    }
    const SndSeqWord& word = SeqScripts[Sequence].Words[Command];
    // Moves past the operand as well, so that a number is never run as an opcode.
    if (Run(&word, playing)) Command += word.WordCount();
    return word.Opcode() != SEQOP_FINISH;
}

// Also called through EndNodes when a script reaches its own end, so the stop sound is heard then
// too.
void DSeqNode::Stop() const {
    if (!SourceObject() || StopSound == NoStopCutoff) return;
    S_StopOriginChannel(SourceObject(), EntityChannel::Body);
    StartOnce(StopSound);
}

// Sequences and sounds are saved by name because their indexes depend on the data that is loaded.
// The stop sound is taken from the script again, not from the archive.
void DSeqNode::Resume(const std::string& sequenceName, const std::string& soundName) {
    const std::optional<int> sequence = SequenceByName(sequenceName);
    if (!sequence) I_ThrowRecoverable("Unknown sound sequence '%s'\n", sequenceName.c_str());
    Sequence = *sequence;
    StopSound = SeqScripts[Sequence].StopSound;
    CurrentSound = S_LookupSound(soundName);
}

// Steps from command to command. In a script of "delayrand", "play" and "end" the commands begin
// at 0, 2 and 3, so offset 1, the maximum of the delay, is refused, as are negative offsets and
// those past the end.
bool BeginsCommand(const SndSeqScript& script, int offset) {
    for (int start = 0; start < std::ssize(script.Words); start += script.Words[start].WordCount()) {
        if (start == offset) return true;
    }
    return false;
}

void DSeqNode::Persist(FObjectArchive& archive) {
    std::string soundName = CurrentSound != NoSound ? SoundTable[CurrentSound].Name : "";
    std::string sequenceName = archive.IsWriting() ? SeqScripts[Sequence].Name : "";
    archive.Transfer(Command, Delay, Volume, Attenuation, soundName, sequenceName);
    if (archive.IsLoading()) {
        Resume(sequenceName, soundName);
        // Only possible after Resume, which finds the script that the position belongs to.
        archive.Check(BeginsCommand(SeqScripts[Sequence], Command), "position in a sound sequence");
    }
    // Following these links is what brings the other nodes along; loading has no further use for them.
    const auto place = std::ranges::find(RunningNodes, this);
    DSeqNode* Next = place + 1 != RunningNodes.end() ? place[1] : nullptr;
    DSeqNode* Prev = place != RunningNodes.begin() ? place[-1] : nullptr;
    archive.Transfer(Next, Prev);
}

template <class Test>
void EndNodes(Test shouldEnd) {
    // Starting a sound can raise an error, so the list is kept whole at every step.
    for (auto place = RunningNodes.begin(); place != RunningNodes.end();) {
        if (shouldEnd(**place)) {
            // Takes over ownership before the node leaves the list, so it is freed even if its
            // stop sound raises an error.
            const std::unique_ptr<DSeqNode> ended(*place);
            place = RunningNodes.erase(place);
            ended->Stop();
        } else {
            ++place;
        }
    }
}

void StopSource(SoundOrigin source) {
    EndNodes([&](const DSeqNode& node) { return node.SourceObject() == source; });
}

}  // namespace

void S_StopSectorSequence(const Sector& sector) { StopSource(sector.soundOrigin); }
void S_StopPolySequence(const Polyobject& polyobject) { StopSource(polyobject.StartSpot); }
void S_StopActorSequence(const AActor& actor) { StopSource(actor); }

void S_StartSectorSequence(Sector& sector, int number, SeqKind kind) {
    // Keeps a source to one sequence. It comes before the lookup, so a number without a sequence
    // still ends the old one.
    S_StopSectorSequence(sector);
    // The constructor hands the node to `RunningNodes`, so the pointer is not kept here.
    if (const auto sequence = SequenceByNumber(number, kind)) new DSeqSectorNode(sector, *sequence);
}

void S_StartPolySequence(Polyobject& polyobject, int number, SeqKind kind) {
    S_StopPolySequence(polyobject);
    if (const auto sequence = SequenceByNumber(number, kind)) new DSeqPolyNode(polyobject, *sequence);
}

void S_StartActorSequence(AActor& actor, int number, SeqKind kind) {
    S_StopActorSequence(actor);
    if (const auto sequence = SequenceByNumber(number, kind)) new DSeqActorNode(actor, *sequence);
}

void S_StartNamedSectorSequence(Sector& sector, std::string_view name) {
    // Unlike an unknown number, an unknown name leaves the present sequence running.
    if (const auto sequence = SequenceByName(name)) S_StartSectorSequence(sector, *sequence, SEQKIND_INDEX);
}

void S_StartNamedPolySequence(Polyobject& polyobject, std::string_view name) {
    if (const auto sequence = SequenceByName(name)) S_StartPolySequence(polyobject, *sequence, SEQKIND_INDEX);
}

void S_StartNamedActorSequence(AActor& actor, std::string_view name) {
    if (const auto sequence = SequenceByName(name)) S_StartActorSequence(actor, *sequence, SEQKIND_INDEX);
}

void S_RunSequences() {
    // Delays stand still while the game is paused, as they are counted in passes.
    if (!Paused) EndNodes([](DSeqNode& node) { return !node.S_RunSequenceNode(); });
}

void S_HaltAllSequences() {
    EndNodes([](DSeqNode& node) {
        // Sources fall quiet without playing their stop sounds.
        node.Silence();
        return true;
    });
}

void S_ArchiveSequenceList(FObjectArchive& archive) {
    // The old nodes have to go first, or they would stay in the list among the loaded ones.
    if (archive.IsLoading()) S_HaltAllSequences();
    // An empty list is saved as a null head. After loading, the head needs no further handling,
    // since the nodes have already entered themselves in the list.
    DSeqNode* head = RunningNodes.empty() ? nullptr : RunningNodes.front();
    archive.Transfer(head);
}
