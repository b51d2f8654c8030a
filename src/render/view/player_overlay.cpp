/*
 * Draws what lies over the finished scene: the crosshair and the sprites of the weapon in hand.
 * The crosshair is looked up by number and its picture kept until the console variable changes.
 * Weapon sprites take their light from the sector the view stands in, are turned into VisSprite
 * records and go through the same column drawing as sprites in the world, but with clips that hide
 * nothing of the view. Both functions read the view set up for the frame, so ViewActor must be in
 * place before they run.
 */
#include "render/view/player_overlay.h"

#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/text/strings.h"
#include "core/wad/wad.h"
#include "render/canvas/screen.h"
#include "render/palette/palette.h"
#include "render/palette/tinted_colormaps.h"
#include "render/textures/sprites.h"
#include "render/view/height_transfer.h"
#include "render/view/sprite_drawing.h"
#include "render/view/view_window.h"
#include "render/view/viewpoint.h"
#include "render/view/visible_sprites.h"
#include "world/actor.h"
#include "world/player.h"

namespace {

FConsoleVariable crosshair("crosshair", "0", CVF_CONFIG);
FConsoleVariable r_drawplayersprites("r_drawplayersprites", "1");

// The picture for the value that `crosshair` last had; null for none.
int CrosshairNumber = 0;
const Picture* CrosshairPicture = nullptr;

// The sign is dropped for the lookup, so 3 and -3 both find XHAIR3. A number without a lump of its
// own falls back to XHAIR1, and if that is absent too the result is null and nothing is drawn.
const Picture* FindCrosshair(int number) {
    if (number == 0) return nullptr;
    int lump = W_TryNumForName(Format("XHAIR%d", Abs(number)));
    if (lump == NoLump) lump = W_TryNumForName("XHAIR1");
    return lump != NoLump ? &V_Picture(lump) : nullptr;
}

// Invisibility flickers as it runs out.
bool LooksInvisible(const PlayerRecord& player) {
    constexpr int FlickerTics = 128;
    constexpr int FlickerBit = 8;
    const int left = player.powers[Power::Invisibility];
    // Above 128 tics the effect is steady; below that it switches every 8 tics. With 90 left, bit
    // 8 is set and the weapon looks invisible; with 100 left it is clear and the weapon shows
    // normally. At 0 the result is false.
    return left > FlickerTics || (left & FlickerBit) != 0;
}

const SpriteFrameRecord* FrameOf(const ActorState& state) {
    const int sprite = static_cast<int>(state.sprite);
    const int number = state.frame & FrameNumberMask;
    const SpriteFrameRecord* const frame = R_SpriteFrame(sprite, number);
    if (!R_IsSprite(sprite)) {
        C_DevPrint("R_DrawPSprite: invalid sprite number %i\n", sprite);
    } else if (!frame) {
        C_DevPrint("R_DrawPSprite: invalid sprite frame %i : %i\n", sprite, number);
    }
    return frame;
}

// Weapon sprites are placed on a 320 x 200 screen, and do not move with the view's pitch.
void R_DrawPSprite(const WeaponSprite& weapon, const Lighting& lighting, bool shadow) {
    // Half of the virtual height, plus half a unit, so that a weapon's y of 0 measures from the
    // top of the virtual screen.
    constexpr FixedPoint VirtualHorizon = Units(VirtualHeight / 2) + FixedOne / 2;
    const SpriteFrameRecord* const frame = FrameOf(*weapon.state);
    if (!frame) return;
    // A full-bright frame gives up its glow in a foggy sector, where it takes the nearest light of
    // that sector instead.
    const bool glows = (weapon.state->frame & FrameFullBright) != 0 && !lighting.FoggySector;
    VisSprite sprite{.XScale = WeaponSpriteScale,
                     .YScale = WeaponSpriteYScale,
                     .TextureMid = WideFixed{frame->TopOffset[0]} - weapon.y + VirtualHorizon,
                     .Colormap = glows ? lighting.FullBright() : lighting.Nearest(),
                     .shadow = shadow};
    if (R_PlacePicture(sprite, *frame, 0, WideFixed{weapon.x} - Units(VirtualWidth / 2), WeaponSpriteInvScale)) {
        // The horizon is the middle row of the view rather than CenterYFrac, which moves with
        // pitch; this keeps the weapon still when the player looks up or down.
        R_DrawSpriteRange(sprite, Units(ViewRows / 2), FullCeilingClip, FullFloorClip);
    }
}

}  // namespace

void R_PutCrosshair() {
    if (ViewActor->player && ViewActor->player->cheats.Has(Cheat::ChaseCamera)) return;
    // The lump search runs when the number changes, not on each frame. The initial pair, 0 and
    // null, already agrees with the variable's default.
    if (crosshair.Int() != CrosshairNumber) {
        CrosshairNumber = crosshair.Int();
        CrosshairPicture = FindCrosshair(CrosshairNumber);
    }
    if (!CrosshairPicture) return;
    // A negative number selects the translucent drawing mode for the same picture.
    ScreenCanvas->DrawWrapper(CrosshairNumber < 0 ? PDM_Translucent : PDM_Copy, *CrosshairPicture,
                              ViewOriginX + ViewScreenWidth / 2, ViewOriginY + ViewScreenHeight / 2);
}

void R_DrawWeaponSprites() {
    const PlayerRecord* const player = R_EyesOfView();
    if (!player || !r_drawplayersprites.IsOn()) return;
    Sector scratch;
    const SectorView view = R_HeightTransferView(ViewActor->CurrentSector(), scratch);
    const TintedColormapSet& colormaps = *view.sector->floorColormaps;
    const bool foggy = LevelFadeColor != RgbBlack || colormaps.Fade != RgbBlack;
    const Lighting lighting(colormaps.Maps, (view.floorLight + view.ceilingLight) / 2, foggy);
    for (const WeaponSprite& weapon : player->weaponSprites) {
        if (weapon.state) R_DrawPSprite(weapon, lighting, LooksInvisible(*player));
    }
}
