// The buttons that are held from a "+name" word to the matching "-name" word.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

enum class Button : std::uint8_t {
    MouseLook,
    KeyLook,
    Use,
    Attack,
    Speed,
    MoveRight,
    MoveLeft,
    Strafe,
    LookDown,
    LookUp,
    Back,
    Forward,
    Right,
    Left,
    MoveDown,
    MoveUp,
    Jump,
    ShowScores,
};

inline constexpr std::size_t ButtonCount = 18;

struct FButtonEntry {
    std::string_view name;
    Button button;
};

// In the order of the names' hashes.
extern const std::array<FButtonEntry, ButtonCount> ButtonTable;
extern std::array<bool, ButtonCount> ButtonStates;

class FConsoleVariable;
extern FConsoleVariable lookspring;

inline bool IsHeld(Button button) { return ButtonStates[static_cast<std::size_t>(button)]; }

// The button whose name has this C_HashName.
std::optional<Button> C_FindButton(std::uint32_t hash);

// Presses or releases a button; false when the word is no button word.
bool C_RunButtonWord(std::string_view word);
