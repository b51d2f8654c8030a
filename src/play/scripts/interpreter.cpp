// The stack machine that runs a script's p-codes.
#include <algorithm>
#include <tuple>

#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "core/math/random.h"
#include "core/object/thinker_census.h"
#include "core/text/strings.h"
#include "play/polyobjects/polyobjects.h"
#include "play/scripts/pcodes.h"
#include "play/scripts/running_scripts.h"
#include "play/scripts/script_effects.h"
#include "play/specials/thing_specials.h"
#include "play/upcalls.h"
#include "sound/sequences.h"
#include "sound/sound.h"
#include "world/actor.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

constexpr float FullVolume = 127;

// Thrown by whatever a sound script would never do. It ends that script only.
struct ScriptFault {
    // Printed with the script's number by DLevelScript::Interpret, so it needs neither the number
    // nor a line break.
    std::string what;
};

// Throws unless the condition holds, so the code after a call can rely on it.
void Require(bool sound, const char* fault) {
    if (!sound) throw ScriptFault{fault};
}

// Both cases are undefined in C++ and may stop the whole process. The smallest number divided by
// -1 would be 2147483648, one more than 32 bits can hold, and the remainder is undefined with it.
void CheckDivision(std::int32_t a, std::int32_t b) {
    Require(b != 0, "Division by zero");
    Require(a != INT32_MIN || b != -1, "Division overflow");
}

// Comparisons and logical operations give 1 or 0. Both operands have been taken before the call,
// so a logical operation does not skip its second one.
std::int32_t Calculate(PCode operation, std::int32_t a, std::int32_t b) {
    // C++ leaves shifts by 32 or more undefined. The mask makes a shift by 33 a shift by 1.
    constexpr int ShiftMask = 31;
    switch (operation) {
        case PCODE_Add: return a + b;
        case PCODE_Subtract: return a - b;
        case PCODE_Multiply: return a * b;
        case PCODE_Divide: CheckDivision(a, b); return a / b;
        case PCODE_Modulus: CheckDivision(a, b); return a % b;
        case PCODE_Equal: return a == b;
        case PCODE_NotEqual: return a != b;
        case PCODE_Less: return a < b;
        case PCODE_Greater: return a > b;
        case PCODE_LessEqual: return a <= b;
        case PCODE_GreaterEqual: return a >= b;
        case PCODE_AndLogical: return a && b;
        case PCODE_OrLogical: return a || b;
        case PCODE_AndBitwise: return a & b;
        case PCODE_OrBitwise: return a | b;
        case PCODE_XorBitwise: return a ^ b;
        case PCODE_ShiftLeft: return a << (b & ShiftMask);
        case PCODE_ShiftRight: return a >> (b & ShiftMask);
        default: throw ScriptFault{Format("Unknown P-Code %d", operation)};
    }
}

std::int32_t P_ScriptRandom(std::int32_t min, std::int32_t max) {
    // The count includes both ends: 3 to 7 gives 5 values, and a roll of 12 then gives 3 + 12 % 5
    // = 5. A maximum one below the minimum gives 0, which must not reach the remainder.
    const auto range = static_cast<std::uint32_t>(max - min + 1);
    Require(range != 0, "Empty random range");
    std::uint32_t roll = 0;
    // Four draws, each shifted in below the last, make up the 32 bits. Their number does not
    // depend on the range, so the stream advances equally for every roll.
    for (std::size_t byte = 0; byte < sizeof roll; ++byte) roll = roll << 8 | M_NextRandom(RandomStream::Script);
    return min + static_cast<std::int32_t>(roll % range);
}

// Tests what the script is waiting for, and lets it run on once that has come about.
void EndWaitIfOver(DLevelScript& script) {
    using enum ScriptState;
    // What StateData means depends on the state: the tics left, a sector tag, a polyobject number
    // or a script number.
    const int awaited = script.StateData;
    switch (script.State) {
        case Delayed:
            // A delay of 3 counts down to 2 and 1, and on the third visit reaches 0, whereupon the
            // script runs on in that same turn.
            if (--script.StateData == 0) script.State = Running;
            break;
        case TagWait:
            if (!AnySectorMoving(awaited)) script.State = Running;
            break;
        case PolyWait:
            if (!PO_Busy(awaited)) script.State = Running;
            break;
        // Having seen the other script start, this one still has to see it end, which is tested
        // from its next turn on.
        case AwaitStart:
            if (DACSThinker::Registered(awaited)) script.State = AwaitEnd;
            break;
        case AwaitEnd:
            if (DACSThinker::Registered(awaited)) break;
            script.State = Running;
            // AwaitScript had put the script last. It runs on in this turn, and from its new place
            // it comes before the others in the next pass.
            DACSThinker::Active()->PutFirst(script);
            break;
        default: break;
    }
}

