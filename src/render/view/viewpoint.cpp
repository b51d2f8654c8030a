/*
 * Sets up the viewpoint for a frame: the eye's position and angle, the colormap or tint of the
 * space it is in, its extra light and the horizon. R_PrepareViewFrame takes all this from the
 * player's camera, which need not be the player's own body, and leaves it in globals that the rest
 * of the renderer reads. The remaining functions answer questions about that viewpoint, so they
 * need a prepared frame.
 */
#include "render/view/viewpoint.h"

#include <algorithm>
#include <optional>

#include "core/math/random.h"
#include "core/math/trig.h"
#include "render/canvas/screen.h"
#include "render/palette/palette.h"
#include "render/palette/tinted_colormaps.h"
#include "render/textures/colormaps.h"
#include "render/upcalls.h"
#include "render/view/lighting.h"
#include "world/actor.h"
#include "world/geometry.h"
#include "world/player.h"

const AActor* ViewActor = nullptr;
const Sector* ViewControlSector = nullptr;
FixedPoint ViewX = 0;
FixedPoint ViewY = 0;
FixedPoint ViewZ = 0;
BinaryAngle ViewAngle = 0;
FixedPoint ViewSine = 0;
FixedPoint ViewCosine = 0;

namespace {

constexpr int StrongestQuake = 9;

// Empty until a frame has applied a colormap, and again after R_ForgetViewColormap; an empty value
// matches nothing, so the tint is then set afresh.
std::optional<std::uint32_t> LastViewColormap;

void PlaceEye(const PlayerRecord& player, const AActor& camera) {
    // A camera that is a player looks from viewZ; any other actor looks from its own z.
    CameraPosition eye{camera.x, camera.y, camera.player ? camera.player->viewZ : camera.z};
    if (player.cheats.Has(Cheat::ChaseCamera)) eye = P_PlaceChaseCamera(camera);
    ViewX = eye.x;
    ViewY = eye.y;
    ViewZ = eye.z;
    ViewAngle = camera.angle;
    ViewSine = Sine(ViewAngle);
    ViewCosine = Cosine(ViewAngle);
}

// Moves the eye sideways but not in height, and leaves it still while the game is paused. An
// intensity of 3 takes a draw of 0 to 11 less 6, so each coordinate shifts by -6 to 5 units.
void ShakeEye(const AActor& camera) {
    const int intensity = camera.player ? std::min(camera.player->quakeIntensity, StrongestQuake) : 0;
    if (intensity <= 0 || Paused) return;
    for (FixedPoint* coordinate : {&ViewX, &ViewY}) {
        *coordinate += Units(M_PresentationRandom() % (4 * intensity) - 2 * intensity);
    }
}

// A colormap block's number, or a blend colour.
std::uint32_t ViewColormap() {
    const Sector* const control = ViewControlSector;
    if (!control) return 0;
    std::uint32_t value = control->middleColormap;
    // The control sector's floor and ceiling divide the space in three. An eye exactly on either
    // plane counts as being in the middle part.
    if (ViewZ < control->floorHeight) {
        value = control->lowerColormap;
    } else if (ViewZ > control->ceilingHeight) {
        value = control->upperColormap;
    }
    if (!ScreenCanvas->IsIndexed) return R_ColormapToBlend(value);
    // A block number beyond the loaded colormaps becomes 0, so that R_ColormapBlock is not asked
    // for a block that does not exist. Larger values are blend colours and pass through.
    return value <= LastColormapNumber && static_cast<int>(value) >= ColormapCount ? 0 : value;
}

void ApplyViewColormap() {
    const std::uint32_t value = ViewColormap();
    const bool isBlend = value > LastColormapNumber;
    const int block = isBlend ? 0 : static_cast<int>(value);
    // A level's fog is in the palette's own maps, which then stand for block 0.
    const bool usePalette = block == 0 && (LevelFadeColor != RgbBlack || !ScreenCanvas->IsIndexed);
    DefaultColormapSet.Maps = usePalette ? GamePalette.Colormaps : R_ColormapBlock(block);
    // Left alone while nothing changes, so that a tint set from the console lasts.
    if (LastViewColormap == value) return;
    LastViewColormap = value;
    // The top byte of a blend is its strength: 128 gives about 0.5. A plain block number clears
    // the tint.
    SceneTint = isBlend ? ScreenTint{value & RgbWhite, static_cast<float>(value >> 24) / 255} : ScreenTint{};
}

}  // namespace

void R_PrepareViewFrame(const PlayerRecord& player) {
    const AActor& camera = *player.Camera();
    ViewActor = &camera;
    ViewControlSector = camera.CurrentSector().heightSource;
    // The eye is placed before the colormap is chosen, since ViewColormap compares ViewZ with the
    // control sector's planes.
    PlaceEye(player, camera);
    ShakeEye(camera);
    ApplyViewColormap();
    // Extra light and fixed colormaps belong to the player's own eyes; a view through another
    // camera gets neither.
    const bool ownEyes = &camera == player.body.Get();
    ExtraLight = ownEyes ? player.extraLight : 0;
    R_SetFixedColormap(ownEyes ? player.fixedColormap : FC_None);
    R_PlaceHorizon(camera.pitch);
}

void R_ForgetViewColormap() { LastViewColormap.reset(); }

const PlayerRecord* R_EyesOfView() {
    // This is the player being looked through, which may differ from the one the frame was
    // prepared for. The result is null for a camera that is no player and for a chase camera.
    const PlayerRecord* const player = ViewActor->player;
    return player && !player->cheats.Has(Cheat::ChaseCamera) ? player : nullptr;
}

BinaryAngle R_ViewAngleToPoint(FixedPoint x, FixedPoint y) { return R_AngleBetweenPoints(ViewX, ViewY, x, y); }

WideFixed R_DistanceFromView(FixedPoint x, FixedPoint y) {
    return x == ViewX && y == ViewY ? 0 : R_LongVectorLength(x - ViewX, y - ViewY);
}
