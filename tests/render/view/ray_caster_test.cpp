// Holds the renderer against a ray caster that shares nothing with it: floating point, no BSP tree, no tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "core/console/command.h"
#include "core/math/trig.h"
#include "core/text/strings.h"
#include "render/textures/flats.h"
#include "render/textures/textures.h"
#include "render/view/sky.h"
#include "render/view/view_window.h"
#include "support/view_stage.h"
#include "world/geometry.h"
#include "world/player.h"

namespace {

constexpr double Turn = 2 * std::numbers::pi;
// Doubles as the answer for a texel outside a bounded picture, so that one comparison in Trace
// lets a ray pass through both.
constexpr int Hole = content::Picture::Hole;

// Fixed-point values carry 16 fraction bits: 65536 is 1.0 and 98304 is 1.5.
double Real(FixedPoint value) { return value / 65536.0; }
// A full turn is 2^32 steps, so 0x40000000 gives pi / 2. The 64-bit parameter takes a 32-bit
// angle, signed or unsigned, without changing its value.
double Radians(std::int64_t angle) { return static_cast<double>(angle) / 4294967296.0 * Turn; }

int Wrapped(const content::Picture& picture, double u, double v) {
    // The mask wraps correctly only for sizes that are powers of two: with 64 columns, u = 70
    // gives 6 and u = -1 gives 63. Floor is needed before it, because a plain cast would turn -0.5
    // into 0 and show texel 0 on both sides of the origin.
    return picture.At(static_cast<int>(std::floor(u)) & (picture.width - 1),
                      static_cast<int>(std::floor(v)) & (picture.height - 1));
}

int Bounded(const content::Picture& picture, double u, double v) {
    // Negative values are gone after this test, so the casts below round down as floor would.
    if (u < 0 || v < 0 || u >= picture.width || v >= picture.height) return Hole;
    return picture.At(static_cast<int>(u), static_cast<int>(v));
}

// Cast takes the eye from the local player, Aim gathers what one column's rays pass, and Trace
// follows a single pixel's ray through that list. Each step leaves its results in members that the
// next one reads, so they must run in this order. The lines, sectors and actors are read live, so
// a cast shows the world as it stands at the call.
class RayCaster {
public:
    // Numbers come from the renderer's name lookups, so a stage must exist before a caster is
    // made. A texture or flat that a map uses but these lists lack makes at() throw during a cast.
    RayCaster() {
        for (const char* name : {"WALL", "WALL2", "DOOR", "GRATE", "STEP", "SKY1"}) {
            textures[R_TextureIndexForName(name)] = StagePicture(name);
        }
        for (const char* name : {"FLOOR", "FLOOR2", "CEILING", "POND"})
            flats[R_FlatNumForName(name)] = StagePicture(name);
        for (int rotation = 0; rotation < 8; ++rotation) figures.push_back(FigurePicture(rotation));
    }

