/*
 * Gathers scripts as a row of 32-bit words and turns them into a lump only at the end. What is not
 * known while the code grows is set aside: a label's use leaves a zero word and a mark, and a text
 * leaves its index in a table. `Assemble` then patches in the byte offsets and appends the texts
 * and the directory; it changes no member, so more code can follow it.
 */
#include "content/kit/script_assembler.h"

#include <algorithm>
#include <stdexcept>

namespace content {
namespace {

constexpr int HeaderSize = 8;
constexpr int OpenScriptBase = 1000;
constexpr std::size_t MostSpecialArguments = 5;

// Word 3 starts at byte 8 + 4 * 3 = 20 of the lump.
constexpr int OffsetOfWord(int word) { return HeaderSize + 4 * word; }

}  // namespace

ScriptAssembler& ScriptAssembler::Script(int number, int argumentCount) {
    entries.push_back({number, static_cast<int>(words.size()), argumentCount});
    return *this;
}

ScriptAssembler& ScriptAssembler::OpenScript(int number) { return Script(OpenScriptBase + number); }

// `script` is the number of scripts begun so far, so two scripts can use the same label name.
ScriptAssembler::Mark ScriptAssembler::MarkHere(std::string name) const {
    return {std::move(name), entries.size(), static_cast<int>(words.size())};
}

const ScriptAssembler::Mark* ScriptAssembler::FindLabel(const Mark& use) const {
    const auto found = std::find_if(labels.begin(), labels.end(), [&](const Mark& label) {
        return label.name == use.name && label.script == use.script;
    });
    return found == labels.end() ? nullptr : &*found;
}

ScriptAssembler& ScriptAssembler::Here(std::string label) {
    const Mark mark = MarkHere(std::move(label));
    // Searched before the mark is stored, or the label would find itself.
    if (FindLabel(mark)) throw std::runtime_error("The label " + mark.name + " is set twice");
    labels.push_back(mark);
    return *this;
}

void ScriptAssembler::Emit(const Operand& operand) {
    if (const auto* label = std::get_if<Label>(&operand.value)) {
        // Marked before the zero is pushed, so that the mark holds the index of the word to patch.
        labelUses.push_back(MarkHere(label->name));
        words.push_back(0);
    } else if (const auto* text = std::get_if<std::string>(&operand.value)) {
        const auto found = std::find(strings.begin(), strings.end(), *text);
        // For a new text this is the old size of the table, which is where the `push_back` below
        // puts it. That call can invalidate `found`, so the index is taken first.
        words.push_back(static_cast<std::int32_t>(found - strings.begin()));
        if (found == strings.end()) strings.push_back(*text);
    } else {
        words.push_back(std::get<int>(operand.value));
    }
}

ScriptAssembler& ScriptAssembler::Op(Number code, Operands operands) {
    words.push_back(code);
    for (const Operand& operand : operands) Emit(operand);
    return *this;
}

ScriptAssembler& ScriptAssembler::Push(Operands values) {
    for (const Operand& value : values) Op(PCODE_PushNumber, {value});
    return *this;
}

ScriptAssembler& ScriptAssembler::Special(Number special, std::initializer_list<Number> arguments) {
    if (arguments.size() == 0) return Special(special, {0});
    if (arguments.size() > MostSpecialArguments) throw std::runtime_error("A special takes at most five arguments");
    // Relies on the p-codes for one to five arguments being consecutive: three arguments select
    // `PCODE_Special1Direct` + 2.
    Op(PCODE_Special1Direct + static_cast<int>(arguments.size()) - 1, {special.value});
    words.insert(words.end(), arguments.begin(), arguments.end());
    return *this;
}

ScriptAssembler& ScriptAssembler::Print(const std::string& text) {
    return Op(PCODE_BeginPrint).Call(PCODE_PrintString, {text}).Op(PCODE_EndPrint);
}

ScriptAssembler& ScriptAssembler::PrintToAll(const std::string& text) {
    return Op(PCODE_BeginPrint).Call(PCODE_PrintString, {text}).Op(PCODE_EndPrintBold);
}

ByteVector ScriptAssembler::Assemble() const {
    ByteWriter lump;
    lump.TerminatedText("ACS");
    lump.LE32(0);
    for (const std::int32_t word : words) lump.LE32(word);
    for (const Mark& use : labelUses) {
        const Mark* label = FindLabel(use);
        if (!label) throw std::runtime_error("The label " + use.name + " is never set");
        // A use in word 3 of a label set at word 0 puts the offset 8 at byte 20.
        lump.PatchLE32(OffsetOfWord(use.word), OffsetOfWord(label->word));
    }

    std::vector<std::size_t> stringOffsets;
    for (const std::string& text : strings) {
        stringOffsets.push_back(lump.Size());
        lump.TerminatedText(text);
    }
    while (lump.Size() % 4 != 0) lump.U8(0);

    // The second header word, zero until now, gets the directory's offset. The padding has just
    // brought that to a multiple of four.
    lump.PatchLE32(HeaderSize - 4, lump.Size());
    lump.LE32(entries.size());
    for (const Entry& entry : entries) {
        lump.LE32(entry.number);
        lump.LE32(OffsetOfWord(entry.word));
        lump.LE32(entry.argumentCount);
    }
    lump.LE32(strings.size());
    for (const std::size_t offset : stringOffsets) lump.LE32(offset);
    return lump.data;
}

}  // namespace content
