#include "render/view/visible_sprites.h"

#include <cstdlib>
#include <optional>

#include "core/console/print.h"
#include "render/canvas/picture.h"
#include "render/palette/tinted_colormaps.h"
#include "render/palette/translations.h"
#include "render/textures/sprites.h"
#include "render/view/view_window.h"
#include "render/view/viewpoint.h"
#include "world/actor.h"
#include "world/geometry.h"
#include "world/particles.h"

std::vector<VisSprite> VisSprites;

namespace {

constexpr std::size_t FirstVisSprites = 128;
constexpr FixedPoint NearestDepth = Units(4);

// A point of the map in the view's own frame.
struct ViewOffset {
    FixedPoint depth;
    WideFixed right;
};

// Nothing for a point that is too near, behind the eye, or far to the side.
std::optional<ViewOffset> OffsetFromView(FixedPoint x, FixedPoint y) {
    const WideFixed dx = WideFixed{x} - ViewX;
    const WideFixed dy = WideFixed{y} - ViewY;
    const WideFixed depth = WideProduct(dx, ViewCosine) + WideProduct(dy, ViewSine);
    const WideFixed right = WideProduct(dx, ViewSine) - WideProduct(dy, ViewCosine);
    if (depth < NearestDepth || depth > FixedMax || std::abs(right) > 4 * depth) return std::nullopt;
    return ViewOffset{static_cast<FixedPoint>(depth), right};
}

std::int64_t ColumnAt(WideFixed right, FixedPoint scale) {
    return (CenterXFrac + WideProduct(right, scale)) >> FractionBits;
}

bool FitColumns(VisSprite& sprite, std::int64_t x1, std::int64_t x2) {
    if (x1 >= ViewColumns || x2 < 0 || x1 > x2) return false;
    sprite.X1 = static_cast<int>(std::max<std::int64_t>(x1, 0));
    sprite.X2 = static_cast<int>(std::min<std::int64_t>(x2, ViewColumns - 1));
    return true;
}

// Whether the whole sprite lies beyond a plane of its control sector, as seen from the eye.
bool IsBeyondControlPlanes(const VisSprite& sprite) {
    const Sector* const control = sprite.HeightSector;
    if (!control) return false;
    const Sector* const around = ViewControlSector;
    const bool underwater = around && ViewZ < around->floorHeight;
    if (underwater ? sprite.GZ >= control->floorHeight : sprite.GZT < control->floorHeight) return true;
    const bool overhead = around && ViewZ > around->ceilingHeight;
    return overhead ? sprite.GZT < control->ceilingHeight && ViewZ >= control->ceilingHeight
                    : sprite.GZ >= control->ceilingHeight;
}

void R_TakeVisSprite(const VisSprite& sprite) {
    if (VisSprites.size() == VisSprites.capacity()) {
        VisSprites.reserve(VisSprites.size() * 2);
        C_DevPrint("MaxVisSprites increased to %d\n", static_cast<int>(VisSprites.capacity()));
    }
    VisSprites.push_back(sprite);
}

const SpriteFrameRecord* FrameOf(const AActor& actor) {
    const int sprite = static_cast<int>(actor.sprite);
    const int number = actor.frame & FrameNumberMask;
    const SpriteFrameRecord* const frame = R_SpriteFrame(sprite, number);
    if (!R_IsSprite(sprite)) {
        C_DevPrint("R_ProjectSprite: invalid sprite number %i\n", sprite);
    } else if (!frame) {
        C_DevPrint("R_ProjectSprite: invalid sprite frame %i : %i\n ", sprite, number);
    }
    return frame;
}

// Picture 0 shows the actor's front; each covers an eighth of a turn.
int RotationOf(const AActor& actor) {
    return static_cast<int>((R_ViewAngleToPoint(actor.x, actor.y) - actor.angle + Angle180 + Angle45 / 2) / Angle45);
}

const std::uint8_t* TranslationOf(const AActor& actor) {
    if (actor.translation >= 0 && actor.translation < TranslationCount) {
        return ColorTranslations[actor.translation].data();
    }
    const int remap = (actor.Has(ActorFlag::TRANSLATION1) ? 1 : 0) + (actor.Has(ActorFlag::TRANSLATION2) ? 2 : 0);
    return remap != 0 ? ColorTranslations[FirstFixedRemap + remap - 1].data() : nullptr;
}

void R_ProjectSprite(const AActor& actor, const Lighting& lighting) {
    if (actor.Has(ActorFlag2::DONTDRAW) || actor.alpha <= 0) return;
    const std::optional<ViewOffset> offset = OffsetFromView(actor.x, actor.y);
    if (!offset) return;
    const SpriteFrameRecord* const frame = FrameOf(actor);
    if (!frame) return;
    const int rotation = frame->Rotate == 0 ? 0 : RotationOf(actor);

    VisSprite sprite{.GX = actor.x,
                     .GY = actor.y,
                     .GZ = actor.z,
                     .GZT = WideFixed{actor.z} + frame->TopOffset[rotation],
                     .Depth = offset->depth,
                     .XScale = WideQuotient(FocalLengthX, offset->depth),
                     .YScale = WideQuotient(FocalLengthY, offset->depth),
                     .Translation = TranslationOf(actor),
                     .HeightSector = actor.CurrentSector().heightSource,
                     .Alpha = actor.alpha,
                     .shadow = actor.Has(ActorFlag::SHADOW)};
    const FixedPoint step = WideQuotient(offset->depth, FocalLengthX);
    if (!R_PlacePicture(sprite, *frame, rotation, offset->right, step) || IsBeyondControlPlanes(sprite)) return;
    sprite.TextureMid = sprite.GZT - ViewZ;
    const bool glows = (actor.frame & FrameFullBright) != 0 && !lighting.FoggySector;
    sprite.Colormap = glows ? lighting.FullBright() : lighting.AtScale(sprite.YScale);
    R_TakeVisSprite(sprite);
}

// Particles brighten with nearness twice as fast as sprites.
const std::uint8_t* ParticleColormap(const VisSprite& sprite, const Sector& sector) {
    if (FixedColormap) return FixedColormap;
    const Sector* const control = sector.heightSource;
    const bool beyond = control && (sprite.GZ < control->floorHeight || sprite.GZ > control->ceilingHeight);
    const Lighting lighting((beyond ? *control : sector).floorColormaps->Maps, sector.lightLevel, R_IsFoggy(sector));
    return lighting.AtScale(2 * WideFixed{sprite.YScale});
}

void R_ParticleToVisSprite(const Particle& particle) {
    const std::optional<ViewOffset> offset = OffsetFromView(particle.x, particle.y);
    if (!offset) return;
    VisSprite sprite{.GX = particle.x,
                     .GY = particle.y,
                     .GZ = particle.z,
                     .GZT = WideFixed{particle.z} + 1,
                     .Depth = offset->depth,
                     .XScale = WideQuotient(FocalLengthX, offset->depth),
                     .particleColor = static_cast<std::uint8_t>(particle.color),
                     .Alpha = (particle.trans + 1) * (FixedOne / 256)};
    const FixedPoint width = particle.size * (FixedOne / 4);
    if (!FitColumns(sprite, ColumnAt(offset->right, sprite.XScale), ColumnAt(offset->right + width, sprite.XScale))) {
        return;
    }
    const Sector& sector = SectorAtPoint(particle.x, particle.y);
    sprite.HeightSector = sector.heightSource;
    if (particle.z < sector.floorHeight || particle.z > sector.ceilingHeight || IsBeyondControlPlanes(sprite)) return;
    sprite.YScale = SaturateToInt(WideProduct(sprite.XScale, YAspect));
    sprite.TextureMid = WideProduct(YAspect, sprite.GZT - ViewZ);
    sprite.Colormap = ParticleColormap(sprite, sector);
    R_TakeVisSprite(sprite);
}

}  // namespace