    // The view window's pixels on a screen of that size.
    Snapshot Cast(int screenWidth, int screenHeight, double fieldOfView) {
        const AActor& body = *LocalPlayer().body;
        eyeX = Real(body.x);
        eyeY = Real(body.y);
        eyeZ = Real(LocalPlayer().viewZ);
        facing = Radians(body.angle);
        // Dividing degrees by 720 and multiplying by a full turn gives half the field of view in
        // radians. For 90 that is pi / 4 with a tangent of 1, so a window 320 pixels wide has a
        // focal length of 160.
        const double focalX = ViewScreenWidth / 2.0 / std::tan(fieldOfView / 720 * Turn);
        // Corrects for pixels that are not square: at 320 by 200 both focal lengths are equal, at
        // 640 by 480 this one is 1.2 times the other.
        const double focalY = focalX * screenHeight / 200 * 320 / screenWidth;
        // Pitch slides the horizon up or down instead of tilting the rays. Walls therefore stay
        // upright, and one list of crossings serves all rows of a column.
        const double horizon = ViewScreenHeight / 2.0 - focalY * std::tan(Radians(body.pitch));
        const double skyRowsPerPixel = 100.0 / (SkyReferenceRows << DetailShiftY) * fieldOfView / 90;

        Snapshot view{ViewScreenWidth, ViewScreenHeight};
        view.pixels.resize(view.width * view.height);
        for (int x = 0; x < view.width; ++x) {
            // Positive is to the left. With 320 columns at 90 degrees, column 0 gets 1, which is
            // 45 degrees to the left, and column 160 gets 0, straight ahead.
            Aim((view.width / 2.0 - x) / focalX);
            for (int y = 0; y < view.height; ++y) {
                // Sky row 100 stays on the horizon, whatever the pitch.
                skyRow = 100 + (y - horizon) * skyRowsPerPixel;
                planeRise = (horizon - y - 0.5) / focalY;
                // The argument is the height gained per unit of depth: with a focal length of 160,
                // a row 80 above the horizon rises half a unit for each unit forward.
                view.pixels[y * view.width + x] = Trace((horizon - y) / focalY);
            }
        }
        return view;
    }

private:
    // Something that the column's rays pass: a side of a line, or an actor's picture. Depth is along the view.
    struct Crossing {
        double depth;
        // For a line, the distance from v1 when its front is seen and from v2 when its back is, so
        // that textures run left to right on both. For an actor, the column of its picture.
        double u;
        // Null for an actor's picture, which is how Trace tells the two kinds apart.
        const Line* line = nullptr;
        int side = 0;
        const content::Picture* figure = nullptr;
        // World height of the picture's top edge; subtracting the ray's height from it gives the
        // row.
        double figureTop = 0;
    };

    void Aim(double leftward) {
        // The ray's share along the view direction is exactly 1, so the multiple of it that
        // reaches a line is already the depth along the view and needs no further correction.
        rayX = std::cos(facing) - leftward * std::sin(facing);
        rayY = std::sin(facing) + leftward * std::cos(facing);
        crossings.clear();
        for (const Line& line : Lines) {
            const double dx = Real(line.dx), dy = Real(line.dy);
            const double toX = Real(line.v1->x) - eyeX, toY = Real(line.v1->y) - eyeY;
            // The next lines solve eye + depth * ray = v1 + along * (dx, dy). A cross product with
            // one direction removes that unknown and leaves the other.
            const double cross = rayX * dy - rayY * dx;
            // A ray parallel to the line has no single meeting point, and would divide by zero
            // below.
            if (cross == 0) continue;
            const double depth = (toX * dy - toY * dx) / cross;
            const double along = (toX * rayY - toY * rayX) / cross;
            if (depth <= 0 || along < 0 || along > 1) continue;
            // A ray going east into a line that runs north has a positive product and meets the
            // back, since a line's front is on its right.
            const int side = cross < 0 ? FrontSide : BackSide;
            // A one-sided line seen from behind has no side here and is not recorded.
            if (line.SideOn(side))
                crossings.push_back({depth, (side == FrontSide ? along : 1 - along) * std::hypot(dx, dy), &line, side});
        }
        for (const AActor& actor : FActorScan()) {
            const double toX = Real(actor.x) - eyeX, toY = Real(actor.y) - eyeY;
            const double depth = toX * std::cos(facing) + toY * std::sin(facing);
            // Also drops actors behind the eye, whose depth is negative.
            if (actor.sprite != FigureSprite || depth < 4) continue;
            const double left = toY * std::cos(facing) - toX * std::sin(facing);
            // The direction from the actor to the eye, relative to where the actor faces: 0 when
            // it looks straight at the eye.
            const double seenFrom = std::atan2(-toY, -toX) - Radians(actor.angle);
            // Rounds to the nearest eighth of a turn, and the mask wraps negative results: -90
            // degrees gives -2, which becomes rotation 6.
            const content::Picture& figure = figures[std::lround(seenFrom / Turn * 8) & 7];
            // The picture stands square to the view, so a subtraction finds the column. At depth
            // 80 a ray with leftward 0.1 is 8 units left, and meets an actor straight ahead at
            // column leftOffset - 8.
            const double u = left - leftward * depth + figure.leftOffset;
            if (u >= 0 && u < figure.width)
                crossings.push_back({depth, u, nullptr, 0, &figure, Real(actor.z) + figure.topOffset});
        }
        // Trace needs the nearest first, both for what hides what and for knowing which sector the
        // ray is in.
        std::sort(crossings.begin(), crossings.end(), [](auto& a, auto& b) { return a.depth < b.depth; });
    }

