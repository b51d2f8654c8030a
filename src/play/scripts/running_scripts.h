// A running script, and the one thinker that owns and runs all of them.
#pragma once

#include <array>

#include "core/object/thinker.h"
#include "play/scripts/runaway_guard.h"
#include "play/scripts/script_lump.h"
#include "play/scripts/scripts.h"
#include "world/actor_ref.h"

// The numbers are archived. The comments say what StateData holds.
enum class ScriptState : std::uint8_t {
    Running,
    Suspended,
    Delayed,     // tics left
    TagWait,     // the tag of the sectors that must come to rest
    PolyWait,    // likewise a polyobject's number
    AwaitStart,  // the number of a script that must start, and then end
    AwaitEnd,    // the number of a script that must end
    Remove,
};

// Who and what started a script.
struct ScriptTrigger {
    AActor* activator = nullptr;
    Line* line = nullptr;
    int side = 0;
};

class DLevelScript final : public DObject {
    RUNTIME_CLASS(DLevelScript, DObject);

public:
    static constexpr int StackSize = 200;

    DLevelScript(int number, std::uint32_t offset, const ScriptTrigger& trigger, const ScriptArgs& args);

    static void* operator new(std::size_t size);
    static void operator delete(void* memory);

    void Persist(FObjectArchive& archive) override;

    // Runs p-codes until the script waits or ends. A fault is reported, and ends this script only.
    void Interpret(RunawayGuard& guard);

    DLevelScript* Next = nullptr;
    DLevelScript* Prev = nullptr;
    std::int32_t Number = 0;
    std::array<std::int32_t, StackSize> Stack{};
    std::int32_t SP = 0;  // entries in use
    std::array<std::int32_t, 10> Locals{};
    std::uint32_t PC = 0;  // a byte offset into the lump
    ScriptState State = ScriptState::Running;
    std::int32_t StateData = 0;
    ActorRef Activator;
    Line* ActivationLine = nullptr;
    std::int32_t LineSide = 0;
    std::int32_t PrintStart = 0;  // where on the stack the items of a print begin

    ScriptWork thisTic;  // not archived

private:
    DLevelScript() = default;
};

class DACSThinker final : public DThinker {
    RUNTIME_CLASS(DACSThinker, DThinker);

public:
    DACSThinker();

    // Null until the level's first script starts.
    static DACSThinker* Active() { return instance; }

    // The instance that specials and other scripts know by this number, or null. Those started "always" are unknown.
    static DLevelScript* Registered(int number);

    // The new script first runs in the next pass. False when too many are running already.
    bool Start(int number, std::uint32_t offset, const ScriptTrigger& trigger, const ScriptArgs& args, bool always);

    void PutFirst(DLevelScript& script);
    void PutLast(DLevelScript& script);

    void RunTic() override;
    void Persist(FObjectArchive& archive) override;

private:
    void OnRemove() override;

    void Link(DLevelScript& script, DLevelScript* before, DLevelScript* after);
    void Unlink(DLevelScript& script);
    void Destroy(DLevelScript& script);
    void Store(FObjectArchive& archive);
    void Load(FObjectArchive& archive);

    static inline DACSThinker* instance = nullptr;

    std::array<DLevelScript*, ScriptNumberCount> ScriptSlots{};
    DLevelScript* FirstScript = nullptr;
    DLevelScript* LastScript = nullptr;
    int scriptCount = 0;
    bool reportedCrowding = false;
};
