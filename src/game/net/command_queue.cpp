/*
 * Gathers the local net commands as bytes and cuts them into one buffer per tic. The Net_Queue
 * functions append to a single waiting stream, and once maketic has moved on, Net_AdvanceQueueTic
 * moves whole commands from it into the ring slot of the tic just built, where Net_QueuedCommands
 * finds them until the slot is used again.
 */
#include "game/net/command_queue.h"

#include "core/console/print.h"
#include "core/text/strings.h"
#include "game/net/packet.h"
#include "game/net/tic_entries.h"

namespace {

// A packet must be able to carry any one tic.
constexpr std::size_t MaxCommandBytesPerTic = MaxPacketBodyLength - PlayerBlockOverhead - TicEntryOverhead;

struct NetCommandQueue {
    std::array<NetCommandBuffer, BACKUPTICS> closed;
    ByteWriter waiting;
    int openTic = -1;

    bool IsOpen() const { return openTic >= 0; }
};

NetCommandQueue Queue;

void CloseTic(NetCommandBuffer& commands) {
    commands.clear();
    ByteReader stream(Queue.waiting.data);
    std::size_t taken = 0;
    while (!stream.AtEnd()) {
        const ByteSpan command = TakeNetCommand(stream);
        // A command too long for any tic is dropped, since it would otherwise block all behind it
        // for good. One that only finds no room left ends the loop before taken moves past it, so
        // it comes first in the next tic.
        if (command.size() > MaxCommandBytesPerTic) {
            C_Print("Net command %d is too long to send\n", command.front());
        } else if (commands.size() + command.size() > MaxCommandBytesPerTic) {
            break;
        } else if (!stream.Failed()) {
            commands.insert(commands.end(), command.begin(), command.end());
        }
        taken = stream.Position();
    }
    Queue.waiting.data.erase(Queue.waiting.data.begin(), Queue.waiting.data.begin() + taken);
}

}  // namespace

void Net_AdvanceQueueTic() {
    if (Queue.IsOpen() && Queue.openTic != maketic) CloseTic(Queue.closed[RingSlot(Queue.openTic)]);
    Queue.openTic = maketic;
}

ByteSpan Net_QueuedCommands(int tic) { return Queue.closed[RingSlot(tic)]; }

void Net_QueueBytes(ByteSpan bytes) {
    if (Queue.IsOpen()) Queue.waiting.Bytes(bytes);
}

void Net_QueueByte(NetCommandCode code) { Net_QueueByte(static_cast<std::uint8_t>(code)); }

void Net_QueueByte(std::uint8_t value) {
    if (Queue.IsOpen()) Queue.waiting.U8(value);
}

void Net_QueueWord(std::int16_t value) {
    if (Queue.IsOpen()) Queue.waiting.BE16(value);
}

void Net_QueueLong(std::int32_t value) {
    if (Queue.IsOpen()) Queue.waiting.BE32(value);
}

void Net_QueueString(std::string_view text) {
    if (Queue.IsOpen()) Queue.waiting.TerminatedText(UpToNul(text));
}
