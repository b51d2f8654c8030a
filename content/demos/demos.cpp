/*
 * Turns scripts of beats into demo files and adds them to a wad. Demo nests chunks inside one
 * form: header, user info, settings, then a body of commands that WriteBeat encodes and an end
 * code closes.
 */
#include "content/demos/demos.h"

#include <span>

#include "game/demos/demo_format.h"
#include "world/map_record.h"
#include "world/net_commands.h"

namespace content {
namespace {

constexpr Beat OnMap01[] = {
#include "content/demos/map01.inc"
};
constexpr Beat OnMap04[] = {
#include "content/demos/map04.inc"
};
constexpr Beat OnMap05[] = {
#include "content/demos/map05.inc"
};

constexpr std::string_view UserInfo = R"(\name\Salvager\autoaim\5000\color\40 cf 0\skin\base\team\\gender\male)";
constexpr std::string_view Settings = R"(\skill\2\deathmatch\0\dmflags\0\teamplay\0\fraglimit\0\timelimit\0)";

void WriteCode(ByteWriter& out, NetCommandCode code) { out.U8(static_cast<std::uint8_t>(code)); }

void WriteBeat(ByteWriter& out, const Beat& beat) {
    // Announces which fields follow, so it must agree with the writes below, in number and in
    // order.
    constexpr int ButtonsYawForwardSideAndImpulse = 0x5D;
    constexpr int MoveUnit = 256;
    WriteCode(out, NetCommandCode::EntryEnd);
    out.U8(ButtonsYawForwardSideAndImpulse);
    out.U8(beat.buttons);
    // The products must fit a signed 16-bit field: a run of 50 becomes 12800, but 128 would
    // already overflow.
    for (const int field : {beat.turn * TurnUnit, beat.forward * MoveUnit, beat.side * MoveUnit}) out.BE16(field);
    out.U8(beat.impulse);
    WriteCode(out, NetCommandCode::DemoRepeat);
    // The command itself covers the first tic. With 3 tics to a beat 2 are left, written as 1, so
    // a beat cannot be shorter than 2 tics.
    out.U8(TicsPerBeat - 2);  // one less than the tics that are left
}

template <class Contents>
void WriteChunk(ByteWriter& out, std::string_view identifier, Contents writeContents) {
    // The size stands before the contents, so these are gathered in a buffer first. Nested chunks
    // work the same way.
    ByteWriter chunk;
    writeContents(chunk);
    out.Text(identifier);
    out.BE32(chunk.Size());
    out.Bytes(chunk.data);
    // Pads to an even length, as IFF files require. The chunk's own size leaves the pad out, but
    // an enclosing chunk counts it.
    if (chunk.Size() % 2 != 0) out.U8(0);
}

ByteVector Demo(std::string_view mapName, std::span<const Beat> script) {
    ByteWriter file;
    WriteChunk(file, ChunkId::Form, [&](ByteWriter& form) {
        form.Text(ChunkId::DemoForm);
        WriteChunk(form, ChunkId::Header, [&](ByteWriter& out) {
            out.BE16(CurrentDemoVersion);
            out.BE16(OldestVersionToPlayOurs);
            out.FixedText(mapName, MapNameLength);
            out.BE32(DemoSeed);
            out.U8(0);  // whose eyes
        });
        WriteChunk(form, ChunkId::UserInfo, [](ByteWriter& out) {
            out.U8(0);  // the first player's
            out.TerminatedText(UserInfo);
        });
        WriteChunk(form, ChunkId::Settings, [](ByteWriter& out) { out.TerminatedText(Settings); });
        WriteChunk(form, ChunkId::Body, [&](ByteWriter& out) {
            for (const Beat& beat : script) WriteBeat(out, beat);
            WriteCode(out, NetCommandCode::DemoEnd);
        });
    });
    return file.data;
}

}  // namespace

void AddDemos(WadFile& wad) {
    // A script only makes sense on the map it was written for, so name and script must change
    // together.
    wad.Add("DEMO1", Demo("MAP01", OnMap01));
    wad.Add("DEMO2", Demo("MAP04", OnMap04));
    wad.Add("DEMO3", Demo("MAP05", OnMap05));
}

}  // namespace content
