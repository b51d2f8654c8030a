// The chunks that edit states, their actions and their sprites.

#include "core/console/print.h"
#include "core/math/convert.h"
#include "core/text/strings.h"
#include "game/patches/chunks.h"
#include "game/patches/columns.h"
#include "play/tables/code_pointers.h"
#include "render/textures/sprites.h"

namespace {

// StoreStateKey turns to this table last, after the keys that need a range check or a field of
// another type. A further plain number therefore needs only a row here.
constexpr Column<ActorState, std::int32_t> NumberColumns[] = {
    {"Duration", &ActorState::tics},
    {"Unknown 1", &ActorState::param1},
    {"Unknown 2", &ActorState::param2},
};

// Returns false only for a key that is in no branch and no table, which DEH_ReadFrame then
// reports. A known key with a refused value still counts as handled.
bool StoreStateKey(const PatchReader& line, ActorState& state) {
    const int value = line.Number();
    if (line.KeyIs("Sprite number")) {
        DEH_StoreIf(SpriteNames.Has(SpriteId{value}), line, state.sprite);
    } else if (line.KeyIs("Sprite subnumber")) {
        // The bright flag is cleared for the comparison only, so a bright frame passes whenever
        // its plain number does. Negative values need their own test, because they could still
        // fall below the limit.
        DEH_StoreIf(value >= 0 && (value & ~FrameFullBright) < MaxSpriteFrames, line, state.frame);
    } else if (line.KeyIs("Next frame")) {
        DEH_Store(line, state.next);
    } else {
        return DEH_StoreColumn(line, state, NumberColumns);
    }
    return true;
}

bool CheckStateNumber(int number) {
    const bool valid = ActorStateTable.Has(StateId{number});
    if (!valid) C_Print("Frame %d out of range\n", number);
    return valid;
}

// The format names a sprite by where its name would stand in a program file.
int SpriteAtOffset(const Patch& patch, int offset) {
    constexpr int FirstNameOffset = 22044;
    constexpr int BytesPerName = 8;
    // With a base of 0, offset 22044 is sprite 0 and 22060 is sprite 2. The division drops a
    // remainder, so 22063 is also sprite 2. The caller must check the upper range.
    return (offset - patch.spriteOffsetBase - FirstNameOffset) / BytesPerName;
}

void AssignAction(int number, std::string_view value) {
    constexpr std::string_view OptionalPrefix = "A_";
    std::string name(DEH_TakeWord(value));
    // "A_Look" and "Look" both search for "Look".
    if (StartsWithNoCase(name, OptionalPrefix)) name.erase(0, OptionalPrefix.size());

    const std::optional<Action> action = P_ActionByName(name);
    // An unknown name does not keep the old action: the state is left with none.
    ActorStateTable[number].action = action.value_or(Action::None);
    if (action) {
        C_DevPrint("Frame %d set to %s\n", number, name.c_str());
    } else {
        C_DevPrint("Unknown code pointer: %s\n", name.c_str());
    }
}

}  // namespace

void DEH_ReadFrame(Patch& patch) {
    const int number = patch.Number();
    if (!CheckStateNumber(number)) return patch.SkipKeys();
    C_DevPrint("Frame %d\n", number);

    while (patch.NextKey()) {
        if (!StoreStateKey(patch, ActorStateTable[number])) DEH_ReportUnknownKey(patch, "Frame", number);
    }
}

void DEH_ReadSprite(Patch& patch) {
    const int number = patch.Number();
    if (!SpriteNames.Has(SpriteId{number})) {
        C_Print("Sprite %d out of range.\n", number);
        return patch.SkipKeys();
    }
    C_DevPrint("Sprite %d\n", number);

    int offset = 0;
    while (patch.NextKey()) {
        if (patch.KeyIs("Offset")) {
            offset = patch.Number();
        } else {
            DEH_ReportUnknownKey(patch, "Sprite", number);
        }
    }
    // Without an "Offset" key the offset is still 0, and the sprite keeps its name.
    if (offset <= 0) return;

    const int source = SpriteAtOffset(patch, offset);
    if (SpriteNames.Has(SpriteId{source})) {
        // The name comes from the built-in list, not from the one being edited, so two sprites can
        // swap names whichever chunk comes first.
        SpriteNames[number] = patch.builtin.spriteNames[source];
    } else {
        C_Print("Sprite name %d out of range.\n", source);
    }
}

void DEH_ReadPointer(Patch& patch) {
    const int number = patch.Number();
    const bool valid = number >= 0 && number < std::ssize(patch.builtin.pointerStates);
    if (valid) {
        C_DevPrint("Pointer %d\n", number);
    } else {
        C_Print("Pointer %d out of range.\n", number);
    }

    while (patch.NextKey()) {
        const StateId source{patch.Number()};
        // The keys of an invalid pointer are still read, so that the reader gets past them, and
        // each is reported.
        if (!valid || !patch.KeyIs("Codep Frame")) {
            DEH_ReportUnknownKey(patch, "Pointer", number);
        } else if (ActorStateTable.Has(source)) {
            // The pointer number selects an entry of pointerStates, and that entry is the state to
            // change. The action is copied from the built-in states, so earlier edits do not show
            // through.
            ActorStateTable[patch.builtin.pointerStates[number]].action = patch.builtin.states[source].action;
        }
    }
}

void DEH_ReadCodePointers(Patch& patch) {
    C_DevPrint("[CodePtr]\n");
    while (patch.NextKey()) {
        std::string_view key = patch.Key();
        // Taking the first word off "Frame 12" leaves "12" in the key. Keys of another form are
        // passed over without a message.
        if (!EqualsNoCase(DEH_TakeWord(key), "Frame") || key.empty()) continue;
        const int number = TextToInt(key);
        if (CheckStateNumber(number)) AssignAction(number, patch.Value());
    }
}