// Made afresh for each turn of a script. All that has to outlast the turn is in the DLevelScript,
// so a script can stop after any p-code and go on from PC later. The guard is only asked here
// whether the level is full; p-codes are counted in DLevelScript::Interpret.
class Interpreter {
public:
    Interpreter(DLevelScript& running, const RunawayGuard& limits) : script(running), guard(limits) {}

    void Step();

private:
    enum Source { FromStack, Inline };

    std::int32_t Fetch() {
        // This is the one place where PC is checked, so jumps may set it to anything.
        Require(LevelScripts.HasWordAt(script.PC), "Bad code address");
        script.PC += CodeWordSize;
        return LevelScripts.WordAt(script.PC - CodeWordSize);
    }

    void PushValue(std::int32_t value) {
        // SP is the index of the next free slot, from 0 for an empty stack up to StackSize for a
        // full one.
        Require(script.SP < DLevelScript::StackSize, "Stack overflow");
        script.Stack[script.SP++] = value;
    }

    std::int32_t Pop() {
        Require(script.SP > 0, "Stack underflow");
        return script.Stack[--script.SP];
    }

    // Either way the operands come in the order in which the script gave them.
    void Take(Source source, std::span<std::int32_t> operands) {
        if (source == Inline) {
            std::generate(operands.begin(), operands.end(), [&] { return Fetch(); });
        } else {
            // The last operand lies on top, so the span is filled from its end. After pushing 2
            // and then 7, the operands are 2 and 7, and Subtract gives -5.
            std::generate(operands.rbegin(), operands.rend(), [&] { return Pop(); });
        }
    }

    // Calls the function with the next `Count` operands.
    template <std::size_t Count>
    auto With(Source source, auto function) {
        std::array<std::int32_t, Count> operands{};
        Take(source, operands);
        return std::apply(function, operands);
    }

    void JumpIf(bool condition) {
        // The target is fetched even when there is no jump, since PC has to get past it to the
        // next p-code.
        const std::int32_t target = Fetch();
        if (condition) script.PC = static_cast<std::uint32_t>(target);
    }

    // Any state but Running ends the loop in DLevelScript::Interpret after this step. PC is
    // already past the operands, so the script later goes on behind the wait.
    void Wait(ScriptState state, std::int32_t data) {
        script.State = state;
        script.StateData = data;
    }

    // Null for a script that was not started by a line, so callers have to test it.
    Sector* LineFront() const { return script.ActivationLine ? script.ActivationLine->frontSector : nullptr; }

    void RunSpecial(Source source, int argumentCount);
    std::int32_t& Variable(int scope);
    void AccessVariable(PCode pcode);
    void MatchCase();
    void Restart();
    void AwaitScript(int number, bool evenIfIdle);
    void EndPrint(bool toEverybody);
    void ChangeFlats(Source source, bool ceiling);
    void SetLineSpecial();
    void PlaySound(PCode pcode);
    void StartSequence();

    DLevelScript& script;
    const RunawayGuard& guard;
};

