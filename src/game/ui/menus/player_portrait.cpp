/*
 * Animates the player's figure walking before a fire and draws the two inside a frame. Time and
 * drawing are separate: RunTic moves the walk through the actor state table, while Draw advances
 * the fire and shows whatever state the walk has reached. Draw works from back to front, fire,
 * figure, then frame, so another order would hide the figure.
 */
#include "game/ui/menus/player_portrait.h"

#include "core/math/random.h"
#include "render/canvas/screen.h"
#include "render/palette/palette.h"
#include "render/textures/skins.h"
#include "render/textures/sprites.h"
#include "world/actor_type.h"
#include "world/player.h"

namespace {

// Rows from the top of the fire to the figure's feet, and to the point by which the frame is hung.
constexpr int FeetDrop = 60;
constexpr int FrameDrop = 36;

StateId WalkingState() { return ActorTypeInfoTable[ActorType::Player].seeState; }

}  // namespace

PlayerPortrait::PlayerPortrait() {
    for (int heat = 0; heat < PaletteSize - 1; ++heat) {
        // The fire's cells hold heat, not colours. This finds the nearest palette entry for each
        // shade of red once, so that drawing needs only a table lookup.
        FireColorMap[heat] = V_NearestPaletteColor(GamePalette.BaseColors(), MakeRgb(heat, 0, 0));
    }
    EnterState(WalkingState());
}

// A patch can lead the walk to any number.
void PlayerPortrait::EnterState(StateId next) {
    state = ActorStateTable.Has(next) ? next : StateId::None;
    // Reads the row of the checked state, not of `next`, which may lie outside the table.
    ticsLeft = ActorStateTable[state].tics;
}

void PlayerPortrait::RunTic() {
    // A state of 4 tics returns here three times and is left on the fourth call.
    if (--ticsLeft > 0) return;
    const ActorState& row = ActorStateTable[state];
    // A state that lasts forever or leads nowhere would end the animation, so the walk starts over
    // instead.
    EnterState(row.tics != TicsForever && row.next != StateId::None ? row.next : WalkingState());
}

void PlayerPortrait::Draw(int x, int y) {
    DrawFire(x, y);
    DrawFigure(x + Width / 2, y + FeetDrop);
    ScreenCanvas->PutPatchUi(V_Picture("M_PBOX"), x + Width / 2, y + FrameDrop);
}

void PlayerPortrait::DrawFire(int x, int y) {
    for (int column = 0; column < Width; ++column) {
        // Each column gets one random heat in two rows near the bottom, 74 and 76 of 0 to 76, as
        // fuel before the fire rises.
        fire.At(column, Height - 3) = fire.At(column, Height - 1) = static_cast<std::uint8_t>(M_PresentationRandom());
    }
    fire.Rise();

    const CanvasLock lock(SetupBackdrop);
    for (int row = 0; row < Height; ++row) {
        for (int column = 0; column < Width; ++column)
            SetupBackdrop.Row(row)[column] = FireColorMap[fire.At(column, row)];
    }
    DCanvas& screen = *ScreenCanvas;
    SetupBackdrop.CopyScaledTo(SetupBackdrop.Bounds(), screen,
                               {screen.UiToCanvasX(x), screen.UiToCanvasY(y), Width * UiScaleX, Height * UiScaleY});
}

void PlayerPortrait::DrawFigure(int x, int y) const {
    const int skin = LocalPlayer().userInfo.skin;
    // The skin number indexes SkinTable below, so one outside it draws no figure.
    if (skin < 0 || skin >= SkinCount()) return;
    const SpriteFrameRecord* frame =
        R_SpriteFrame(SkinTable[skin].Sprite, ActorStateTable[state].frame & FrameNumberMask);
    if (frame == nullptr) return;
    PatchTranslation = ColorTranslations[ConsolePlayer].data();
    ScreenCanvas->PutPatchUiTranslated(V_Picture(frame->Lumps[0]), x, y);
}
