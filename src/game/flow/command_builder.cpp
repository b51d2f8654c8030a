/*
 * Turns held buttons, mouse and joystick motion and one-time requests into the command for a tic.
 * Console commands and the input setters store what they are given in `Pending`, and
 * G_ComposeTicCommand takes all of it and leaves it empty, so a request serves one command at
 * most. Keys, joystick and mouse add to one wide sum, which is narrowed to the command's fields at
 * the end. The counters for held turns and for turning around stay outside `Pending`, since they
 * run over several commands.
 */
#include "game/flow/command_builder.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/console/buttons.h"
#include "core/console/command.h"
#include "game/net/tic_entries.h"
#include "world/actor.h"
#include "world/items.h"
#include "world/player.h"

namespace {

// What a held key adds to one command. Forward and side are small numbers that MoveField shifts up
// later; turn, look and up are already in the command's own units.
struct Pace {
    int forward;
    int side;
    int turn;
    int look;
    int up;
};

constexpr Pace Walking{.forward = 25, .side = 24, .turn = 640, .look = 450, .up = 256};
constexpr Pace Running{.forward = 50, .side = 40, .turn = 1280, .look = 512, .up = 768};

// A turn by key starts slowly, for fine aim.
constexpr int SlowTurnStep = 320;
constexpr int SlowTurnTics = 6;

// Nine steps of 3640 make 32760, just short of 32768, which is half of a 16-bit circle.
constexpr int TurnAroundStep = 3640;
constexpr int TurnAroundTics = 9;

constexpr int MinTurbo = 10;
constexpr int MaxTurbo = 256;
constexpr int MoveShift = 8;
constexpr int MaxMove = 127;  // the most that a command's field holds once shifted
constexpr int MaxLook = 32767;
constexpr int JoystickRange = 256;
constexpr int MouseLookFactor = 16;
constexpr int LastWeaponButtonImpulse = 7;

// The two paces under the turbo setting.
Pace Walk = Walking;
Pace Run = Running;

struct Axes {
    int x = 0;
    int y = 0;
};

// What the next command uses up.
struct Requests {
    Axes mouse;
    Axes joystick;
    int impulse = 0;
    bool centerView = false;
    bool pause = false;
    std::optional<int> saveSlot;
};

// Input gathered since the last command was composed.
Requests Pending;
int TurnHeldTics = 0;
int TurnAroundTicsLeft = 0;

// A command's movement while it is being summed, in more bits than the command has.
struct Movement {
    int forward = 0;
    int side = 0;
    int turn = 0;
    int look = 0;
    int up = 0;
};

// Only forward and side follow the turbo setting; turning, looking and rising keep their pace. The
// cap is needed because 128 shifted by 8 is 32768, one more than a signed 16-bit field holds.
Pace Scaled(Pace pace, float scale) {
    pace.forward = std::min(FloatToInt(static_cast<float>(pace.forward) * scale), MaxMove);
    pace.side = std::min(FloatToInt(static_cast<float>(pace.side) * scale), MaxMove);
    return pace;
}

void G_TurboChanged(FConsoleVariable& cvar) {
    // Written as a negated comparison so that a NaN, for which every ordering test is false, is
    // also replaced by the minimum.
    if (!(cvar.Number() >= MinTurbo)) return cvar.SetInt(MinTurbo);
    if (cvar.Number() > MaxTurbo) return cvar.SetInt(MaxTurbo);
    const float scale = cvar.Number() * 0.01f;
    Walk = Scaled(Walking, scale);
    Run = Scaled(Running, scale);
}

FConsoleVariable m_pitch("m_pitch", "1.0", CVF_CONFIG);
FConsoleVariable m_forward("m_forward", "1.0", CVF_CONFIG);
FConsoleVariable m_yaw("m_yaw", "1.0", CVF_CONFIG);
FConsoleVariable m_side("m_side", "2.0", CVF_CONFIG);

// Gives 1, 0 or -1; opposite buttons held together cancel out.
int Axis(Button positive, Button negative) { return IsHeld(positive) - IsHeld(negative); }

int Scale(int motion, const FConsoleVariable& factor) {
    return FloatToInt(static_cast<float>(motion) * factor.Number());
}

bool DevicesStrafe() { return IsHeld(Button::Strafe) || lookstrafe.IsOn(); }

int LookDirection() { return invertmouse.IsOn() ? -1 : 1; }

void AddKeys(Movement& move) {
    // The speed button reverses the `cl_run` setting: with `cl_run` on, holding it walks.
    const Pace& pace = IsHeld(Button::Speed) != cl_run.IsOn() ? Run : Walk;

    // Counts tics rather than commands, so the slow start lasts about as long when commands are
    // repeated. With a TicDuplication of 1, the first five commands turn by 320 and the sixth at
    // the full pace. Releasing both keys starts the count again.
    TurnHeldTics = IsHeld(Button::Left) || IsHeld(Button::Right) ? TurnHeldTics + TicDuplication : 0;
    const int left = Axis(Button::Left, Button::Right);
    if (IsHeld(Button::Strafe)) {
        move.side -= left * pace.side;
    } else {
        move.turn += left * (TurnHeldTics < SlowTurnTics ? SlowTurnStep : pace.turn);
    }

    const int ahead = Axis(Button::Forward, Button::Back);
    if (IsHeld(Button::KeyLook)) {
        move.look += ahead * pace.look;
    } else {
        move.forward += ahead * pace.forward;
    }

    move.look += Axis(Button::LookUp, Button::LookDown) * pace.look;
    move.up += Axis(Button::MoveUp, Button::MoveDown) * pace.up;
    move.side += Axis(Button::MoveRight, Button::MoveLeft) * pace.side;
}

// The stick works in proportion to the running pace, whether or not the speed button is held. Half
// of the range, 128 of 256, turns by 1280 * 128 / 256 = 640.
void AddJoystick(Movement& move, Axes stick) {
    if (DevicesStrafe()) {
        move.side += Run.forward * stick.x / JoystickRange;
    } else {
        move.turn -= Run.turn * stick.x / JoystickRange;
    }

    if (IsHeld(Button::MouseLook)) {
        move.look += LookDirection() * (stick.y * MaxLook / JoystickRange);
    } else {
        move.forward += Run.forward * stick.y / JoystickRange;
    }
}

// Turning and looking are divided among the tics that repeat the command.
void AddMouse(Movement& move, Axes mouse) {
    if (IsHeld(Button::MouseLook) || freelook.IsOn()) {
        move.look += LookDirection() * (Scale(mouse.y * MouseLookFactor, m_pitch) / TicDuplication);
    } else {
        move.forward += Scale(mouse.y, m_forward);
    }

    if (DevicesStrafe()) {
        move.side += Scale(mouse.x, m_side);
    } else {
        // With a TicDuplication of 2 and a factor of 1.0, a motion of 100 gives 50, which the two
        // tics add up to 100 again. Forward and side are not divided, because they are a push that
        // each tic applies afresh.
        move.turn -= Scale(mouse.x, m_yaw) / TicDuplication;
    }
}

std::int16_t MoveField(int move) {
    // Keys, stick and mouse together can exceed the running pace, so the sum is limited here. At
    // normal turbo, 25 from the keys and 60 from the mouse make 85, cut to 50 and stored as 50 *
    // 256 = 12800. Sideways movement has the same limit as forward.
    return static_cast<std::int16_t>(std::clamp(move, -Run.forward, Run.forward) << MoveShift);
}

bool IsWeaponButton(int impulse) { return impulse >= 1 && impulse <= LastWeaponButtonImpulse; }

int ButtonsFor(const Requests& requests) {
    // A special command uses the button bits for its own data, so attack, use and the rest are
    // left out. Saving goes before pausing when both were asked for.
    if (requests.saveSlot) return BT_Special | BT_SpecialSave | *requests.saveSlot << SaveSlotButtonShift;
    if (requests.pause) return BT_Special | BT_SpecialPause;

    const int buttons = (IsHeld(Button::Attack) ? BT_Attack : 0) | (IsHeld(Button::Use) ? BT_Use : 0);
    // Jumping shares a bit with the weapon number, so it gives way for this tic.
    if (IsWeaponButton(requests.impulse)) {
        // The number is stored from zero: impulse 3 travels as 2.
        return buttons | BT_ChangeWeapon | (requests.impulse - 1) << WeaponButtonShift;
    }
    return buttons | (IsHeld(Button::Jump) ? BT_Jump : 0);
}

bool CanFire(const PlayerRecord& player, int weapon) {
    const AmmoType ammo = WeaponTypeInfoTable[weapon].ammoType;
    // A weapon whose ammo type has no entry in the player's ammo needs none, so owning it is
    // enough.
    return player.weaponOwned[weapon] && (!player.ammo.Has(ammo) || player.ammo[ammo] != 0);
}

// Weapons follow each other in the order of the item table.
void CycleWeapon(const CommandArgs& args, int direction) {
    if (args.Issuer == nullptr || args.Issuer->player == nullptr) return;
    const PlayerRecord& player = *args.Issuer->player;
    const auto ready = std::ranges::find_if(ItemTable, [&](const ItemRecord& item) {
        return item.kind == ItemKind::Weapon && static_cast<Weapon>(item.index) == player.readyWeapon;
    });
    if (ready == ItemTable.end()) return;

    // Adding ItemCount keeps the index from going negative: one step back from entry 0 gives
    // ItemCount - 1. The last step arrives at the ready weapon itself, so the search ends after
    // one full round.
    for (int steps = 1; steps <= ItemCount; ++steps) {
        const ItemRecord& item = ItemTable[(ready - ItemTable.begin() + ItemCount + steps * direction) % ItemCount];
        if (item.kind == ItemKind::Weapon && CanFire(player, item.index)) {
            Pending.impulse = FirstWeaponImpulse + item.index;
            return;
        }
    }
}

const ConsoleCommand impulseCommand("impulse", [](const CommandArgs& args) {
    if (args.Count() > 1) Pending.impulse = args.Int(1);
});
const ConsoleCommand centerViewCommand("centerview", [] { Pending.centerView = true; });
const ConsoleCommand pauseCommand("pause", [] { Pending.pause = true; });
const ConsoleCommand turnAroundCommand("turn180", [] { TurnAroundTicsLeft = TurnAroundTics; });
const ConsoleCommand nextWeaponCommand("weapnext", [](const CommandArgs& args) { CycleWeapon(args, 1); });
const ConsoleCommand previousWeaponCommand("weapprev", [](const CommandArgs& args) { CycleWeapon(args, -1); });

}  // namespace