void Interpreter::Step() {
    // The number may be no p-code at all. It then falls outside the ranges below and ends up in
    // the switch's default.
    const auto pcode = static_cast<PCode>(Fetch());
    // The p-codes of a group follow one another by argument count, so the distance from the first
    // gives the count: the third takes 3 arguments.
    if (pcode >= PCODE_Special1 && pcode <= PCODE_Special5) return RunSpecial(FromStack, pcode - PCODE_Special1 + 1);
    if (pcode >= PCODE_Special1Direct && pcode <= PCODE_Special5Direct) {
        return RunSpecial(Inline, pcode - PCODE_Special1Direct + 1);
    }
    if (pcode >= PCODE_AssignScriptVar && pcode <= PCODE_DecWorldVar) return AccessVariable(pcode);

    switch (pcode) {
        case PCODE_Nop: break;
        case PCODE_Terminate: script.State = ScriptState::Remove; break;
        case PCODE_Suspend: script.State = ScriptState::Suspended; break;
        case PCODE_Restart: Restart(); break;
        case PCODE_Goto: JumpIf(true); break;
        case PCODE_IfGoto: JumpIf(Pop() != 0); break;
        case PCODE_IfNotGoto: JumpIf(Pop() == 0); break;
        case PCODE_CaseGoto: MatchCase(); break;

        case PCODE_Delay: Wait(ScriptState::Delayed, Pop()); break;
        case PCODE_DelayDirect: Wait(ScriptState::Delayed, Fetch()); break;
        case PCODE_TagWait: Wait(ScriptState::TagWait, Pop()); break;
        case PCODE_TagWaitDirect: Wait(ScriptState::TagWait, Fetch()); break;
        case PCODE_PolyWait: Wait(ScriptState::PolyWait, Pop()); break;
        case PCODE_PolyWaitDirect: Wait(ScriptState::PolyWait, Fetch()); break;
        // The two forms differ: this one also waits for a script that has yet to start, while the
        // direct one takes an idle script as already ended.
        case PCODE_ScriptWait: AwaitScript(Pop(), true); break;
        case PCODE_ScriptWaitDirect: AwaitScript(Fetch(), false); break;

        case PCODE_PushNumber: PushValue(Fetch()); break;
        case PCODE_Drop: Pop(); break;
        case PCODE_NotLogical: PushValue(!Pop()); break;
        case PCODE_Negate: PushValue(-Pop()); break;
        case PCODE_Random: PushValue(With<2>(FromStack, P_ScriptRandom)); break;
        case PCODE_RandomDirect: PushValue(With<2>(Inline, P_ScriptRandom)); break;
        case PCODE_ThingCount: PushValue(With<2>(FromStack, P_CountThings)); break;
        case PCODE_ThingCountDirect: PushValue(With<2>(Inline, P_CountThings)); break;
        case PCODE_LineSide: PushValue(script.LineSide); break;
        case PCODE_PlayerCount: PushValue(P_PlayersInGame()); break;
        case PCODE_GameType: PushValue(ScriptGameType()); break;
        case PCODE_GameSkill: PushValue(skill.Int()); break;
        case PCODE_Timer: PushValue(LevelTime); break;

        // Everything pushed from here on belongs to the message, up to the p-code that ends it.
        case PCODE_BeginPrint: script.PrintStart = script.SP; break;
        // The kind goes on top of the value that the script pushed before, so that EndPrint finds
        // the two side by side.
        case PCODE_PrintString: PushValue(static_cast<int>(PrintItem::String)); break;
        case PCODE_PrintNumber: PushValue(static_cast<int>(PrintItem::Number)); break;
        case PCODE_PrintCharacter: PushValue(static_cast<int>(PrintItem::Character)); break;
        case PCODE_EndPrint: EndPrint(false); break;
        case PCODE_EndPrintBold: EndPrint(true); break;

        case PCODE_ChangeFloor: ChangeFlats(FromStack, false); break;
        case PCODE_ChangeFloorDirect: ChangeFlats(Inline, false); break;
        case PCODE_ChangeCeiling: ChangeFlats(FromStack, true); break;
        case PCODE_ChangeCeilingDirect: ChangeFlats(Inline, true); break;
        case PCODE_SetLineTexture: With<4>(FromStack, P_ChangeLineTexture); break;
        case PCODE_SetLineBlocking: With<2>(FromStack, SetLinesBlocking); break;
        case PCODE_SetLineMonsterBlocking: With<2>(FromStack, SetLinesBlockingMonsters); break;
        case PCODE_SetLineSpecial: SetLineSpecial(); break;
        case PCODE_ClearLineSpecial:
            if (script.ActivationLine) script.ActivationLine->special = LineSpecial::None;
            break;

        case PCODE_SectorSound:
        case PCODE_AmbientSound:
        case PCODE_LocalAmbientSound:
        case PCODE_ThingSound:
        case PCODE_ActivatorSound: PlaySound(pcode); break;
        case PCODE_SoundSequence: StartSequence(); break;

        // These combine two values into one.
        case PCODE_Add:
        case PCODE_Subtract:
        case PCODE_Multiply:
        case PCODE_Divide:
        case PCODE_Modulus:
        case PCODE_Equal:
        case PCODE_NotEqual:
        case PCODE_Less:
        case PCODE_Greater:
        case PCODE_LessEqual:
        case PCODE_GreaterEqual:
        case PCODE_AndLogical:
        case PCODE_OrLogical:
        case PCODE_AndBitwise:
        case PCODE_OrBitwise:
        case PCODE_XorBitwise:
        case PCODE_ShiftLeft:
        case PCODE_ShiftRight:
            // Here the p-code itself selects the operation, so a new operator needs a case in this
            // list and one in Calculate.
            PushValue(With<2>(FromStack, [&](int a, int b) { return Calculate(pcode, a, b); }));
            break;

        default: throw ScriptFault{Format("Unknown P-Code %d", pcode)};
    }
}

