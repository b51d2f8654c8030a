// Assembles level scripts from p-codes, with labels and a string table, into a "BEHAVIOR" lump.
//
//     ScriptAssembler code;
//     code.OpenScript(1).Here("again").Special(LineSpecial::Brighten, {7, 16}).Delay(35).Goto("again");
//     code.Script(2).Print("The sluice is open").End();
//     map.Scripts(code.Assemble());
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "content/kit/number.h"
#include "content/kit/wad_file.h"
#include "play/scripts/pcodes.h"

namespace content {

// A place in the code of the current script, set by `Here` before or after its use.
struct Label {
    std::string name;
};

// An inline word: a number, a label's offset, or a text's index in the string table.
struct Operand {
    Operand(int number) : value(number) {}
    template <typename Enum>
    requires std::is_enum_v<Enum> Operand(Enum enumerator) : value(static_cast<int>(enumerator)) {}
    Operand(Label label) : value(std::move(label)) {}
    Operand(const char* text) : value(std::string(text)) {}
    Operand(std::string text) : value(std::move(text)) {}

    std::variant<int, Label, std::string> value;
};

using Operands = std::initializer_list<Operand>;

class ScriptAssembler {
public:
    // Begins a script that specials start, or one that starts with the level. Nothing ends the one before.
    ScriptAssembler& Script(int number, int argumentCount = 0);
    ScriptAssembler& OpenScript(int number);
    ScriptAssembler& Here(std::string label);

    // A p-code and its inline operands, unchecked, so that tests can write bad code too.
    ScriptAssembler& Op(Number code, Operands operands = {});
    ScriptAssembler& Push(Operands values);
    // Pushes the values, then runs a p-code that pops them.
    ScriptAssembler& Call(PCode code, Operands values) { return Push(values).Op(code); }

    // Runs a line special with up to five arguments.
    ScriptAssembler& Special(Number special, std::initializer_list<Number> arguments = {});
    ScriptAssembler& Delay(int tics) { return Op(PCODE_DelayDirect, {tics}); }
    ScriptAssembler& Goto(std::string label) { return Op(PCODE_Goto, {Label{std::move(label)}}); }
    // Pop a value and jump when it is not zero, or when it is.
    ScriptAssembler& IfGoto(std::string label) { return Op(PCODE_IfGoto, {Label{std::move(label)}}); }
    ScriptAssembler& IfNotGoto(std::string label) { return Op(PCODE_IfNotGoto, {Label{std::move(label)}}); }
    // Shows a text to the player who started the script, or to everybody.
    ScriptAssembler& Print(const std::string& text);
    ScriptAssembler& PrintToAll(const std::string& text);
    ScriptAssembler& End() { return Op(PCODE_Terminate); }

    // Throws `std::runtime_error` for a label that was never set.
    ByteVector Assemble() const;

private:
    struct Entry {
        int number;
        int word;
        int argumentCount;
    };

    // Where a label is set or used.
    struct Mark {
        std::string name;
        std::size_t script;
        int word;
    };

    void Emit(const Operand& operand);
    Mark MarkHere(std::string name) const;
    const Mark* FindLabel(const Mark& use) const;

    std::vector<std::int32_t> words;
    std::vector<Entry> entries;
    std::vector<Mark> labels;
    std::vector<Mark> labelUses;
    std::vector<std::string> strings;
};

}  // namespace content
