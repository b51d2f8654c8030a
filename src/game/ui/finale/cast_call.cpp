/*
 * Plays the listed members as a small state machine over the game's own actor state table. Present
 * brings a member on; after that RunTic counts down the current state, then follows its next link
 * through Step, starts or ends an attack, or moves on to the next member. Each change of state
 * goes through Enter, which keeps state and ticsLeft in agreement. KillMember only switches to the
 * death states and plays the cry, leaving RunTic to play the fall out. Draw reads the result and
 * changes nothing.
 */
#include "game/ui/finale/cast_call.h"

#include "core/text/string_table.h"
#include "render/canvas/screen.h"
#include "render/textures/skins.h"
#include "render/textures/sprites.h"
#include "sound/sound_table.h"
#include "world/player.h"

namespace {

// Both limits count from the same zero. BeginAttack leaves steps at 12, so an attack gets at most
// 12 more changes of state before it is cut off at 24.
constexpr int StepsBeforeAttack = 12;
constexpr int StepsUntilAttackEnds = 24;
// Stands in for the length of a state that would last for ever, such as a corpse at rest, so that
// the show can go on.
constexpr int LyingTics = 15;

// In the 320 x 200 layout.
constexpr int FeetY = 170;
constexpr int NameY = 180;

struct CastMember {
    StringId name;
    ActorType type;
};

// CastCall::member is an index into this list, so its order is the order of appearance.
constexpr CastMember Cast[] = {
    {StringId::CC_ZOMBIE, ActorType::Sentry},      {StringId::CC_SHOTGUN, ActorType::Warden},
    {StringId::CC_HEAVY, ActorType::Gunner},       {StringId::CC_IMP, ActorType::Brinekin},
    {StringId::CC_DEMON, ActorType::Snapper},      {StringId::CC_LOST, ActorType::Wisp},
    {StringId::CC_CACO, ActorType::Drifter},       {StringId::CC_HELL, ActorType::Golem},
    {StringId::CC_BARON, ActorType::Colossus},     {StringId::CC_ARACH, ActorType::Skitter},
    {StringId::CC_PAIN, ActorType::Hive},          {StringId::CC_REVEN, ActorType::Strider},
    {StringId::CC_MANCU, ActorType::Boiler},       {StringId::CC_ARCH, ActorType::Mender},
    {StringId::CC_SPIDER, ActorType::Dreadnought}, {StringId::CC_CYBER, ActorType::Juggernaut},
    {StringId::CC_HERO, ActorType::Player},
};

// The cast runs no actions, so it needs its own list of what they would sound like. Null for a silent state.
const char* SoundOf(StateId state) {
    using enum StateId;
    switch (state) {
        // clang-format off
        case PlayerAttack:                                                return "weapons/sshotf";
        case SentryShot:                                                  return "grunt/attack";
        case WardenShot:                                                  return "shotguy/attack";
        case MenderInvoke:                                                return "vile/start";
        case StriderSwing:                                                return "skeleton/swing";
        case StriderKick:                                                 return "skeleton/melee";
        case StriderShot:                                                 return "skeleton/attack";
        case BoilerShot1: case BoilerShot2: case BoilerShot3:             return "fatso/attack";
        case GunnerShot1: case GunnerShot2: case GunnerShot3:             return "chainguy/attack";
        case BrinekinStrike:                                              return "imp/attack";
        case SnapperBite:                                                 return "demon/melee";
        case DrifterStrike: case ColossusStrike: case GolemStrike:        return "caco/attack";
        case WispCharge: case HiveSpit:                                   return "skull/melee";
        case DreadnoughtShot1: case DreadnoughtShot2:                     return "spider/attack";
        case SkitterShot:                                                 return "baby/attack";
        case JuggernautShot1: case JuggernautShot2: case JuggernautShot3: return "weapons/rocklf";
        default:                                                          return nullptr;
            // clang-format on
    }
}

const SkinRecord& LocalSkin() { return SkinTable[LocalPlayer().userInfo.skin]; }

// An actor type without a death sound dies in silence, whatever the player's skin may offer.
void PlayDeathCry(ActorType type) {
    const std::string_view sound = ActorTypeInfoTable[type].deathSound;
    if (sound.empty()) return;
    if (type == ActorType::Player) {
        // The skin's own cry comes first; the common male one fills in when the skin has none.
        const int own = S_LookupPlayerSound(LocalSkin().Name, "death1");
        S_PlayIndexLocal(EntityChannel::Voice, own != NoSound ? own : S_LookupSound("player/male/death1"), 1,
                         ATTEN_NONE);
    } else {
        // The two largest monsters are heard in surround.
        const bool huge = type == ActorType::Dreadnought || type == ActorType::Juggernaut;
        S_PlayLocal(EntityChannel::Voice, sound, 1, huge ? ATTEN_SURROUND : ATTEN_NONE);
    }
}

}  // namespace