void Interpreter::RunSpecial(Source source, int argumentCount) {
    const std::int32_t special = Fetch();
    Require(special >= 0 && special < LineSpecialCount, "Bad special number");
    // The arguments start out as zeros, and those that the p-code does not supply stay so.
    SpecialCall call{script.ActivationLine, script.Activator, {}};
    Take(source, std::span(call.args).first(argumentCount));
    // Asked before the special runs, because afterwards its thinkers would already exist.
    Require(!guard.IsLevelFull(), "No room for more thinkers");
    // The difference between two readings is what this special made. The guard holds it against
    // the script at its next p-code.
    const unsigned before = TakeThinkerCensus().made;
    try {
        P_RunSpecial(static_cast<LineSpecial>(special), call, script.LineSide);
    } catch (const CRecoverableError& error) {
        // A bad argument from a script (an unknown polyobject, line or flat) ends that script, not the game.
        std::string_view what = error.what();
        while (what.ends_with('\n')) what.remove_suffix(1);
        // The line breaks at the end were cut off because Interpret adds more text behind the
        // fault.
        throw ScriptFault{std::string(what)};
    }
    script.thisTic.thinkersMade += static_cast<int>(TakeThinkerCensus().made - before);
}

std::int32_t& Interpreter::Variable(int scope) {
    // The order has to match that of the p-codes, in which scope 0 is the script, 1 the map and 2
    // the world. The reference returned points into the variables themselves, not into this local
    // array.
    const std::array<std::span<std::int32_t>, 3> scopes{script.Locals, MapVariables, WorldVariables};
    // As an unsigned number a negative index becomes a huge one, so the single comparison below
    // catches both ends.
    const auto index = static_cast<std::uint32_t>(Fetch());
    Require(index < scopes[scope].size(), "Bad variable number");
    return scopes[scope][index];
}

// These p-codes come in threes: for a script variable, a map variable and a world variable.
void Interpreter::AccessVariable(PCode pcode) {
    // The p-code four after PCODE_AssignScriptVar has scope 1, a map variable. Less its scope it
    // is three after, PCODE_PushScriptVar, so the switch needs only the script forms.
    const int scope = (pcode - PCODE_AssignScriptVar) % 3;
    std::int32_t& variable = Variable(scope);
    switch (pcode - scope) {
        case PCODE_AssignScriptVar: variable = Pop(); break;
        case PCODE_PushScriptVar: PushValue(variable); break;
        case PCODE_AddScriptVar: variable += Pop(); break;
        case PCODE_SubScriptVar: variable -= Pop(); break;
        case PCODE_MulScriptVar: variable *= Pop(); break;
        // Calculate brings the checks for division by zero and for overflow with it.
        case PCODE_DivScriptVar: variable = Calculate(PCODE_Divide, variable, Pop()); break;
        case PCODE_ModScriptVar: variable = Calculate(PCODE_Modulus, variable, Pop()); break;
        case PCODE_IncScriptVar: ++variable; break;
        case PCODE_DecScriptVar: --variable; break;
    }
}

// A value that does not match stays on the stack for the next case.
void Interpreter::MatchCase() {
    // Behind the p-code stand the case's value and then its target. With 5 on the stack, a case of
    // 3 skips the target and puts the 5 back, while a case of 5 uses it up and jumps.
    const std::int32_t value = Pop();
    const bool matches = value == Fetch();
    JumpIf(matches);
    if (!matches) PushValue(value);
}

// Only PC goes back to the start. The stack and the variables keep their contents, and the script
// runs on in the same turn.
void Interpreter::Restart() {
    const FScriptDirEntry* const entry = P_LookupScript(script.Number);
    Require(entry != nullptr, "Bad code address");
    script.PC = entry->Offset;
}

// Going last lets the script see, in this same pass, the end of any other.
void Interpreter::AwaitScript(int number, bool evenIfIdle) {
    Require(number >= 0 && number < ScriptNumberCount, "Bad script number");
    Wait(evenIfIdle && !DACSThinker::Registered(number) ? ScriptState::AwaitStart : ScriptState::AwaitEnd, number);
    DACSThinker::Active()->PutLast(script);
}

