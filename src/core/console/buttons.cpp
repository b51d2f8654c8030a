/*
 * Turns words such as "+attack" and "-attack" into held flags. The sign gives press or release,
 * the rest is hashed and matched against ButtonTable, and the flag at the button's enum value is
 * set, where IsHeld reads it.
 */
#include "core/console/buttons.h"

#include "core/console/command.h"
#include "core/console/completion.h"
#include "core/console/cvar.h"

constinit const std::array<FButtonEntry, ButtonCount> ButtonTable{{
    {"use", Button::Use},
    {"back", Button::Back},
    {"left", Button::Left},
    {"jump", Button::Jump},
    {"klook", Button::KeyLook},
    {"mlook", Button::MouseLook},
    {"right", Button::Right},
    {"speed", Button::Speed},
    {"attack", Button::Attack},
    {"lookup", Button::LookUp},
    {"moveup", Button::MoveUp},
    {"strafe", Button::Strafe},
    {"forward", Button::Forward},
    {"lookdown", Button::LookDown},
    {"moveleft", Button::MoveLeft},
    {"movedown", Button::MoveDown},
    {"moveright", Button::MoveRight},
    {"showscores", Button::ShowScores},
}};

std::array<bool, ButtonCount> ButtonStates{};

FConsoleVariable lookspring("lookspring", "1", CVF_CONFIG);

namespace {

// ButtonTable is constinit, so it is complete before this constructor runs during static
// initialization.
const struct ButtonCompletions {
    ButtonCompletions() {
        for (const FButtonEntry& entry : ButtonTable) {
            for (const char sign : {'+', '-'}) C_AddCompletion(sign + std::string(entry.name));
        }
    }
} buttonCompletions;

}  // namespace

std::optional<Button> C_FindButton(std::uint32_t hash) {
    for (const FButtonEntry& entry : ButtonTable) {
        // C_HashName lowers each letter, so "+ATTACK" finds the same button as "+attack".
        if (C_HashName(entry.name) == hash) return entry.button;
    }
    return std::nullopt;
}

bool C_RunButtonWord(std::string_view word) {
    const bool press = word.starts_with('+');
    // On false, C_ExecuteCommand goes on to try the word as a command or a cvar.
    if (!press && !word.starts_with('-')) return false;
    const std::optional<Button> button = C_FindButton(C_HashName(word.substr(1)));
    if (!button) return false;

    ButtonStates[static_cast<std::size_t>(*button)] = press;
    // The flag is already cleared here, so the command sees the button as released.
    if (!press && button == Button::MouseLook && lookspring.IsOn()) C_ExecuteText("centerview");
    return true;
}
