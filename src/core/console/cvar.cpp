/*
 * Holds the registry of cvars and takes each new value through the checks that its flags demand.
 * SetString stops at write protection, ApplyString may latch the value or send it to the other
 * nodes, and SetAtOnce stores it, then tells the other players and the callback. Cvars enter the
 * registry when constructed and leave it when destroyed. Callbacks and write protection start
 * switched off, and start-up turns them on through C_StartCVarCallbacks and C_LockWriteProtected.
 */
#include "core/console/cvar.h"

#include <memory>

#include "core/config/config_line.h"
#include "core/console/command.h"
#include "core/console/completion.h"
#include "core/console/print.h"
#include "core/text/strings.h"
#include "core/upcalls.h"

CVarFlags ConfigLoadFlags;
bool ReadingStoredSettings = false;

namespace {

bool CallbacksOn = false;
bool WriteProtectionOn = false;

// `all` points to every live cvar without owning it; `madeBySet` owns just those that FindOrMake
// created.
struct CVarRegistry {
    std::vector<FConsoleVariable*> all;  // the newest first
    std::vector<std::unique_ptr<FConsoleVariable>> madeBySet;
};

// Never destroyed, because static cvars come and go in any order.
CVarRegistry& Registry() {
    static CVarRegistry& registry = *new CVarRegistry;
    return registry;
}

void Show(const FConsoleVariable& cvar) { C_Print("\"%s\" is \"%s\"\n", cvar.Name().c_str(), cvar.Text().c_str()); }

// The constructor enters the new cvar in `all` by itself. As ConfigLoadFlags holds CVF_CONFIG
// while the configuration file runs, a name from there that no built-in cvar bears is saved again.
FConsoleVariable& FindOrMake(const std::string& name) {
    if (FConsoleVariable* cvar = C_LookupCVar(name)) return *cvar;
    auto made = std::make_unique<FConsoleVariable>(name, "", ConfigLoadFlags | CVF_CONSOLEMADE);
    return *Registry().madeBySet.emplace_back(std::move(made));
}

// One column shows one restriction, the strongest first: a cvar that is both locked and made by
// "set" shows '-', not '*'.
char RestrictionLetter(const FConsoleVariable& cvar) {
    if (cvar.Has(CVF_LOCKED)) return '-';
    if (cvar.Has(CVF_NEXTGAME)) return 'L';
    return cvar.Has(CVF_CONSOLEMADE) ? '*' : ' ';
}

const ConsoleCommand setCommand("set", [](const CommandArgs& args) {
    if (args.Count() != 3) {
        C_Print("usage: set <variable> <value>\n");
        return;
    }
    FConsoleVariable& cvar = FindOrMake(args[1]);
    cvar.SetString(args[2]);
    if (cvar.Has(CVF_LOCKED)) {
        C_Print("%s is write protected.\n", args[1].c_str());
    } else if (cvar.Has(CVF_NEXTGAME)) {
        C_Print("%s will be changed for next game.\n", args[1].c_str());
    }
});

const ConsoleCommand getCommand("get", [](const CommandArgs& args) {
    if (args.Count() < 2) {
        C_Print("get: need variable name\n");
    } else if (const FConsoleVariable* cvar = C_LookupCVar(args[1])) {
        Show(*cvar);
    } else {
        C_Print("\"%s\" is unset\n", args[1].c_str());
    }
});

const ConsoleCommand toggleCommand("toggle", [](const CommandArgs& args) {
    FConsoleVariable* cvar = args.Count() > 1 ? C_LookupCVar(args[1]) : nullptr;
    if (cvar == nullptr) return;
    // Any value other than 0 counts as on, so "2" toggles to "0" and then to "1".
    cvar->SetInt(cvar->IsOn() ? 0 : 1);
    Show(*cvar);
});

const ConsoleCommand cvarListCommand("cvarlist", [] {
    for (const FConsoleVariable* cvar : C_AllCVars()) {
        C_Print("%c%c%c%c %s \"%s\"\n", cvar->Has(CVF_CONFIG) ? 'A' : ' ', cvar->Has(CVF_PLAYERINFO) ? 'U' : ' ',
                cvar->Has(CVF_SHAREDINFO) ? 'S' : ' ', RestrictionLetter(*cvar), cvar->Name().c_str(),
                cvar->Text().c_str());
    }
    C_Print("%d cvars\n", static_cast<int>(Registry().all.size()));
});

}  // namespace

