// The ending that presents the monsters one by one, and the player last.
#pragma once

#include "world/actor_type.h"

// A member walks and attacks until it is killed; when it lies still the next comes on, round and round.
class CastCall {
public:
    CastCall() { Present(0); }

    void RunTic();
    void KillMember();
    void Draw() const;

private:
    const ActorTypeInfo& Info() const;
    void Present(int number);
    void Enter(StateId next);
    void Step();
    void BeginAttack();
    void EndAttack();

    int member = 0;
    int sprite = 0;
    StateId state = StateId::None;
    int ticsLeft = 0;
    int steps = 0;  // changes of state since the member came on, or last ended an attack
    bool dying = false;
    bool attacking = false;
    bool meleeNext = false;
};
