/*
 * Draws health and armor at the lower left, ammunition at the lower right, and frags or keys at
 * the upper right, straight onto ScreenCanvas. ST_DrawFullScreenBar measures from the canvas's
 * edges, and the top of the health digits, numberY, is the line on which the ammunition count and
 * the armor row depend. Layout distances are multiplied by UiScaleX or UiScaleY, while glyph
 * widths come from the pictures. Nothing is remembered between calls.
 */
#include "game/ui/status_bar/full_screen_bar.h"

#include <string>

#include "core/wad/wad.h"
#include "game/ui/status_bar/pictures.h"
#include "game/ui/status_bar/ready_ammo.h"
#include "render/canvas/screen.h"
#include "world/settings.h"

namespace {

// Indexed by AmmoType, so the names must keep the order of that enumeration.
constexpr EnumArray<AmmoType, const char*, AmmoTypeCount> AmmoSprites{{"CLIPA0", "SHELA0", "CELLA0", "ROCKA0"}};

// In pixels of the 320 x 200 layout, from the nearer side of the screen.
constexpr int LeftIconX = 20;
constexpr int LeftNumberX = 40;
constexpr int AmmoIconX = 14;
constexpr int AmmoNumberX = 25;
constexpr int KeyX = 10;
constexpr int CardPitch = 8;
constexpr int SkullPitch = 10;

// Null when there is no such sprite: DrawSprite then leaves the icon out, and DrawArmor measures a
// digit instead.
const Picture* FindSprite(const char* name) {
    const int lump = W_FindLumpInNamespace(name, LNS_Sprites);
    return lump != NoLump ? &V_Picture(lump) : nullptr;
}

void DrawSprite(const char* name, int x, int y) {
    if (const Picture* sprite = FindSprite(name)) ScreenCanvas->PutPatchUiAt(*sprite, x, y);
}

// Takes a minus sign or a decimal digit, which is what std::to_string makes of an int; another
// character would index outside the digits.
const Picture& Glyph(const BarPictures& pictures, char character) {
    return character == '-' ? *pictures.minus : *pictures.largeDigits[character - '0'];
}

void DrawNumberFrom(const BarPictures& pictures, int x, int y, int value) {
    for (const char character : std::to_string(value)) {
        const Picture& glyph = Glyph(pictures, character);
        ScreenCanvas->PutPatchUiAt(glyph, x, y);
        x += glyph.width * UiScaleX;
    }
}

// Measures first, then draws rightward from the start it found. With digits 14 wide and a UiScaleX
// of 2, the number 50 starts 56 pixels left of x.
void DrawNumberUpTo(const BarPictures& pictures, int x, int y, int value) {
    for (const char character : std::to_string(value)) x -= Glyph(pictures, character).width * UiScaleX;
    DrawNumberFrom(pictures, x, y, value);
}

void DrawArmor(const PlayerRecord& player, const BarPictures& pictures, int healthY) {
    if (player.armorType == 0 || player.armorPoints == 0) return;
    DrawSprite(player.armorType >= 2 ? "ARM2A0" : "ARM1A0", LeftIconX * UiScaleX, healthY - 4 * UiScaleY);
    const Picture* icon = FindSprite("ARM1A0");
    // The row's height comes from ARM1A0 even when ARM2A0 is drawn, so the number stays put when
    // the kind of armor changes.
    const int rowHeight = (icon != nullptr ? icon : pictures.largeDigits[0])->height + 3;
    DrawNumberFrom(pictures, LeftNumberX * UiScaleX, healthY - rowHeight * UiScaleY, player.armorPoints);
}

void DrawKeys(const PlayerRecord& player, const BarPictures& pictures) {
    int y = UiScaleY;
    for (int key = 0; key < KeyCount; ++key) {
        if (!player.keys[key]) continue;
        ScreenCanvas->PutPatchUiAt(*pictures.keys[key], ScreenCanvas->Width - KeyX * UiScaleX, y);
        // Moves down only after a key that is held, so missing keys leave no gaps. With keys 0 and
        // 4 held, the second lies 8 layout pixels below the first.
        y += (key < KeyColorCount ? CardPitch : SkullPitch) * UiScaleY;
    }
}

}  // namespace

void ST_DrawFullScreenBar(const PlayerRecord& player, const BarPictures& pictures) {
    const int right = ScreenCanvas->Width;
    const int bottom = ScreenCanvas->Height;
    const int numberY = bottom - (pictures.largeDigits[0]->height + 4) * UiScaleY;

    DrawSprite("MEDIA0", LeftIconX * UiScaleX, bottom - 2 * UiScaleY);
    DrawNumberFrom(pictures, LeftNumberX * UiScaleX, numberY, player.health);
    DrawArmor(player, pictures, numberY);
    if (const std::optional<AmmoType> ammo = ST_ReadyAmmoType(player)) {
        DrawSprite(AmmoSprites[*ammo], right - AmmoIconX * UiScaleX, bottom - 4 * UiScaleY);
        DrawNumberUpTo(pictures, right - AmmoNumberX * UiScaleX, numberY, player.ammo[*ammo]);
    }
    if (IsDeathmatch()) {
        DrawNumberUpTo(pictures, right - 2, 1, player.fragCount);
    } else {
        DrawKeys(player, pictures);
    }
}
