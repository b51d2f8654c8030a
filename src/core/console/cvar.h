// Cvars: the named settings that the console, the configuration file, the menus and the network can change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/flags.h"
#include "core/math/convert.h"

class ByteReader;
struct ByteWriter;

enum CVarFlag : std::uint32_t {
    CVF_CONFIG = 0x1,        // saved in the configuration file
    CVF_PLAYERINFO = 0x2,    // a change is sent to the other players
    CVF_SHAREDINFO = 0x4,    // a rule of the game: it changes through the net commands, on all nodes at once
    CVF_LOCKED = 0x8,        // write-protected once start-up is over
    CVF_NEXTGAME = 0x10,     // a change during a game waits for the next one
    CVF_CONSOLEMADE = 0x20,  // created by "set"
    CVF_DEMOSTATE = 0x40,    // saved and restored around a demo, like the shared ones
    CVF_CHANGED = 0x80,      // since the last new game
    CVF_UNCHANGED = 0x100,   // it still has its default
};

template <>
inline constexpr bool IsFlagEnum<CVarFlag> = true;
using CVarFlags = Flags<CVarFlag>;

// A built-in cvar is a global that bears the cvar's name, in the file whose behaviour it governs:
//     FConsoleVariable crosshair("crosshair", "0", CVF_CONFIG);
//     FConsoleVariable gamma("gamma", "1", CVF_CONFIG, [](FConsoleVariable& self) { ... });
// Callbacks are off until start-up has opened the screen. Then each runs once, maybe before its subsystem has started.
class FConsoleVariable {
public:
    using Callback = void (*)(FConsoleVariable&);

    FConsoleVariable(std::string_view cvarName, std::string_view initial, CVarFlags cvarFlags = {},
                     Callback callback = nullptr);
    ~FConsoleVariable();
    FConsoleVariable(const FConsoleVariable&) = delete;
    FConsoleVariable& operator=(const FConsoleVariable&) = delete;

    const std::string& Name() const { return name; }
    const std::string& Text() const { return text; }
    const std::string& DefaultText() const { return defaultText; }
    const std::optional<std::string>& PendingText() const { return pendingText; }
    bool Has(CVarFlags any) const { return flags.Has(any); }

    float Number() const { return number; }
    int Int() const { return integer; }  // truncated, and exact over all 32 bits
    bool IsOn() const { return number != 0; }

    // These respect write protection. A number keeps 6 digits, an integer all of its own.
    void SetString(std::string_view value);
    void SetNumber(float value);
    void SetInt(int value);

    // Ignores write protection. A latched change waits, and a shared one is sent round as a net command.
    void ApplyString(std::string_view value);

    // Neither latches nor sends the change, and forgets a latched one.
    void SetAtOnce(std::string_view value);

    // Also sets the value, while the cvar is unchanged.
    void ChangeDefault(std::string_view value);

    void NotifyChange();

private:
    friend void C_ApplyLatchedCVars();

    bool IsWriteProtected() const;
    bool Refuses(std::string_view value) const;
    bool Latch(std::string_view value);
    void Store(std::string_view value);

    std::string name;
    std::string text;
    float number = 0;
    int integer = 0;
    CVarFlags flags;
    Callback onChange;
    std::optional<std::string> pendingText;
    std::string defaultText;
};

// Given to the cvars that "set" creates: CVF_CONFIG while the configuration file runs.
extern CVarFlags ConfigLoadFlags;

// True while the configuration and autoexec files run. A value that a cvar refuses is then left out with a warning on
// standard error too, since the console is not drawn yet; a file written by hand or by an older build still starts.
extern bool ReadingStoredSettings;

// The newest first.
std::vector<FConsoleVariable*> C_AllCVars();

// Each returns null when no cvar has the name. Case is ignored.
FConsoleVariable* C_LookupCVar(std::string_view name);
FConsoleVariable* C_SetCVarByName(std::string_view name, std::string_view text);
FConsoleVariable* C_ApplyCVarByName(std::string_view name, std::string_view text);

// As C_LookupCVar, but finds only those with one of these flags: the rules that a savegame or a peer may set, and a
// demo also those that it carries for itself.
FConsoleVariable* C_LookupSharedCVar(std::string_view name, CVarFlags mask = CVF_SHAREDINFO);

void C_StartCVarCallbacks();
void C_LockWriteProtected();
void C_ApplyLatchedCVars();
void C_ResetConfigCVars();

// Appends the lines that restore all CVF_CONFIG cvars.
void C_SaveConfigCVars(std::string& config);

// "\name\text" for each cvar with any of these flags, and a NUL.
void C_PackCVarInfo(ByteWriter& out, CVarFlags mask);

// Sets the cvars among the pairs that have one of these flags, at once. It reads nothing unless a backslash comes
// first; without the closing NUL it sets nothing and the reader fails.
void C_UnpackCVarInfo(ByteReader& in, CVarFlags mask = CVF_SHAREDINFO);

// A demo brings its own rules; these put the user's aside and back.
void C_BackupDemoCVars();
void C_RecoverDemoCVars();