    int Trace(double rise) const {
        // Starts in the sector of the player's body and follows the ray from sector to sector.
        const Sector* sector = &LocalPlayer().body->CurrentSector();
        for (const Crossing& crossing : crossings) {
            const double z = eyeZ + rise * crossing.depth;
            // Being under the floor by the next crossing means that the ray met the floor on the
            // way. With the eye 41 above it and a rise of -0.5, the ray is 9 units below the floor
            // at depth 100.
            if (z < Real(sector->floorHeight))
                return OnPlane(sector->floorHeight, sector->floorFlat, sector->floorPlacement);
            if (z > Real(sector->ceilingHeight))
                return OnPlane(sector->ceilingHeight, sector->ceilingFlat, sector->ceilingPlacement);
            const int index =
                crossing.line ? OnLine(crossing, z) : Bounded(*crossing.figure, crossing.u, crossing.figureTop - z);
            if (index != Hole) return index;
            // Only a line leads into another sector, and the next crossing is then tested against
            // that sector's heights.
            if (crossing.line) sector = crossing.line->SectorOn(1 - crossing.side);
        }
        return MarkerColor;
    }

    int OnPlane(FixedPoint height, int flat, const FlatPlacement& place) const {
        // The sky depends on direction alone: a full turn spans 512 columns, so 45 degrees is 64
        // of them.
        if (flat == SkyFlat)
            return Wrapped(textures.at(PrimarySkyTexture), std::atan2(rayY, rayX) / Turn * 512, skyRow);
        // A floor 41 units below the eye, seen at a slope of -0.5, is met at depth 82.
        const double depth = (Real(height) - eyeZ) / planeRise;
        const double x = eyeX + rayX * depth, y = eyeY + rayY * depth, turn = Radians(place.angle);
        // Offsets are added before scaling, so they are scaled too. Without turn, offset or
        // scaling, u is x and v is -y, because rows run south.
        return Wrapped(flats.at(flat),
                       Real(place.xScale) * (Real(place.xOffset) + x * std::cos(turn) - y * std::sin(turn)),
                       Real(place.yScale) * (Real(place.yOffset) - x * std::sin(turn) - y * std::cos(turn)));
    }

    int OnLine(const Crossing& crossing, double z) const {
        const Line& line = *crossing.line;
        const Side& side = *line.SideOn(crossing.side);
        const Sector* const beyond = line.SectorOn(1 - crossing.side);
        const double floor = Real(side.sector->floorHeight), ceiling = Real(side.sector->ceilingHeight);
        const bool lowerUnpegged = line.flags.Has(LineFlag::LowerUnpegged);
        // Adding the height where row 0 hangs to `down` gives the row: under a ceiling at 128 with
        // no row offset, z = 100 shows row 28.
        const double u = crossing.u + Real(side.xOffset), down = Real(side.rowOffset) - z;
        // A tiling texture that ends at some height might as well begin there.
        const auto tiled = [&](int texture, double edge) { return Wrapped(textures.at(texture), u, edge + down); };
        if (!beyond) return tiled(side.middleTexture, lowerUnpegged ? floor : ceiling);

        // Trace has already placed z between this side's floor and ceiling, so above the lintel
        // can only be the upper texture and below the sill only the lower.
        const double sill = Real(beyond->floorHeight), lintel = Real(beyond->ceilingHeight);
        if (z > lintel) return tiled(side.upperTexture, line.flags.Has(LineFlag::UpperUnpegged) ? ceiling : lintel);
        if (z < sill) return tiled(side.lowerTexture, lowerUnpegged ? ceiling : sill);
        if (side.middleTexture == 0) return Hole;
        const content::Picture& grate = textures.at(side.middleTexture);
        // Unpegged, the grate stands on the higher of the two floors: with floors at 0 and 16, a
        // picture 64 high has its top at 80. Otherwise it hangs from the lower ceiling.
        const double top = lowerUnpegged ? std::max(floor, sill) + grate.height : std::min(ceiling, lintel);
        // Repeats across the line, for negative u and any width, but not upwards: rows beyond the
        // picture are holes.
        return Bounded(grate, u - std::floor(u / grate.width) * grate.width, top + down);
    }

