// The height and bob of a player's eye.
#include <algorithm>

#include "core/math/trig.h"
#include "play/player/player_think.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

constexpr FixedPoint MaxBob = Units(16);
constexpr int BobStep = FineAngles / 20;  // fine angles a tic
constexpr FixedPoint CeilingClearance = Units(4);

// After a landing or a step the eye dips, slows, and rises again ever faster.
void RecoverViewHeight(PlayerRecord& player) {
    constexpr FixedPoint Lowest = StandingViewHeight / 2;
    constexpr FixedPoint Acceleration = FixedOne / 4;
    player.viewHeight += player.viewHeightDelta;
    if (player.viewHeight > StandingViewHeight) {
        player.viewHeight = StandingViewHeight;
        player.viewHeightDelta = 0;
    }
    if (player.viewHeight < Lowest) {
        player.viewHeight = Lowest;
        player.viewHeightDelta = std::max(player.viewHeightDelta, 1);
    }
    if (player.viewHeightDelta != 0) {
        player.viewHeightDelta += Acceleration;
        if (player.viewHeightDelta == 0) player.viewHeightDelta = 1;  // 0 would mean that it has recovered
    }
}

}  // namespace

void P_CalcPlayerView(PlayerRecord& player) {
    if (!player.body) return;
    const AActor& body = *player.body;
    player.bob = std::min((FixedProduct(body.velX, body.velX) + FixedProduct(body.velY, body.velY)) >> 2, MaxBob);
    if (player.cheats.Has(Cheat::NoMomentum) || !body.OnGround()) {
        player.viewZ = body.z + player.viewHeight;
        return;
    }

    const FixedPoint bobOffset = FixedProduct(player.bob / 2, SineTable[LevelTime * BobStep & FineAngleMask]);
    if (player.playerState == PlayerState::Alive) RecoverViewHeight(player);
    player.viewZ = std::min(body.z + player.viewHeight + bobOffset, body.ceilingZ - CeilingClearance);
}