// One that "set" has made under the same name hands over its value and goes.
FConsoleVariable::FConsoleVariable(std::string_view cvarName, std::string_view initial, CVarFlags cvarFlags,
                                   Callback callback)
    : name(cvarName), flags(cvarFlags | CVF_UNCHANGED), onChange(callback), defaultText(initial) {
    // The lookup must come before this cvar is inserted, or it would find itself. The value must
    // be copied before the erase, which destroys the earlier cvar and so takes it out of `all` and
    // the completions. An earlier cvar that "set" did not make stays, but lookups now find this
    // one first.
    const FConsoleVariable* earlier = C_LookupCVar(name);
    Store(earlier != nullptr ? earlier->text : defaultText);
    std::erase_if(Registry().madeBySet, [&](const auto& made) { return made.get() == earlier; });
    Registry().all.insert(Registry().all.begin(), this);
    C_AddCompletion(name);
}

FConsoleVariable::~FConsoleVariable() {
    std::erase(Registry().all, this);
    C_RemoveCompletion(name);
}

void FConsoleVariable::SetString(std::string_view value) {
    if (!IsWriteProtected()) ApplyString(value);
}

void FConsoleVariable::SetNumber(float value) { SetString(Format("%g", value)); }

// Format's "%g" would turn 1234567 into "1.23457e+06", so integers take their own way to text.
void FConsoleVariable::SetInt(int value) { SetString(std::to_string(value)); }

void FConsoleVariable::ApplyString(std::string_view value) {
    // Latching comes first, so a cvar that has to wait for the next game is not sent to the other
    // nodes now.
    if (Latch(value)) return;
    if (!Has(CVF_SHAREDINFO) || !G_IsSharingCVars()) {
        SetAtOnce(value);
    } else if (const std::optional<int> controller = G_RemoteSettingsController()) {
        // Player numbers count from 0 inside and from 1 on the screen.
        C_Print("Only player %d can change %s\n", *controller + 1, name.c_str());
    } else {
        ServerInfo_BroadcastCvar(*this, value);
        // Nothing is stored yet, but the flag goes now, so that a ChangeDefault before the net
        // command takes effect does not override this choice.
        flags.Clear(CVF_UNCHANGED);
    }
}

void FConsoleVariable::SetAtOnce(std::string_view value) {
    // Checked before anything is touched, so a refused value leaves the text, the flags and a
    // latched value as they were.
    if (Refuses(value)) return;
    Store(value);
    // C_ApplyLatchedCVars passes a view of pendingText itself, so Store has to copy the value
    // before this reset frees it.
    pendingText.reset();
    flags = flags.Without(CVF_UNCHANGED) | CVF_CHANGED;
    if (Has(CVF_PLAYERINFO)) UserInfo_BroadcastCvar(*this);
    if (CallbacksOn) NotifyChange();
}

void FConsoleVariable::ChangeDefault(std::string_view value) {
    defaultText = value;
    if (!Has(CVF_UNCHANGED)) return;
    SetString(defaultText);
    // SetString clears this flag whenever it stores, latches or sends a value. Set again, it lets
    // a later ChangeDefault still replace the value.
    flags.Set(CVF_UNCHANGED);
}

void FConsoleVariable::NotifyChange() {
    if (onChange != nullptr) onChange(*this);
}

bool FConsoleVariable::IsWriteProtected() const { return WriteProtectionOn && Has(CVF_LOCKED); }