const ActorTypeInfo& CastCall::Info() const { return ActorTypeInfoTable[Cast[member].type]; }

// A patch can lead to any number.
void CastCall::Enter(StateId next) {
    // An unknown number becomes StateId::None, so the lookups in the state table that follow
    // always use a state it has.
    state = ActorStateTable.Has(next) ? next : StateId::None;
    const int tics = ActorStateTable[state].tics;
    ticsLeft = tics != TicsForever ? tics : LyingTics;
}

// The member must be set before Info is asked, and the state entered before its sprite is read.
// The sprite then stays for the member's whole turn, as Enter does not touch it.
void CastCall::Present(int number) {
    member = number;
    dying = false;
    steps = 0;
    Enter(Info().seeState);
    const bool isPlayer = Cast[member].type == ActorType::Player;
    // The player appears in the local player's skin; the others use the sprite of their first
    // walking state.
    sprite = isPlayer ? LocalSkin().Sprite : static_cast<int>(ActorStateTable[state].sprite);
}

void CastCall::Step() {
    Enter(ActorStateTable[state].next);
    ++steps;
    if (const char* sound = SoundOf(state)) {
        // Cuts off what is still playing, so that one attack sound does not pile up on another.
        S_HaltEveryChannel();
        S_PlayLocal(EntityChannel::Weapon, sound);
    }
}

// Takes turns between the two kinds, for a member that has both.
void CastCall::BeginAttack() {
    const ActorTypeInfo& info = Info();
    // With meleeNext set, melee is used if the member has it; otherwise it is used only if there
    // is no missile attack. A member with one kind thus repeats that kind, whichever turn it is.
    const bool melee = meleeNext ? info.meleeState != StateId::None : info.missileState == StateId::None;
    Enter(melee ? info.meleeState : info.missileState);
    // The turn passes on even when there was no choice, and carries over to the next member.
    meleeNext = !meleeNext;
    attacking = true;
}

void CastCall::EndAttack() {
    // Starts the walk from its first state again, and with steps at 0 a full 12 changes pass
    // before the next attack.
    Enter(Info().seeState);
    attacking = false;
    steps = 0;
}

void CastCall::RunTic() {
    // A state of 0 tics still lasts until the next call: the count goes to -1, which is not above
    // 0.
    if (--ticsLeft > 0) return;
    const ActorState& row = ActorStateTable[state];
    // Looks at the table and not at ticsLeft, because Enter has replaced the endless length with
    // 15. It applies to a living member too, if its states lead to such an end.
    if (row.tics == TicsForever || row.next == StateId::None) {
        // After the last of the 17 members, index 16, the remainder is 0 and the round starts
        // again.
        Present((member + 1) % static_cast<int>(std::size(Cast)));
        S_PlayLocal(EntityChannel::Voice, Info().alertSound, 1,
                    Info().flags2.Has(ActorFlag2::BOSS) ? ATTEN_SURROUND : ATTEN_NONE);
    } else if (state == StateId::PlayerAttack) {
        // The player's shot is a single state, after which he walks again at once instead of
        // following its next link.
        EndAttack();
    } else {
        Step();
    }
    // The death states count steps as well, so without the test of dying a long death would turn
    // into an attack at step 12.
    if (steps == StepsBeforeAttack && !dying) BeginAttack();
    // An attack whose states lead back to the walk ends here early; one that loops is stopped by
    // the step limit.
    if (attacking && (steps == StepsUntilAttackEnds || state == Info().seeState)) EndAttack();
}

void CastCall::KillMember() {
    // A second kill during the fall would start the death over again.
    if (dying) return;
    dying = true;
    attacking = false;
    steps = 0;
    Enter(Info().deathState);
    PlayDeathCry(Cast[member].type);
}

void CastCall::Draw() const {
    DCanvas& screen = *ScreenCanvas;
    screen.PutPatchVirtual(V_Picture("BOSSBACK"), 0, 0);
    const std::string& name = D_String(Cast[member].name);
    // The string's width is scaled to real pixels before centering, while NameY is scaled from the
    // 200-line layout.
    screen.PutStringUi(TextColor::Red, (screen.Width - V_StringPixelWidth(name) * UiScaleX) / 2,
                       screen.Height * NameY / VirtualHeight, name);

    // The mask drops the other bits that share the field with the frame number.
    const SpriteFrameRecord* frame = R_SpriteFrame(sprite, ActorStateTable[state].frame & FrameNumberMask);
    if (frame == nullptr) return;
    // Entry 0 of the frame's views is the one used, mirrored if its flip entry says so.
    const Picture& picture = V_Picture(frame->Lumps[0]);
    if (frame->Flip[0]) {
        screen.DrawPatchFlipped(picture, VirtualWidth / 2, FeetY);
    } else {
        screen.PutPatchVirtual(picture, VirtualWidth / 2, FeetY);
    }
}
