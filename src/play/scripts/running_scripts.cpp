/*
 * Keeps the level's running scripts in a doubly linked list and gives each a turn per tic.
 * ScriptSlots finds the registered script of a number, while scripts started with always are in
 * the list alone, so that several of one number can run at once. The list order is the order of
 * turns, and waiting scripts change their place in it. An archive holds the list and the slots,
 * and loading checks both before it relies on them.
 */
#include "play/scripts/running_scripts.h"

#include <algorithm>

#include "core/archive/object_archive.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "core/memory/zone.h"
#include "world/actor.h"
#include "world/map_references.h"

namespace {

// Without a limit, a script that starts itself twice over would use up the zone within a second.
constexpr int MostScripts = 2 * ScriptNumberCount;

const FClassEnroller<DLevelScript> scriptClass;
const FClassEnroller<DACSThinker> scriptThinkerClass;

bool IsScriptNumber(int number) { return number >= 0 && number < ScriptNumberCount; }

}  // namespace

DLevelScript::DLevelScript(int number, std::uint32_t offset, const ScriptTrigger& trigger, const ScriptArgs& args)
    : Number(number), PC(offset), Activator(trigger.activator), ActivationLine(trigger.line), LineSide(trigger.side) {
    // The arguments become the script's first local variables.
    std::ranges::copy(args, Locals.begin());
}

void* DLevelScript::operator new(std::size_t size) { return Z_Malloc(static_cast<std::int64_t>(size), ZT_LevelScript); }

void DLevelScript::operator delete(void* memory) { Z_Free(memory); }

void DLevelScript::Persist(FObjectArchive& archive) {
    DObject::Persist(archive);
    // PC counts bytes but is stored as a number of words. A transfer goes either way, so the word
    // is set for writing and replaced when reading.
    std::uint32_t word = PC / CodeWordSize;
    archive.Transfer(Next, Prev, Number, SP, AsByte(State), StateData, Activator);
    TransferLineRef(archive, ActivationLine);
    archive.Transfer(LineSide, PrintStart, word, Stack, Locals);
    PC = word * CodeWordSize;  // the interpreter checks it at every fetch
    // SP and Number are used as indexes without another look, into Stack and ScriptSlots.
    // PrintStart needs no upper limit here, because EndPrint compares it with SP.
    archive.Check(
        IsScriptNumber(Number) && SP >= 0 && SP <= StackSize && PrintStart >= 0 && State <= ScriptState::Remove,
        "script");
}

DACSThinker::DACSThinker() {
    if (instance) I_ThrowRecoverable("Only one ACSThinker is allowed to exist at a time.\nCheck your code.");
    instance = this;
}

void DACSThinker::OnRemove() {
    while (FirstScript) Destroy(*FirstScript);
    if (instance == this) instance = nullptr;
    DThinker::OnRemove();
}

// Null when there is no thinker, when the number is out of range, or when the script was started
// with always.
DLevelScript* DACSThinker::Registered(int number) {
    return instance && IsScriptNumber(number) ? instance->ScriptSlots[number] : nullptr;
}

bool DACSThinker::Start(int number, std::uint32_t offset, const ScriptTrigger& trigger, const ScriptArgs& args,
                        bool always) {
    if (scriptCount >= MostScripts) {
        if (!reportedCrowding) C_Print("Too many scripts to start script %d\n", number);
        // Later refusals stay silent, or a script that tries every tic would flood the console.
        reportedCrowding = true;
        return false;
    }
    auto* const script = new DLevelScript(number, offset, trigger, args);
    if (!always) ScriptSlots[number] = script;
    // A script started during a pass lands ahead of the one that is running, so its first turn
    // comes in the next pass.
    Link(*script, nullptr, FirstScript);
    ++scriptCount;
    C_DevPrint("Script %d started.\n", number);
    return true;
}

// A null neighbour means that end of the list. With both null the script becomes first and last at
// once.
void DACSThinker::Link(DLevelScript& script, DLevelScript* before, DLevelScript* after) {
    script.Prev = before;
    script.Next = after;
    (before ? before->Next : FirstScript) = &script;
    (after ? after->Prev : LastScript) = &script;
}

void DACSThinker::Unlink(DLevelScript& script) {
    (script.Prev ? script.Prev->Next : FirstScript) = script.Next;
    (script.Next ? script.Next->Prev : LastScript) = script.Prev;
}

void DACSThinker::PutFirst(DLevelScript& script) {
    Unlink(script);
    Link(script, nullptr, FirstScript);
}

void DACSThinker::PutLast(DLevelScript& script) {
    // Unlinking comes first because the script may itself be the last, and would otherwise be
    // linked to itself.
    Unlink(script);
    Link(script, LastScript, nullptr);
}

void DACSThinker::Destroy(DLevelScript& script) {
    Unlink(script);
    // A script started with always may share its number with the registered one, whose slot must
    // stay.
    if (ScriptSlots[script.Number] == &script) ScriptSlots[script.Number] = nullptr;
    --scriptCount;
    delete &script;
}

void DACSThinker::RunTic() {
    RunawayGuard guard;
    // Cleared once for the pass and not at each turn, so a script that moves to the end and gets
    // another turn cannot begin its count anew.
    for (DLevelScript* script = FirstScript; script; script = script->Next) script->thisTic = {};

    // A script can move and end only itself, so the successor noted beforehand stays valid.
    for (DLevelScript* script = FirstScript; script;) {
        DLevelScript* const successor = script->Next;
        script->Interpret(guard);
        // Done here and not in Interpret, which would be deleting the object it runs on.
        if (script->State == ScriptState::Remove) Destroy(*script);
        script = successor;
    }
}

// The stored form has no DThinker part.
void DACSThinker::Persist(FObjectArchive& archive) { archive.IsWriting() ? Store(archive) : Load(archive); }

void DACSThinker::Store(FObjectArchive& archive) {
    archive.Transfer(FirstScript, LastScript);
    for (DLevelScript* script : ScriptSlots) {
        if (script) archive.Transfer(script, AsWord(script->Number));
    }
    // The null ends the pairs of script and number, and Load reads until it meets it.
    archive.PutObject(nullptr);
}

// Nothing is adopted before it is checked: the list is walked again when a failed load is cleared away.
void DACSThinker::Load(FObjectArchive& archive) {
    DLevelScript* first = nullptr;
    DLevelScript* last = nullptr;
    archive.Transfer(first, last);

    std::vector<const DLevelScript*> listed;
    for (const DLevelScript* script = first; script; script = script->Next) {
        // This also stops a list that runs in a circle: in A, B, A the second A would need B
        // before it, but the first needed nothing.
        archive.Check(script->Prev == (listed.empty() ? nullptr : listed.back()), "script list");
        listed.push_back(script);
    }
    archive.Check(last == (listed.empty() ? nullptr : listed.back()), "script list");
    FirstScript = first;
    LastScript = last;
    // The count is not stored, so it is taken from the list.
    scriptCount = static_cast<int>(listed.size());

    while (DLevelScript* script = archive.GetObject<DLevelScript>()) {
        const int slot = archive.GetU16();
        // Number was checked when the script was read, so a slot equal to it is a valid index. A
        // script outside the list would never be destroyed and would leave its slot filled.
        archive.Check(slot == script->Number && std::ranges::find(listed, script) != listed.end(), "script slot");
        ScriptSlots[slot] = script;
    }
}