// A player's value that could not travel to the other nodes is refused where it is set. Kept, it would be saved at
// exit and refused again at every start; raised as an error, it would end the game of whoever typed it. While the
// stored settings run, the console is not yet drawn, so the refusal goes to standard error as well.
bool FConsoleVariable::Refuses(std::string_view value) const {
    // The value is cut at a NUL just as Store cuts it, so the test is made on the text that would
    // be kept.
    if (!Has(CVF_PLAYERINFO) || UserInfo_CanCarry(*this, UpToNul(value))) return false;
    const std::string refusal = Format("User info descriptor too big: %s stays \"%s\"\n", name.c_str(), text.c_str());
    if (ReadingStoredSettings) {
        C_Warn("%s", refusal.c_str());
    } else {
        C_Print(PL_NORMAL, "%s", refusal.c_str());
    }
    return true;
}

// Returns true when it has taken the value. Text, number and integer then stay as they are until
// C_ApplyLatchedCVars, and a second latched value replaces the first.
bool FConsoleVariable::Latch(std::string_view value) {
    if (!Has(CVF_NEXTGAME) || !G_IsLatchingCVars()) return false;
    pendingText = std::string(value);
    flags = flags.Without(CVF_UNCHANGED) | CVF_CHANGED;
    return true;
}

void FConsoleVariable::Store(std::string_view value) {
    text = UpToNul(value);
    // Both numbers come from the double, because a float cannot hold every int: 16777217 becomes
    // 16777216 in `number` but stays exact in `integer`.
    const double exact = TextToFloat(text);
    number = static_cast<float>(exact);
    integer = FloatToInt(exact);
}

std::vector<FConsoleVariable*> C_AllCVars() { return Registry().all; }

FConsoleVariable* C_LookupCVar(std::string_view name) {
    for (FConsoleVariable* cvar : Registry().all) {
        if (EqualsNoCase(cvar->Name(), name)) return cvar;
    }
    return nullptr;
}

// A result that is not null says that the cvar exists, not that it took the value: it may be
// write-protected, latched or refused.
FConsoleVariable* C_SetCVarByName(std::string_view name, std::string_view text) {
    FConsoleVariable* cvar = C_LookupCVar(name);
    if (cvar != nullptr) cvar->SetString(text);
    return cvar;
}

FConsoleVariable* C_ApplyCVarByName(std::string_view name, std::string_view text) {
    FConsoleVariable* cvar = C_LookupCVar(name);
    if (cvar != nullptr) cvar->ApplyString(text);
    return cvar;
}

void C_StartCVarCallbacks() {
    // Switched on before the loop, so that a cvar set by one of these callbacks runs its own
    // callback too. The loop walks a copy of the list, which stays valid if a callback creates a
    // cvar.
    CallbacksOn = true;
    for (FConsoleVariable* cvar : C_AllCVars()) cvar->NotifyChange();
}

void C_LockWriteProtected() { WriteProtectionOn = true; }

void C_ApplyLatchedCVars() {
    for (FConsoleVariable* cvar : C_AllCVars()) {
        // SetString could latch the value once more; SetAtOnce cannot. CVF_CHANGED is cleared only
        // afterwards, because SetAtOnce sets it.
        if (cvar->pendingText) cvar->SetAtOnce(*cvar->pendingText);
        cvar->flags.Clear(CVF_CHANGED);
    }
}

void C_ResetConfigCVars() {
    for (FConsoleVariable* cvar : C_AllCVars()) {
        // Through SetString, so a locked cvar keeps its value once protection is on, and a
        // CVF_NEXTGAME one may have to wait.
        if (cvar->Has(CVF_CONFIG)) cvar->SetString(cvar->DefaultText());
    }
}

void C_SaveConfigCVars(std::string& config) {
    for (const FConsoleVariable* cvar : C_AllCVars()) {
        // Written as "set" lines, so running them also creates again the cvars that exist only
        // because of "set".
        if (cvar->Has(CVF_CONFIG)) AppendConfigLine(config, "set", cvar->Name(), cvar->Text());
    }
}
