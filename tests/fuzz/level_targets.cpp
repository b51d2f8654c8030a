// The targets for what a level brings: its map, its scripts and its node file.

#include "content/kit/script_assembler.h"
#include "core/config/command_line.h"
#include "core/console/command.h"
#include "core/math/fixed.h"
#include "core/text/strings.h"
#include "fuzz/game.h"
#include "fuzz/sealed_machine.h"
#include "fuzz/showcase.h"
#include "fuzz/target.h"
#include "game/saves/savegame.h"
#include "world/settings.h"

using namespace content;

namespace {

constexpr std::size_t ClassicMapLumps = 11, ExtendedMapLumps = 12;  // with the marker

// The size of the input chooses the rules and the weapon.
void PlayLevel(std::string_view name, const Input& input) {
    // Taking the choice from the input makes a fault repeatable. A size of 100 plays deathmatch
    // and 101 does not, so a mutation that changes the length may change the rules as well.
    const std::size_t choice = input.Bytes().size();
    deathmatch.SetAtOnce(choice % 5 == 0 ? "1" : "0");
    EnterMap(name);
    C_ExecuteText("addbot");
    Arm(choice);
    SetOffEveryLine();
    Play(60);
    G_WriteSavegame(0);
    // Loads the save just written, so that whatever the input did to the level passes through both
    // saving and loading. The pass that follows carries out the request.
    G_RequestLoadGame(G_SavegamePath(0));
    RunPass(false);
}

Inputs MapSeeds() {
    Inputs seeds;
    for (int number = 0; number < ShowcaseCount; ++number) {
        seeds.push_back(Showcase(number).ToWad());
        seeds.push_back(ClassicShowcase(number).ToWad());
        // The last seed is the classic one here, so the extended map keeps its lumps.
        if (number % 4 == 0) seeds.back().Find("BLOCKMAP").data.clear();  // the engine builds its own
    }
    return seeds;
}

void RunMap(const Input& input) {
    ResetGame();
    // The number of lumps tells the two kinds apart, and the mutator does not alter it for a seed.
    const bool extended = input.lumps.size() >= ExtendedMapLumps;
    const char* name = extended ? SpareMap : SpareClassicMap;
    ReplaceLumps(name, input, extended ? ExtendedMapLumps : ClassicMapLumps);
    PlayLevel(name, input);
}

// Each instruction in a script of its own, with values to pop, and with operands that are instructions too.
ByteVector InstructionSampler(int first, int count) {
    ScriptAssembler code;
    for (int instruction = first; instruction < first + count; ++instruction) {
        code.OpenScript(instruction + 2).Op(PCODE_BeginPrint).Push({"FLOOR2", "WALL2", "NOISE", 1, 1, 1, 1, 1});
        code.Op(instruction, {0, 0, 0, 0, 0, 0}).Op(PCODE_EndPrint).End();
    }
    return code.Assemble();
}

// Scripts pass whole words, where a line has only bytes.
ByteVector SpecialSampler(int first) {
    ScriptAssembler code;
    code.Script(ShowcaseTag, 3).Delay(2).End().OpenScript(2).Delay(1);
    // Steps by ShowcaseCount, as ScriptSeeds makes one sampler for each start below it. Together
    // they use each special from 0 to 255 once.
    for (int special = first; special <= UINT8_MAX; special += ShowcaseCount) {
        code.Special(special, {ShowcaseTag, 8, 3, 2, 1});
    }
    // Starts over after the delay, so that the specials also meet what they set going the first
    // time.
    return code.Delay(10).Op(PCODE_Restart).Assemble();
}

Inputs ScriptSeeds() {
    constexpr int InstructionsInSeed = 5;
    Inputs seeds;
    // The last seed may run past PCodeCount, which also tries a few numbers that stand for no
    // instruction.
    for (int first = 0; first < PCodeCount; first += InstructionsInSeed) {
        seeds.push_back(SingleLump("BEHAVIOR", InstructionSampler(first, InstructionsInSeed)));
    }
    for (int first = 0; first < ShowcaseCount; ++first) seeds.push_back(SingleLump("BEHAVIOR", SpecialSampler(first)));
    return seeds;
}

// The spare map has the last lump of the name.
void RunScripts(const Input& input) {
    ResetGame();
    ReplaceLumps("BEHAVIOR", input);
    PlayLevel(SpareMap, input);
}

Inputs NodeFileSeeds() {
    constexpr Point Route[] = {{64, 64}, {160, 64}, {160, 192}, {256, 192}, {500, 200}, {96, 360}, {96, 430}};
    Inputs seeds;
    for (int variant = 0; variant < 6; ++variant) {
        ByteWriter file;
        file.LE32(std::size(Route));
        int step = variant;
        for (const Point& at : Route) {
            ++step;
            // Five words for each node. The last two vary with the step and the variant: variant 2
            // begins at step 3, which gives 3 and 2.
            for (const int field : {Units(at.x), Units(at.y), 0, step % 6, step * variant % 4}) file.LE32(field);
        }
        // The lump's name tells RunNodeFile which mode to use, so it must match the test there.
        seeds.push_back(SingleLump(variant % 2 == 0 ? "PLAY" : "TEST", file.data));
    }
    return seeds;
}

void RunNodeFile(const Input& input) {
    ResetGame();
    MemoryFile("level.nod") = FirstLump(input);
    const bool testing = !input.lumps.empty() && input.lumps.front().name == "TEST";
    // Replaces the whole command line, so that no "-testnodes" stays from an earlier input. It has
    // to be done before the map is entered.
    CommandLine.Replace({"ulmaris", "-nodes", "level.nod", testing ? "-testnodes" : "-nomusic"});
    deathmatch.SetAtOnce("1");
    EnterMap(ShowcaseName(0));
    C_ExecuteText("addbot; addbot");
    for (int tic = 0; tic < 100; ++tic) RunPass(false);
    Play(2);
}

}  // namespace

const Target MapTarget{"maps", StartGame, MapSeeds, RunMap, ManyInputs};
const Target ScriptTarget{"scripts", StartGame, ScriptSeeds, RunScripts, ManyInputs};
const Target NodeFileTarget{"nodes", StartGame, NodeFileSeeds, RunNodeFile, ManyInputs};
