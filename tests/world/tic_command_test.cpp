/*
 * Packs player commands into bytes and unpacks them again, checking the exact bytes, the length
 * limit and that decoding uses up its input.
 */
#include "world/tic_command.h"

#include <gtest/gtest.h>

#include "core/files/bytes.h"

TEST(PackedCommand, HoldsOnlyTheFieldsThatAreSet) {
    // As 16 bits, -12800 is 0xCE00, so forward travels with its high byte first.
    const struct {
        PlayerCommand command;
        ByteVector packed;
    } cases[] = {
        {{}, {0}},
        {{.forward = -12800}, {0x08, 0xCE, 0x00}},
        {{.spare = 9}, {0x80, 0x02, 9}},
        {{1, 0x0203, 0x0405, 0x0607, 0x0809, 0x0A0B, 0x0C0D, 14, 15},
         {0xFF, 0x03, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 6, 7, 15}},
    };
    for (const auto& [command, packed] : cases) {
        ByteWriter out;
        Proto_EncodePlayerCommand(command, out);
        EXPECT_EQ(out.data, packed);
        EXPECT_LE(out.Size(), MaxEncodedCommandLength);

        // The stale yaw has to be gone after decoding, even from a command that carries no fields.
        PlayerCommand decoded{.yaw = 77};
        ByteReader in(packed);
        Proto_DecodePlayerCommand(decoded, in);
        EXPECT_EQ(decoded, command);
        EXPECT_TRUE(in.AtEnd() && !in.Failed());
    }
}
