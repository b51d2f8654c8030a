/*
 * Routes requests to start, pause or end a script by map. Those for the current map act at once on
 * the DACSThinker's scripts; those for another map are queued in its MapRecord.
 * P_DoDeferredScripts later carries the queue out through the same helpers that immediate requests
 * use. Queues are stored oldest first but run and archived newest first, an order that the reading
 * and writing functions must agree on.
 */
#include "play/scripts/scripts.h"

#include <algorithm>
#include <utility>

#include "core/archive/object_archive.h"
#include "core/console/print.h"
#include "core/wad/lump_name.h"
#include "play/scripts/running_scripts.h"
#include "world/level_state.h"

namespace {

using Deferred = FDeferredScript::Action;

// For each map. Nothing else would stop a loop that defers for ever.
constexpr std::size_t MostDeferred = ScriptNumberCount;

bool P_LaunchScript(const FScriptDirEntry& entry, const ScriptTrigger& trigger, const ScriptArgs& args, bool always) {
    if (DLevelScript* running = always ? nullptr : DACSThinker::Registered(entry.ScriptNumber())) {
        // Only a suspended instance is resumed, and it goes on with its own trigger and arguments;
        // the new ones are dropped. In any other state the request fails.
        if (running->State != ScriptState::Suspended) return false;
        running->State = ScriptState::Running;
        return true;
    }
    DACSThinker* const thinker = DACSThinker::Active() ? DACSThinker::Active() : new DACSThinker;
    return thinker->Start(entry.ScriptNumber(), entry.Offset, trigger, args, always);
}

bool LaunchByNumber(const char* caller, int number, const ScriptTrigger& trigger, const ScriptArgs& args, bool always) {
    if (const FScriptDirEntry* entry = P_LookupScript(number)) return P_LaunchScript(*entry, trigger, args, always);
    C_Print("%s: Unknown script %d\n", caller, number);
    return false;
}

void SetScriptState(int number, ScriptState state) {
    // Instances started with `always` are not registered and so are out of reach. The state is
    // overwritten, so a script suspended during a delay runs on when resumed instead of waiting
    // out the rest.
    if (DLevelScript* script = DACSThinker::Registered(number)) script->State = state;
}

bool IsCurrentMap(std::string_view map) { return LumpName(map) == LumpName(Level.mapName); }

void P_QueueDeferredScript(std::string_view map, const FDeferredScript& action) {
    MapRecord* const record = G_MapRecordByName(map);
    // Requests for an unknown map or a full queue are dropped silently.
    if (!record || record->deferredScripts.size() >= MostDeferred) return;
    record->deferredScripts.push_back(action);
    C_DevPrint("Script %d on map %s defered\n", action.Script, record->mapName.c_str());
    // Equality holds only for the request that fills the queue, so the message isn't repeated for
    // each one dropped afterwards.
    if (record->deferredScripts.size() == MostDeferred) {
        C_Print("No more scripts can wait for map %s\n", record->mapName.c_str());
    }
}

void CarryOut(const FDeferredScript& action) {
    switch (action.Kind) {
        case Deferred::Start:
        case Deferred::StartAlways:
            // A deferred start has no activator or line, since only the number and arguments are
            // queued.
            LaunchByNumber("P_DoDeferredScripts", action.Script, {}, action.Args, action.Kind == Deferred::StartAlways);
            break;
        case Deferred::Suspend:
            SetScriptState(action.Script, ScriptState::Suspended);
            C_DevPrint("Defered suspend of script %d\n", action.Script);
            break;
        case Deferred::Terminate:
            SetScriptState(action.Script, ScriptState::Remove);
            C_DevPrint("Defered terminate of script %d\n", action.Script);
            break;
    }
}

void TransferDeferred(FObjectArchive& archive, FDeferredScript& action) {
    // Serves both reading and writing, so the order of the fields is part of the archive format.
    archive.Transfer(AsByte(action.Kind), action.Script, action.Args);
}

}  // namespace

void P_LaunchOpenScripts() {
    for (const FScriptDirEntry& entry : LevelScripts.Directory()) {
        // Launches the entry itself rather than its number, because a lookup could find a closed
        // script with the same number.
        if (entry.StartsWithLevel()) P_LaunchScript(entry, {}, {}, false);
    }
}

bool P_StartScript(AActor* activator, Line* line, int number, std::string_view map, int side, const ScriptArgs& args,
                   bool always) {
    if (IsCurrentMap(map)) return LaunchByNumber("P_StartScript", number, {activator, line, side}, args, always);
    P_QueueDeferredScript(map, {always ? Deferred::StartAlways : Deferred::Start, number, args});
    return false;
}

void P_PauseScript(int number, std::string_view map) {
    if (IsCurrentMap(map)) return SetScriptState(number, ScriptState::Suspended);
    P_QueueDeferredScript(map, {Deferred::Suspend, number});
}

void P_EndScript(int number, std::string_view map) {
    if (IsCurrentMap(map)) return SetScriptState(number, ScriptState::Remove);
    P_QueueDeferredScript(map, {Deferred::Terminate, number});
}

// Deferred actions run, and are archived, newest first.
void P_DoDeferredScripts() {
    if (!Level.record) return;
    // The queue is emptied before anything runs, so no action is repeated and the loop walks a
    // list that nothing else can alter.
    const std::vector<FDeferredScript> actions = std::exchange(Level.record->deferredScripts, {});
    // If a start and then an end of script 7 were queued, the end comes first, finds nothing
    // unless 7 is already running, and then 7 starts.
    std::for_each(actions.rbegin(), actions.rend(), CarryOut);
}

void P_PutDeferredScripts(FObjectArchive& archive, const MapRecord& map) {
    std::for_each(map.deferredScripts.rbegin(), map.deferredScripts.rend(), [&](FDeferredScript action) {
        // A nonzero byte announces each action and a zero ends the list, so no count is stored.
        // The action is taken by value because the transfer needs one it may write to.
        archive.PutU8(true);
        TransferDeferred(archive, action);
    });
    archive.PutU8(false);
}

void P_GetDeferredScripts(FObjectArchive& archive, MapRecord& map) {
    std::vector<FDeferredScript> actions;
    while (archive.GetU8()) TransferDeferred(archive, actions.emplace_back());
    // Reversing again restores the stored order: a queue of A, B is written as B, A and comes back
    // as A, B.
    map.deferredScripts.assign(actions.rbegin(), actions.rend());
}