void Interpreter::EndPrint(bool toEverybody) {
    // The script may have popped below its starting point since, and a span cannot begin behind
    // its end.
    Require(script.PrintStart <= script.SP, "Bad print");
    const auto items = std::span(script.Stack).first(script.SP).subspan(script.PrintStart);
    // With a start of 2 and an SP of 6, the four words are taken off. They can still be read
    // through the span, as nothing is pushed before the message is composed. This comes before the
    // early return, so that the stack does not depend on who sees the message.
    script.SP = script.PrintStart;
    // A spare body names its player too, but speaks for nobody.
    if (const AActor* activator = script.Activator) {
        // A message is for the activating player alone unless it is bold. Without an activator
        // everybody sees it, and if the activator is no player's body nobody does.
        const PlayerRecord* const player = activator->player;
        if (!player || player->body != activator || (!toEverybody && player != &LocalPlayer())) return;
    }
    C_CenterMessage(P_DecodeEscapes(ComposePrint(items)));
}

void Interpreter::ChangeFlats(Source source, bool ceiling) {
    With<2>(source, [&](int tag, int name) { P_ChangeFlatsByTag(tag, name, ceiling); });
}

void Interpreter::SetLineSpecial() {
    SpecialArgs args{};
    // The script pushes the line id, the special and then the arguments, so the arguments have to
    // come off first.
    Take(FromStack, args);
    With<2>(FromStack, [&](int lineId, int special) { SetLinesSpecial(lineId, special, args); });
}

void Interpreter::PlaySound(PCode pcode) {
    // The operands are taken from the top down: volume, sound and, for a thing's sound, its tid. A
    // volume of 127 becomes 1.
    const float volume = static_cast<float>(Pop()) / FullVolume;
    const std::optional<std::string_view> name = LevelScripts.String(Pop());
    const int tid = pcode == PCODE_ThingSound ? Pop() : 0;
    // Tested only after all operands are off the stack, so that a bad string number costs the
    // sound and not the script's balance.
    if (!name) return;

    const AActor* const activator = script.Activator;
    switch (pcode) {
        case PCODE_SectorSound:
            // With no sector to sound from, the sound is played locally.
            if (!LineFront()) return S_PlayLocal(EntityChannel::Body, *name, volume, ATTEN_NORMAL);
            return S_PlayAtPoint(LineFront()->soundOrigin, EntityChannel::Body, *name, volume);
        case PCODE_ActivatorSound:
            if (!activator) return S_PlayLocal(EntityChannel::Auto, *name, volume, ATTEN_NORMAL);
            return S_PlayFromActor(*activator, EntityChannel::Auto, *name, volume);
        case PCODE_ThingSound:
            return ForEachThingWithTid(
                tid, [&](AActor& thing) { S_PlayFromActor(thing, EntityChannel::Body, *name, volume); });
        case PCODE_LocalAmbientSound:
            // Heard only where the local player looks through the activator's eyes.
            if (!activator || activator != LocalPlayer().Camera()) return;
            [[fallthrough]];
        default: return S_PlayLocal(EntityChannel::Body, *name, volume, ATTEN_NONE);
    }
}

void Interpreter::StartSequence() {
    // Popped even when there is no line to give a sector.
    const std::optional<std::string_view> name = LevelScripts.String(Pop());
    if (name && LineFront()) S_StartNamedSectorSequence(*LineFront(), *name);
}

}  // namespace

// One turn of a script: a wait that is over ends first, so the script runs on in the same turn. It
// then runs until it waits, is suspended, ends, fails or is refused by the guard. A script that is
// to go is only marked, and DACSThinker::RunTic destroys it.
void DLevelScript::Interpret(RunawayGuard& guard) {
    EndWaitIfOver(*this);
    try {
        Interpreter interpreter(*this, guard);
        while (State == ScriptState::Running && guard.Admit(thisTic)) interpreter.Step();
    } catch (const ScriptFault& fault) {
        C_Print("%s in script %d\n", fault.what.c_str(), Number);
        State = ScriptState::Remove;
    }
    // Still running here means that the guard refused the next p-code, as every other way out of
    // the loop changes the state.
    if (State == ScriptState::Running) {
        C_Print("Runaway script %d terminated\n", Number);
        State = ScriptState::Remove;
    }
}
