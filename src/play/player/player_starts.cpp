/*
 * Turns the start spots of a map into living player bodies. P_SpawnPlayerAtStart is the way in: it
 * renews the record of a player who waits to be reborn, builds a body from that record, ties the
 * two together, and only then sets up camera, weapon sprites and status bar. The spot comes from
 * the caller or, for a team start, from a random search here. The tables of starts are shared with
 * the code that picks spots by the rules of the game.
 */
#include "play/player/player_starts.h"

#include <algorithm>

#include "core/errors.h"
#include "core/math/random.h"
#include "core/math/trig.h"
#include "play/movement/position.h"
#include "play/player/rebirth.h"
#include "play/player/weapon_sprites.h"
#include "play/upcalls.h"
#include "render/textures/skins.h"
#include "sound/sound.h"
#include "world/player.h"
#include "world/settings.h"

std::array<MapThing, MaxPlayers> PlayerStarts;
std::vector<MapThing> DeathmatchStarts;

namespace {

// The index is the player number, so editor number 4001 gives player 4. The second four do not
// follow on from the first, hence a search instead of a subtraction.
constexpr std::array<std::int16_t, MaxPlayers> StartNumbers{1, 2, 3, 4, 4001, 4002, 4003, 4004};

// Copies health and skin out of the record, so the record must be up to date before this runs. A
// skin number outside the table leaves the actor the sprite it was created with.
AActor& SpawnBody(PlayerRecord& player, const MapThing& start) {
    AActor& body = *new AActor(start.X(), start.Y(), SPAWNZ_FLOOR, ActorType::Player);
    body.translation = IndexOf(player);
    body.angle = start.Facing();
    body.player = &player;
    body.health = player.health;
    const int skin = player.userInfo.skin;
    if (skin >= 0 && skin < SkinCount()) body.sprite = SpriteId{SkinTable[skin].Sprite};
    return body;
}

void MoveInto(PlayerRecord& player, AActor& body) {
    player.body = player.camera = &body;
    player.playerState = PlayerState::Alive;
    player.fov = DefaultFov;
    player.viewHeight = StandingViewHeight;
    player.refire = player.inconsistency = 0;
    player.damageCount = player.bonusCount = player.extraLight = 0;
    player.fixedColormap = FC_None;
    player.attacker = nullptr;
}

}  // namespace

std::optional<int> PlayerOfStartNumber(int editorNumber) {
    const auto found = std::find(StartNumbers.begin(), StartNumbers.end(), editorNumber);
    if (found == StartNumbers.end()) return std::nullopt;
    return static_cast<int>(found - StartNumbers.begin());
}

const MapThing& P_StartForPlayer(int player) {
    if (PlayerStarts[player].Exists()) return PlayerStarts[player];
    for (const MapThing& start : PlayerStarts) {
        if (start.Exists()) return start;
    }
    I_ThrowRecoverable("No player %ld start\n", player + 1L);
}

void P_SpawnPlayerAtStart(int number, const MapThing& start) {
    if (!PlayerInGame[number]) return;
    PlayerRecord& player = Players[number];
    // Must come before SpawnBody, which would otherwise give the new body the health the player
    // died with.
    if (player.playerState == PlayerState::Reborn) G_RenewPlayer(player);

    AActor& body = SpawnBody(player, start);
    MoveInto(player, body);
    LocalPlayer().camera = Players[DisplayedPlayer].body;
    if (DemoPlayback && chasedemo.IsOn()) player.cheats.Set(Cheat::ChaseCamera);
    P_InitWeaponSprites(player);
    if (IsDeathmatch()) player.keys.fill(true);
    if (LocalPlayer().Camera() == &body) ST_AttachPlayer();
    P_RelocateThing(body, body.x, body.y, body.z, true);
}

// Stops at the first usable spot, because a successful G_SpawnSpotUsable has already queued the
// corpse and spawned the fog. If no try succeeds, the last existing start drawn is used although
// it is blocked; if none was drawn, P_StartForPlayer decides.
void P_SpawnPlayerAtTeamStart(int player) {
    constexpr int MaxTries = 64;
    const MapThing* tried = nullptr;
    for (int attempt = 0; attempt < MaxTries; ++attempt) {
        const MapThing& start = PlayerStarts[M_NextRandom(RandomStream::PlayerStart) % TeamStartCount];
        if (!start.Exists()) continue;
        tried = &start;
        if (G_SpawnSpotUsable(player, start)) break;
    }
    P_SpawnPlayerAtStart(player, tried ? *tried : P_StartForPlayer(player));
}

void P_SpawnArrivalFog(const MapThing& start, bool audible) {
    constexpr int Distance = 20;  // map units
    const FixedPoint x = start.X() + Distance * Cosine(start.Facing());
    const FixedPoint y = start.Y() + Distance * Sine(start.Facing());
    // The floor height is taken at the start itself, so a ledge or pit 20 units ahead does not
    // shift the fog up or down.
    const AActor& fog = *new AActor(x, y, SectorAtPoint(start.X(), start.Y()).floorHeight, ActorType::TeleportFog);
    if (audible) S_PlayFromActor(fog, EntityChannel::Voice, "misc/teleport");
}