void R_RewindVisSprites() {
    VisSprites.clear();
    VisSprites.reserve(FirstVisSprites);
}

void R_ProjectSectorThings(Sector& sector, const Lighting& lighting) {
    if (sector.validCount == ValidCount) return;
    sector.validCount = ValidCount;
    const AActor* const ownBody = R_EyesOfView() ? ViewActor : nullptr;
    for (const AActor* actor = sector.thingList; actor; actor = actor->sectorNext) {
        if (actor != ownBody) R_ProjectSprite(*actor, lighting);
    }
}

void R_ProjectParticles() {
    for (int i = ActiveParticles; i != NoParticle; i = Particles[i].next) R_ParticleToVisSprite(Particles[i]);
}

bool R_PlacePicture(VisSprite& sprite, const SpriteFrameRecord& frame, int rotation, WideFixed offset,
                    FixedPoint step) {
    const FixedPoint width = frame.Width[rotation];
    const WideFixed left = offset - frame.LeftOffset[rotation];
    const std::int64_t x1 = ColumnAt(left, sprite.XScale);
    if (!FitColumns(sprite, x1, ColumnAt(left + width, sprite.XScale) - 1)) return false;
    const bool mirrored = frame.Flip[rotation];
    sprite.XIScale = mirrored ? -step : step;
    sprite.StartFrac = static_cast<FixedPoint>((mirrored ? width - 1 : 0) + sprite.XIScale * (sprite.X1 - x1));
    sprite.Patch = &V_Picture(frame.Lumps[rotation]);
    return true;
}
