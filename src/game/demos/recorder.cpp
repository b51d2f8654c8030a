/*
 * Builds a demo in memory as nested chunks and hands it to the file in one piece when the
 * recording ends. Opening a recording only names the file and reserves the buffer. The header must
 * be written before the first tic, because it opens the form and body chunks that the end of the
 * recording closes. Each recorded tic then adds its net commands, followed by either a full player
 * command or a repeat count.
 */
#include "game/demos/recorder.h"

#include <algorithm>
#include <optional>

#include "core/config/command_line.h"
#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/files/whole_file.h"
#include "core/math/random.h"
#include "game/demos/demo_format.h"
#include "game/net/info_exchange.h"
#include "game/net/tic_entries.h"
#include "world/level_state.h"

namespace {

constexpr int MinBufferKilobytes = 128;
constexpr int MaxBufferKilobytes = 256 * 1024;  // to begin with; the buffer grows as it must

struct Recording {
    std::string fileName;
    ByteWriter stream;
    std::size_t formLengthOffset = 0;
    std::size_t bodyLengthOffset = 0;

    // All players share both.
    PlayerCommand previous;
    std::size_t lastRepeatEnd = 0;  // the stream's size just after the last repeat count
};

Recording Demo;
bool StopRequested = false;

template <class Contents>
void WriteChunk(std::string_view identifier, Contents writeContents) {
    const std::size_t lengthOffset = Proto_OpenChunk(identifier, Demo.stream);
    writeContents();
    Proto_CloseChunk(lengthOffset, Demo.stream);
}

// The count is one less than the number of commands it stands for.
void WriteRepeat() {
    // An unchanged stream size means that nothing followed the last repeat, so the final byte is
    // still its count. Three repeats in a row leave 0, then 1, then 2 in that byte. At 255, which
    // stands for 256 commands, a new repeat is begun.
    if (Demo.stream.Size() == Demo.lastRepeatEnd && Demo.stream.data.back() < UINT8_MAX) {
        ++Demo.stream.data.back();
        return;
    }
    Net_WriteCommand(DemoRepeatCommand{0}, Demo.stream);
    Demo.lastRepeatEnd = Demo.stream.Size();
}

void WriteFile() {
    // The end marker belongs to the body, and the body lies inside the form, so the order is
    // marker, body, form.
    Net_WriteCommand(DemoEndCommand{}, Demo.stream);
    Proto_CloseChunk(Demo.bodyLengthOffset, Demo.stream);
    Proto_CloseChunk(Demo.formLengthOffset, Demo.stream);
    if (M_WriteWholeFile(Demo.fileName, Demo.stream.data)) {
        C_Print("Demo %s recorded\n", Demo.fileName.c_str());
    } else {
        C_Warn("Could not write demo %s\n", Demo.fileName.c_str());
    }
}

const ConsoleCommand stopCommand("stop", [] { StopRequested = true; });

}  // namespace

void G_OpenDemoRecording(std::string_view name) {
    const int kilobytes = TextToInt(CommandLine.SwitchValue("-maxdemo").value_or(""));
    Demo = {.fileName = DemoFileName(name)};
    Demo.stream.data.reserve(std::clamp(kilobytes, MinBufferKilobytes, MaxBufferKilobytes) * 1024);
    UserGame = false;
    DemoRecording = true;
}

void G_WriteDemoHeader() {
    ByteWriter& stream = Demo.stream;
    Demo.formLengthOffset = Proto_OpenChunk(ChunkId::Form, stream);
    stream.Text(ChunkId::DemoForm);

    WriteChunk(ChunkId::Header, [&] {
        stream.BE16(CurrentDemoVersion);
        stream.BE16(OldestVersionToPlayOurs);
        stream.FixedText(Level.mapName, MapNameLength);
        stream.BE32(GameSeed);
        stream.U8(ConsolePlayer);
    });
    for (int player = 0; player < MaxPlayers; ++player) {
        if (!PlayerInGame[player]) continue;
        WriteChunk(ChunkId::UserInfo, [&] {
            stream.U8(player);
            // What the nodes have exchanged must stay as it is.
            (NetGame ? UserInfo_Format : UserInfo_Publish)(player, stream);
        });
    }
    WriteChunk(ChunkId::Settings, [&] { C_PackCVarInfo(stream, CVF_SHAREDINFO | CVF_DEMOSTATE); });
    Demo.bodyLengthOffset = Proto_OpenChunk(ChunkId::Body, stream);
}

void G_RecordTic(const PlayerCommand& command, int player, int slot) {
    // The request is met before anything of this tic is written, so the body ends with the last
    // complete entry.
    if (StopRequested) {
        G_FinishRecording();
        PendingAction = PA_FullConsole;
        return;
    }

    // Net commands go ahead of the player command. Their bytes also move the stream's end past
    // `lastRepeatEnd`, so a repeat after them starts its own count.
    NetCommandBuffer& netCommands = TicRings[player][slot].netCommands;
    Demo.stream.Bytes(netCommands);
    netCommands.clear();

    if (command == Demo.previous) return WriteRepeat();
    Proto_WriteCommandEntry(command, Demo.stream);
    Demo.previous = command;
}

void G_FinishRecording() {
    if (!DemoRecording) return;
    DemoRecording = StopRequested = false;
    // Without the header the stream is empty and no chunk is open to be closed.
    if (Demo.stream.Size() > 0 && Level.record != nullptr) {
        WriteFile();
    } else {
        C_Print("Demo %s was not recorded: it must begin with a new game\n", Demo.fileName.c_str());
    }
    Demo = {};
}
