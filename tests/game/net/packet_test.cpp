#include "game/net/packet.h"

#include <gtest/gtest.h>

#include "game/net/command_queue.h"
#include "game/net/tic_entries.h"

namespace {

// One block of player 2, with one tic: a team chat, a bot, and the attack button.
const ByteVector OneTic = {1, 2, 0x12, 0x34, 12, 1, 'h', 'i', 0, 16, 1, 0x01, 0x01};

ByteVector Encoded(const NetPacket& packet) {
    ByteWriter out;
    Net_EncodePacket(packet, out);
    return out.data;
}

void QueueGive(std::size_t length) {
    Net_QueueByte(NetCommandCode::Give);
    Net_QueueString(std::string(length, 'x'));
}

std::size_t BuildTic() {
    ++maketic;
    Net_AdvanceQueueTic();
    return Net_QueuedCommands(maketic - 1).size();
}

}  // namespace

TEST(Packets, HaveTheirHeaderAndWeightedChecksum) {
    // 0x01234567 + 1 x 0x04030201 + 2 x 0x00000010; the last byte fills no word.
    const ByteVector body = {0x10, 0, 0, 0, 0xFF};
    EXPECT_EQ(Encoded({PacketFlag::Retransmit, 1, 2, 3, 4, body}),
              (ByteVector{0x88, 0x47, 0x26, 0x45, 1, 2, 3, 4, 0x10, 0, 0, 0, 0xFF}));
}

TEST(Packets, TicNumbersExpandAroundTheLocalOne) {
    for (const auto [local, lowBits, tic] :
         {std::array{258, 250, 250}, {254, 2, 258}, {100, 120, 120}, {100, 68, 68}}) {
        maketic = local;
        EXPECT_EQ(ExpandTics(lowBits), tic);
    }
}

TEST(Packets, AreDroppedWhenCutLengthenedOrAltered) {
    ASSERT_TRUE(Net_DecodePacket(Encoded({.numtics = 1, .body = OneTic})));
    EXPECT_TRUE(Net_DecodePacket(Encoded({.flags = PacketFlag::Exit})));

    for (std::size_t length = 0; length < OneTic.size(); ++length) {
        EXPECT_FALSE(Net_DecodePacket(Encoded({.numtics = 1, .body = ByteSpan(OneTic).first(length)}))) << length;
    }
    for (const std::uint8_t numtics : {0, 2, 255}) {
        EXPECT_FALSE(Net_DecodePacket(Encoded({.numtics = numtics, .body = OneTic})));
    }
    EXPECT_FALSE(Net_DecodePacket(ByteVector{0x67, 0x45, 0x23, 0x21}));  // a setup packet without its header

    ByteVector altered = Encoded({.numtics = 1, .body = OneTic});
    altered[PacketHeaderLength + 2] ^= 1;
    EXPECT_FALSE(Net_DecodePacket(altered));
}

TEST(TicEntries, AreSplitIntoCommandAndNetCommands) {
    ByteReader stream(ByteSpan(OneTic).subspan(PlayerBlockOverhead));
    Proto_ParseTicEntry(stream, 2, BACKUPTICS + 5);
    EXPECT_TRUE(stream.AtEnd() && !stream.Failed());
    EXPECT_EQ(TicRings[2][5].command, (TicCommand{{.buttons = BT_Attack}, 0x1234}));
    EXPECT_EQ(TicRings[2][5].netCommands, (ByteVector{12, 1, 'h', 'i', 0, 16}));
}

// Every code, known or not, passes over the arguments its command has: a text, a byte, a byte and a text, or none.
TEST(TicEntries, PassOverEachCommandByItsArguments) {
    const auto passed = [](int code, std::string_view arguments) {
        const std::string bytes = static_cast<char>(code) + std::string(arguments);
        ByteReader stream(BytesOf(bytes));
        return std::pair(TakeNetCommand(stream).size() - 1, stream.Failed());
    };
    for (int code = 0; code < 256; ++code) {
        std::size_t afterEmpty = 0;  // passed of an empty text and "b", and of the text "ab"
        std::size_t afterText = 0;
        if (code == 10 || code == 13) {
            afterEmpty = afterText = 1;
        } else if (code == 12) {
            afterEmpty = afterText = 3;
        } else if (code == 4 || code == 5 || code == 6 || code == 8 || code == 9 || code == 11 || code == 14) {
            afterEmpty = 1;
            afterText = 3;
        }
        EXPECT_EQ(passed(code, std::string_view("\0b\0", 3)), std::pair(afterEmpty, false)) << code;
        EXPECT_EQ(passed(code, std::string_view("ab\0", 3)), std::pair(afterText, false)) << code;
    }
}

TEST(CommandQueue, SpreadsWhatAPacketCannotHoldAndDropsWhatNoneCan) {
    QueueGive(1);  // before the queue is open
    Net_AdvanceQueueTic();
    QueueGive(900);
    QueueGive(2000);
    QueueGive(800);
    Net_QueueByte(NetCommandCode::Suicide);

    EXPECT_EQ(BuildTic(), 902u);
    EXPECT_EQ(BuildTic(), 803u);
    EXPECT_EQ(BuildTic(), 0u);
}
