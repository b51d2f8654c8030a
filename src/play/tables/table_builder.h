// The notation in which the built-in actors are written. It runs at compile time, and a mistake stops the build.
//
//     b.Define(ActorType::Sentry, POSS, {.hitPoints = 24});
//     b.OnSee().Show("ABCD", 4, Chase).Loop();
//
// Each frame letter makes one state. States fill the table in the order written and follow one another until
// Loop, Resume, Goto, Vanish or Hold ends the chain. At() skips to a row that is known by number; the rows skipped
// stay spare.
#pragma once

#include <stdexcept>
#include <string_view>

#include "world/actor_state.h"
#include "world/actor_type.h"

class TableBuilder {
public:
    EnumArray<StateId, ActorState, StateCount> states{};
    EnumArray<ActorType, ActorTypeInfo, ActorTypeCount> types{};

    // Starts an actor, whose chains follow.
    constexpr TableBuilder& Define(ActorType type, SpriteId firstSprite, const ActorTypeInfo& info) {
        Require(!chainOpen, "the last chain has no end");
        Require(types[type].initialState == StateId::None, "the type is defined twice");
        current = type;
        types[type] = info;
        firstRow = nextRow;
        return Sprite(firstSprite);
    }

    // Makes a type that shares another's states, and returns it to be altered.
    constexpr ActorTypeInfo& DefineLike(ActorType type, ActorType model, int editorNumber) {
        Require(types[model].initialState != StateId::None, "the model is not defined yet");
        types[type] = types[model];
        types[type].editorNumber = editorNumber;
        return types[type];
    }

    // The next state becomes that column of the current actor.
    constexpr TableBuilder& OnSpawn() { return Label(&ActorTypeInfo::initialState); }
    constexpr TableBuilder& OnSee() { return Label(&ActorTypeInfo::seeState); }
    constexpr TableBuilder& OnMelee() { return Label(&ActorTypeInfo::meleeState); }
    constexpr TableBuilder& OnMissile() { return Label(&ActorTypeInfo::missileState); }
    constexpr TableBuilder& OnPain() { return Label(&ActorTypeInfo::painState); }
    constexpr TableBuilder& OnDeath() { return Label(&ActorTypeInfo::deathState); }
    constexpr TableBuilder& OnBurst() { return Label(&ActorTypeInfo::extremeDeathState); }
    constexpr TableBuilder& OnRaise() { return Label(&ActorTypeInfo::raiseState); }

    constexpr TableBuilder& Sprite(SpriteId id) {
        sprite = id;
        return *this;
    }

    constexpr TableBuilder& At(StateId row) {
        Require(nextRow <= row, "too many states stand before this numbered row");
        nextRow = row;
        return *this;
    }

    constexpr TableBuilder& Show(std::string_view frames, int tics, Action action = Action::None) {
        for (const char letter : frames) Append(letter - 'A', tics, action);
        return *this;
    }

    // Like Show, but drawn at full brightness.
    constexpr TableBuilder& Glow(std::string_view frames, int tics, Action action = Action::None) {
        for (const char letter : frames) Append((letter - 'A') | FrameFullBright, tics, action);
        return *this;
    }

    // Loop() returns to the next state rather than to the start of the chain.
    constexpr TableBuilder& Repeating() {
        loopStart = StateId::None;
        return *this;
    }

    constexpr void Loop() { Goto(loopStart); }
    constexpr void Vanish() { Goto(StateId::None); }
    constexpr void Hold(std::string_view frame) { Show(frame, TicsForever).Vanish(); }

    // Goes back to the actor's see state, which may be written later.
    constexpr void Resume() {
        const StateId see = types[current].seeState;
        Goto(see != StateId::None ? see : AwaitingSeeState);
    }

    constexpr void Goto(StateId target) {
        Require(chainOpen, "there is no chain to end");
        states[lastRow].next = target;
        chainOpen = false;
        loopStart = StateId::None;
    }

private:
    using Column = StateId ActorTypeInfo::*;
    static constexpr StateId AwaitingSeeState{-1};

    static constexpr void Require(bool holds, const char* mistake) {
        if (!holds) throw std::logic_error(mistake);
    }

    constexpr TableBuilder& Label(Column column) {
        labels[labelCount++] = column;
        return *this;
    }

    constexpr void Append(int frame, int tics, Action action) {
        const StateId row = nextRow;
        Require(states.Has(row), "the state table is full");
        states[row] = {.sprite = sprite, .frame = frame, .tics = tics, .action = action};
        if (chainOpen) states[lastRow].next = row;
        if (loopStart == StateId::None) loopStart = row;
        while (labelCount > 0) Bind(labels[--labelCount], row);
        chainOpen = true;
        lastRow = row;
        nextRow = row + 1;
    }

    constexpr void Bind(Column column, StateId row) {
        types[current].*column = row;
        if (column != &ActorTypeInfo::seeState) return;
        for (StateId earlier = firstRow; earlier < row; earlier = earlier + 1) {
            if (states[earlier].next == AwaitingSeeState) states[earlier].next = row;
        }
    }

    ActorType current{};
    SpriteId sprite{};
    StateId firstRow{};  // of the current actor
    StateId lastRow{};
    StateId nextRow{1};
    StateId loopStart{};
    bool chainOpen = false;
    std::array<Column, 2> labels{};
    std::size_t labelCount = 0;
};

// The built-in actors are written in this namespace, where sprites, actions and flags go by their bare names.
namespace builtin {

using enum Action;
using enum SpriteId;
using F = ActorFlag;
using F2 = ActorFlag2;

// Unless maps have long known a type by another number, its editor number is 200 + its type number.
constexpr int EditorNumberOf(ActorType type) { return 200 + static_cast<int>(type); }

inline constexpr FixedPoint HalfClear = FixedOne / 2;
inline constexpr FixedPoint MostlyOpaque = FixedOne * 3 / 4;

}  // namespace builtin
