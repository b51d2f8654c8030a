/*
 * Draws the bar's fields for one player onto a surface made of the empty bar and a target. At its
 * natural size the target is the screen itself; when stretched it is BarCanvas, which is then
 * scaled to the screen in one piece. A refresh rebuilds the empty bar and erases the target with
 * it before any field is drawn. Other frames build on what the target still holds, so a caller
 * must ask for a refresh after anything else has painted there.
 */
#include "game/ui/status_bar/classic_bar.h"

#include "game/ui/status_bar/ready_ammo.h"
#include "render/canvas/screen.h"
#include "render/palette/translations.h"
#include "render/view/border.h"
#include "world/settings.h"

namespace {

constexpr BarNumber ReadyAmmoField{44, 3, 3};
constexpr BarNumber HealthField{90, 3, 3};
constexpr BarNumber FragsField{138, 3, 2};
constexpr BarNumber ArmorField{221, 3, 3};

constexpr int FaceBackgroundX = 142;
constexpr int AmmoX = 288;
constexpr int MaxAmmoX = 314;
// By ammo type, not from top to bottom: the third type has the lowest row and the fourth stands
// above it.
constexpr std::array<int, AmmoTypeCount> AmmoRows{5, 11, 23, 17};

}  // namespace

void ClassicBar::DrawBackground(const PlayerRecord& player, const PixelRect& place) {
    DCanvas& screen = *ScreenCanvas;
    // The border fills what the bar leaves free: with a bar of 320 centred on a screen of 640, the
    // strips run from 0 to 160 and from 480 to 640.
    if (place.width < screen.Width) {
        R_FillBorderRect(0, place.y, place.x, screen.Height);
        R_FillBorderRect(place.x + place.width, place.y, screen.Width, screen.Height);
    }
    BarBackCanvas.PutPatch(*pictures.bar, 0, 0);
    if (Multiplayer) {
        // Chosen before the translated drawing, which gives the face's background this player's
        // colour.
        PatchTranslation = ColorTranslations[IndexOf(player)].data();
        BarBackCanvas.PutPatchTranslated(*pictures.faceBackground, FaceBackgroundX, 0);
    }
}

void ClassicBar::DrawAmmo(const BarSurface& surface, const PlayerRecord& player) const {
    const std::optional<AmmoType> ready = ST_ReadyAmmoType(player);
    // A ready weapon without an ammo type passes BlankNumber instead of a count.
    ReadyAmmoField.Draw(surface, ready ? player.ammo[*ready] : BlankNumber, pictures.largeDigits, *pictures.minus);
    for (int type = 0; type < AmmoTypeCount; ++type) {
        const int y = AmmoRows[type];
        BarNumber{AmmoX, y, 3}.Draw(surface, player.ammo[type], pictures.smallDigits, *pictures.minus);
        BarNumber{MaxAmmoX, y, 3}.Draw(surface, player.maxAmmo[type], pictures.smallDigits, *pictures.minus);
    }
}

void ClassicBar::DrawPercent(const BarSurface& surface, const BarNumber& field, int value) const {
    // The sign never changes, so drawing it on a refresh is enough.
    if (surface.refresh) surface.Draw(*pictures.percent, field.x, field.y);
    field.Draw(surface, value, pictures.largeDigits, *pictures.minus);
}

void ClassicBar::DrawArms(const BarSurface& surface, const PlayerRecord& player) {
    // Drawn before the numbers, which lie on top of it. In deathmatch it is told to be off and the
    // numbers are skipped.
    armsPanel.Draw(surface, *pictures.armsPanel, !IsDeathmatch());
    if (IsDeathmatch()) return;
    for (int slot = 0; slot < ArmsCount; ++slot) {
        // Slots follow the weapon numbers from the pistol on, so slot 0 is the pistol and slot 1
        // the weapon after it.
        const bool owned = player.weaponOwned[static_cast<int>(Weapon::Pistol) + slot];
        arms[slot].Draw(surface, owned ? pictures.smallDigits[FirstArmsNumber + slot] : pictures.missingArms[slot]);
    }
}

void ClassicBar::DrawKeys(const BarSurface& surface, const PlayerRecord& player) {
    for (int color = 0; color < KeyColorCount; ++color) {
        // 1 for the card, 2 for the skull key, 3 for both.
        const int held = player.keys[color] + 2 * player.keys[color + KeyColorCount];
        // The pictures come in groups of one per colour: cards, skull keys, then both. With three
        // colours, holding both keys of colour 1 gives (3 - 1) * 3 + 1 = 7.
        keys[color].Draw(surface, held != 0 ? pictures.keys[(held - 1) * KeyColorCount + color] : nullptr);
    }
}

void ClassicBar::Draw(const PlayerRecord& player, int faceIndex, const PixelRect& place, bool refresh) {
    const CanvasLock backLock(BarBackCanvas);
    const CanvasLock barLock(BarCanvas);
    // The width alone decides, as in ST_ScaleChanged, which stretches the bar only if its width
    // changes.
    const bool stretched = place.width != BarWidth;
    const BarSurface surface = stretched ? BarSurface{BarBackCanvas, BarCanvas, 0, 0, refresh}
                                         : BarSurface{BarBackCanvas, *ScreenCanvas, place.x, place.y, refresh};
    if (refresh) {
        // The empty bar must be complete before Erase copies it to the target.
        DrawBackground(player, place);
        surface.Erase(BarBackCanvas.Bounds());
    }
    DrawAmmo(surface, player);
    DrawPercent(surface, HealthField, player.health);
    DrawPercent(surface, ArmorField, player.armorPoints);
    DrawArms(surface, player);
    face.Draw(surface, pictures.faces[faceIndex]);
    DrawKeys(surface, player);
    if (IsDeathmatch()) FragsField.Draw(surface, player.fragCount, pictures.largeDigits, *pictures.minus);
    // Comes last, when all fields are in place, and runs on every frame, refreshed or not.
    if (stretched) BarCanvas.CopyScaledTo(BarCanvas.Bounds(), *ScreenCanvas, place);
}