    std::map<int, content::Picture> textures;
    std::map<int, content::Picture> flats;
    std::vector<content::Picture> figures;
    // The eye and facing hold for a whole cast, the ray for one column and the sky row for one
    // pixel.
    double eyeX = 0, eyeY = 0, eyeZ = 0, facing = 0, rayX = 0, rayY = 0, skyRow = 0;
    double planeRise = 0;  // planes are sampled half a row lower than walls
    std::vector<Crossing> crossings;
};

// Which bits of a palette index must agree: those of its ramp, which names the surface, or all.
constexpr int SameSurface = 0xF0;
constexpr int SameTexel = 0xFF;

// The share of the view's pixels that the ray caster has nowhere within `slack` pixels.
double ShareOfStrays(const Snapshot& screen, const Snapshot& expected, int slack, int bits) {
    const auto occursNear = [&](int index, int x, int y) {
        if (expected.At(x, y) == index) return true;
        for (int row = y - slack; row <= y + slack; ++row) {
            for (int column = x - slack; column <= x + slack; ++column) {
                // The exclusive or leaves the bits that differ: 0x53 and 0x5C agree under 0xF0 but
                // not under 0xFF.
                if (((expected.At(column, row) ^ index) & bits) == 0) return true;
            }
        }
        return false;
    };
    int strays = 0;
    // Leaving out a border of `slack` pixels keeps the search inside the expected picture.
    for (int y = slack; y < expected.height - slack; ++y) {
        for (int x = slack; x < expected.width - slack; ++x) {
            // The screen is the whole frame, while the expected picture is only the view window,
            // hence the origin.
            strays += !occursNear(screen.At(ViewOriginX + x, ViewOriginY + y), x, y);
        }
    }
    return static_cast<double>(strays) / static_cast<double>(expected.pixels.size());
}

class AgainstRayCaster : public testing::Test {
protected:
    AgainstRayCaster() {
        // Sets each of the placement values that OnPlane reads, with unequal scales, so that a
        // swapped axis would show.
        Sectors[1].floorPlacement = {Units(7), Units(-20), FixedOne / 2, FixedOne * 3 / 4, Degrees(30)};
        Sectors[0].ceilingPlacement = {.xOffset = Units(24), .yOffset = Units(8)};
        int degrees = 0;
        // Each figure is turned 50 degrees further than the last, from 50 to 350, to bring
        // different rotations into view.
        for (const content::Point at :
             {content::Point{300, 250}, {130, 260}, {640, 400}, {660, 430}, {250, 770}, {770, 50}, {980, 520}}) {
            stage.Put(at, degrees += 50);
        }
    }

    void ExpectAgreement(content::Point from, double degrees, double pitch, int slack = 1, float fieldOfView = 90) {
        R_RequestFieldOfView(fieldOfView);
        stage.Look(from, degrees, pitch);
        const Snapshot screen = stage.Draw();
        // Comes after the frame, so that both use the same window, field of view and eye.
        const Snapshot expected = caster.Cast(screen.width, screen.height, fieldOfView);
        SCOPED_TRACE(Format("from %d, %d towards %g, pitch %g", from.x, from.y, degrees, pitch));
        EXPECT_LT(ShareOfStrays(screen, expected, slack, SameSurface), 0.002);
        // On distant planes a pixel covers several cells, and fixed-point steps drift across them.
        EXPECT_LT(ShareOfStrays(screen, expected, slack, SameTexel), 0.01);
    }

