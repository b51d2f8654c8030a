// The cvars that are rules of the game, as savegames, demos and network peers carry them.
#include "core/console/cvar.h"
#include "core/errors.h"
#include "core/files/bytes.h"
#include "core/text/strings.h"

namespace {

constexpr CVarFlags GameRule = CVF_SHAREDINFO | CVF_DEMOSTATE;
constexpr char Separator = '\\';
constexpr int MaxDemoBackups = 32;

struct SavedValue {
    FConsoleVariable* cvar;
    std::string text;
};

std::vector<SavedValue> DemoBackup;

}  // namespace

FConsoleVariable* C_LookupSharedCVar(std::string_view name, CVarFlags mask) {
    FConsoleVariable* cvar = C_LookupCVar(name);
    return cvar != nullptr && cvar->Has(mask) ? cvar : nullptr;
}

void C_PackCVarInfo(ByteWriter& out, CVarFlags mask) {
    std::string info;
    for (const FConsoleVariable* cvar : C_AllCVars()) {
        if (!cvar->Has(mask)) continue;
        // A separator inside a value would turn all later names into values.
        std::string_view text = cvar->Text();
        info += Separator + cvar->Name() + Separator;
        info += TakeUntil(text, Separator);
    }
    out.TerminatedText(info);
}

void C_UnpackCVarInfo(ByteReader& in, CVarFlags mask) {
    if (!TextOf(in.Rest()).starts_with(Separator)) return;
    std::string_view pairs = in.TerminatedText();
    TakeUntil(pairs, Separator);
    while (pairs.find(Separator) != std::string_view::npos) {
        FConsoleVariable* cvar = C_LookupSharedCVar(TakeUntil(pairs, Separator), mask);
        const std::string_view text = TakeUntil(pairs, Separator);
        if (cvar != nullptr) cvar->SetAtOnce(text);
    }
}

void C_BackupDemoCVars() {
    // When one demo follows another, the user's values are those already put aside.
    if (!DemoBackup.empty()) return;
    for (FConsoleVariable* cvar : C_AllCVars()) {
        if (!cvar->Has(GameRule)) continue;
        if (DemoBackup.size() == MaxDemoBackups) {
            I_ThrowRecoverable("C_BackupDemoCVars: Too many cvars to save (%d)", MaxDemoBackups);
        }
        // The demo ends the game for whose end a latched change was waiting.
        DemoBackup.push_back({cvar, cvar->PendingText().value_or(cvar->Text())});
    }
}

void C_RecoverDemoCVars() {
    for (const auto& [cvar, text] : DemoBackup) cvar->SetAtOnce(text);
    DemoBackup.clear();
}
