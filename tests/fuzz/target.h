// A fuzz target: one kind of outside data, examples of it, and the way to feed it to the engine.
#pragma once

#include <string_view>

#include "fuzz/input.h"

enum class Mutation { Binary, Text };

inline constexpr int ManyInputs = 200;

struct Target {
    std::string_view name;
    void (*prepare)();  // once; every process begins with the engine as this leaves it
    Inputs (*seeds)();  // after `prepare`; unless the target is one of text, it may play the game
    void (*run)(const Input& input);

    // Copying the process costs more than most inputs do, so a target that can undo nearly all of one takes many.
    int inputsPerProcess = 1;
    Mutation mutation = Mutation::Binary;
};

extern const Target WadTarget, DirectoryTarget, PictureTarget, TextLumpTarget, PatchTarget;
extern const Target MapTarget, ScriptTarget, NodeFileTarget;
extern const Target SavegameTarget, DemoTarget, HandshakeTarget, PacketTarget, ConsoleTarget;
extern const Target SoundTarget, MusTarget, MidiTarget;
