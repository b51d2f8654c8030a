#include "play/actors/states.h"

#include <algorithm>
#include <bitset>

#include "core/console/print.h"
#include "core/errors.h"
#include "play/tables/code_pointers.h"
#include "world/actor.h"

namespace {

using StateVisitMarks = std::bitset<StateCount>;

// Actions enter states, whose actions may do so again without end. Once that has gone too deep, no further action
// runs until the outermost call has returned; stopping only the deepest call would let its callers start anew.
class Nesting {
public:
    Nesting() {
        if (++depth > MaxDepth && !overrun) {
            overrun = true;
            WarnOfCycle();
        }
    }
    ~Nesting() {
        if (--depth == 0) overrun = false;
    }

    bool Overrun() const { return overrun; }
    static void WarnOfCycle() { C_Print("Warning: State Cycle Detected\n"); }

private:
    static constexpr int MaxDepth = 256;
    static inline int depth = 0;
    static inline bool overrun = false;
};

void Show(AActor& actor, const ActorState& state) {
    actor.state = &state;
    actor.tics = state.tics;
    actor.frame = state.frame;
    // A player keeps the skin's sprite.
    if (state.sprite != SpriteId::PLAY) actor.sprite = state.sprite;
}

}  // namespace

const ActorState& P_StateRow(StateId id) {
    if (!ActorStateTable.Has(id)) I_ThrowRecoverable("Tried to enter state %d\n", static_cast<int>(id));
    return ActorStateTable[id];
}

bool P_EnterActorState(AActor& actor, StateId id) {
    const Nesting nesting;
    StateVisitMarks visited;
    while (actor.IsLive() && id != StateId::None) {
        const ActorState& state = P_StateRow(id);
        if (visited[static_cast<std::size_t>(id)]) {
            Nesting::WarnOfCycle();
            return true;
        }
        visited[static_cast<std::size_t>(id)] = true;

        Show(actor, state);
        if (!nesting.Overrun()) P_RunActorAction(state.action, actor);
        if (actor.tics != 0) return actor.IsLive();
        id = state.next;
    }
    actor.Remove();
    return false;
}

void P_ShortenState(AActor& actor, int roll) { actor.tics = std::max(actor.tics - (roll & 3), 1); }