    // Members are built in the order of declaration, and the caster looks up textures that the
    // stage provides.
    ViewStage stage{CourtyardMap()};
    RayCaster caster;
};

TEST_F(AgainstRayCaster, FromManyPlaces) {
    const content::Point places[] = {{100, 500}, {350, 200}, {560, 520}, {880, 500},
                                     {260, 750}, {760, 190}, {1200, 700}};
    double degrees = 0;
    for (const content::Point from : places) {
        // 73 shares no factor with 360, so the 35 views all face different ways.
        for (const double pitch : {0.0, 20.0, 0.0, -25.0, 0.0}) ExpectAgreement(from, degrees += 73, pitch);
    }
}

TEST_F(AgainstRayCaster, InOtherModesSizesAndFieldsOfView) {
    ExpectAgreement({100, 500}, 5, 0, 2, 60);
    ExpectAgreement({350, 200}, 150, 0, 1, 120);
    // The mode, and the console settings below, stay in force for the cases after them, while the
    // field of view returns to 90 with each call that names none.
    stage.SetMode(640, 480);
    ExpectAgreement({560, 520}, 350, -10, 2);
    C_ExecuteText("screenblocks 6");
    ExpectAgreement({100, 500}, 320, 10, 2);
    C_ExecuteText("r_columnmethod 0; r_detail 3");
    ExpectAgreement({100, 500}, 20, 0, 3);
}

// Walls whose first vertex lies 16384 units or more from the eye: 29000 along a long room, and 40000 along the
// diagonal of a vast triangle. Measured from so far a vertex, the distance to the wall has only the precision of the
// fine angles, which leaves the wall's edges a row or two off here and there.
TEST(VastMaps, FarEndsOfNearWallsAgreeWithTheRayCaster) {
    struct Case {
        content::Outline room;
        content::Point from;
        double degrees;
    };
    // Both long walls, and the diagonal, are seen from near each end, so whichever way a line
    // runs, its first vertex is the far one in one of the cases.
    const Case cases[] = {
        {content::Box(0, 0, 30000, 512), {29000, 256}, 90},
        {content::Box(0, 0, 30000, 512), {29000, 256}, 270},
        {content::Box(0, 0, 30000, 512), {1000, 256}, 90},
        {content::Box(0, 0, 30000, 512), {1000, 256}, 270},
        {{{-15000, -15000}, {15000, -15000}, {-15000, 15000}}, {14000, -14500}, 45},
        {{{-15000, -15000}, {15000, -15000}, {-15000, 15000}}, {-14500, 14000}, 45},
    };
    for (const auto& [room, from, degrees] : cases) {
        content::MapBuilder map;
        map.Room(room);
        map.PlayerStart(1, from);
        ViewStage stage(map);
        RayCaster caster;
        stage.Look(from, degrees);
        const Snapshot screen = stage.Draw();
        const Snapshot expected = caster.Cast(screen.width, screen.height, 90);
        SCOPED_TRACE(Format("from %d, %d towards %g", from.x, from.y, degrees));
        EXPECT_LT(ShareOfStrays(screen, expected, 1, SameSurface), 0.01);
    }
}

// On a turned flat, the eye's place may lie further than 32767 units from the flat's origin. A step of one unit
// across that distance moves a floor scaled to a third by a third of a texel there too, as it does elsewhere.
TEST(VastMaps, AStepMovesATurnedScaledFloorAsLittleAsAnywhere) {
    content::MapBuilder map;
    map.Room(content::Box(2000, 2000, 32767, 32767));
    map.PlayerStart(1, {16000, 32000});
    ViewStage stage(map);
    const FlatPlacement turned{.xScale = FixedOne / 3, .yScale = FixedOne / 3, .angle = Degrees(-45)};
    Sectors[0].floorPlacement = turned;
    // The first x from which the eye's place across the flat lies past 32767 units.
    const auto across = [&](int x) {
        // Widened before the subtraction, because the result is meant to pass the 32-bit range. At
        // -45 degrees it is about 0.7071 * (x + 32000) units, which does so near x = 14341.
        return std::int64_t{FixedProduct(Units(x), Cosine(turned.angle))} -
               FixedProduct(Units(32000), Sine(turned.angle));
    };
    int far = 2000;
    while (across(far) <= FixedMax) ++far;
    // Looks down at the floor from two places one unit apart and counts the pixels that change.
    const auto stepAt = [&](int x) {
        stage.Look({x - 1, 32000}, 250, 30);
        const Snapshot before = stage.Draw();
        stage.Look({x, 32000}, 250, 30);
        return stage.Draw().DifferencesFrom(before);
    };
    // A step 100 units short of the limit is the yardstick. It must change something, or the
    // comparison below would prove nothing.
    const int near = stepAt(far - 100);
    EXPECT_GT(near, 0);
    EXPECT_LT(stepAt(far), 2 * near) << "stepping onto x = " << far;
}

}  // namespace