FConsoleVariable cl_run("cl_run", "0", CVF_CONFIG);
FConsoleVariable invertmouse("invertmouse", "0", CVF_CONFIG);
FConsoleVariable freelook("freelook", "0", CVF_CONFIG);
FConsoleVariable lookstrafe("lookstrafe", "0", CVF_CONFIG);
FConsoleVariable mouse_sensitivity("mouse_sensitivity", "9", CVF_CONFIG);
FConsoleVariable turbo("turbo", "100", {}, G_TurboChanged);

void G_ComposeTicCommand(TicCommand& command) {
    // Taken and cleared in one step, so no motion or request is counted again in the next command.
    const Requests requests = std::exchange(Pending, {});
    Movement move;
    AddKeys(move);
    AddJoystick(move, requests.joystick);
    AddMouse(move, requests.mouse);
    if (TurnAroundTicsLeft > 0) {
        --TurnAroundTicsLeft;
        // Replaces what keys, stick and mouse have added to the turn, so the full turn comes out
        // the same whatever else is held.
        move.turn = TurnAroundStep;
    }

    command = {};
    command.consistency = ConsistencyRings[ConsolePlayer][RingSlot(maketic)];
    command.buttons = static_cast<std::uint8_t>(ButtonsFor(requests));
    // Impulses 1 to 7 belong to the weapon bits of the buttons, so they are kept out of this
    // field.
    command.impulse = static_cast<std::uint8_t>(IsWeaponButton(requests.impulse) ? 0 : requests.impulse);
    // Centering the view overrides any looking in the same command.
    command.pitch = requests.centerView ? CenterViewPitch : std::clamp(move.look, -MaxLook, MaxLook);
    // Not clamped, since an angle may wrap: 40000 becomes -25536, which is the same direction on a
    // circle of 65536.
    command.yaw = static_cast<std::int16_t>(move.turn);
    command.forward = MoveField(move.forward);
    command.side = MoveField(move.side);
    command.up = static_cast<std::int16_t>(move.up);
}

// Replaces the motion stored before instead of adding to it, so the last call ahead of a command
// is the one that counts.
void G_SetMouseMotion(int x, int y) { Pending.mouse = {Scale(x, mouse_sensitivity), Scale(y, mouse_sensitivity)}; }

void G_SetJoystickPosition(int x, int y) { Pending.joystick = {x, y}; }

void G_PressSaveButton(int slot) { Pending.saveSlot = slot; }

void G_ResetInput() {
    Pending = {};
    for (const FButtonEntry& entry : ButtonTable) {
        // The two look modes keep their state through a reset; all other buttons in the table are
        // released.
        const bool isLookMode = entry.button == Button::MouseLook || entry.button == Button::KeyLook;
        if (!isLookMode) ButtonStates[static_cast<std::size_t>(entry.button)] = false;
    }
}
