/*
 * Draws one frame of the map into the screen canvas. AM_DrawLevel picks the area, clears it when
 * the view is hidden, and builds a MapPainter that lives for that frame. The painter chooses a pen
 * per line, turns points about the camera when am_rotate is on, and leaves scaling and clipping to
 * MapFrame. Later steps paint over earlier ones, so the grid ends up at the bottom and the marks
 * on top.
 */
#include "game/ui/automap/map_drawing.h"

#include <span>

#include "core/text/strings.h"
#include "game/ui/automap/map_frame.h"
#include "game/ui/viewed_player.h"
#include "render/canvas/screen.h"
#include "render/palette/palette.h"
#include "render/view/status_bar_area.h"
#include "render/view/view_window.h"
#include "world/blockmap.h"
#include "world/settings.h"

namespace {

FConsoleVariable am_rotate("am_rotate", "0", CVF_CONFIG);

// A mark's number, in pixels of the 320 x 200 layout.
constexpr int MarkWidth = 5;
constexpr int MarkHeight = 6;
constexpr int MarkRise = 3;

// Figures are drawn around the origin, facing east.
struct FigureLine {
    // In 16.16 map units, so figures grow and shrink with the zoom; 0x100000 is 16 units.
    MapPoint from;
    MapPoint to;
};

// An arrow whose head and feathers stand so far off its shaft.
constexpr std::array<FigureLine, 7> Arrow(FixedPoint spread) {
    return {{
        {{-0x100000, 0}, {0x124924, 0}},
        {{0x124924, 0}, {0x92492, spread}},
        {{0x124924, 0}, {0x92492, -spread}},
        {{-0x100000, 0}, {-0x149248, spread}},
        {{-0x100000, 0}, {-0x149248, -spread}},
        {{-0xB6DB7, 0}, {-0x100000, spread}},
        {{-0xB6DB7, 0}, {-0x100000, -spread}},
    }};
}

constexpr auto ViewerArrow = Arrow(0x49249);
// Slimmer than the viewer's arrow, 3.05 units to each side instead of 4.57, and drawn together
// with the trim below.
constexpr auto RevealingArrow = Arrow(0x30C30);

// clang-format off
constexpr FigureLine RevealingArrowTrim[] = {
    {{-0x92492, 0},        {-0x92492, -0x30C30}},
    {{-0x92492, -0x30C30}, {-0x61862, -0x30C30}},
    {{-0x61862, -0x30C30}, {-0x61862, 0x49249}},
    {{-0x30C30, 0},        {-0x30C30, -0x30C30}},
    {{-0x30C30, -0x30C30}, {0, -0x30C30}},
    {{0, -0x30C30},        {0, 0x49249}},
    {{0x30C30, 0x49249},   {0x30C30, -0x29CBC}},
    {{0x30C30, -0x29CBC},  {0x39E79, -0x32F05}},
    {{0x39E79, -0x32F05},  {0x4E04D, -0x29CBC}},
};

// The tip lies 16 units ahead of the thing's centre and the base 8 behind, which shows the way it
// faces.
constexpr FigureLine ThingTriangle[] = {
    {{-0x80000, -0xB3330}, {0x100000, 0}},
    {{0x100000, 0},        {-0x80000, 0xB3330}},
    {{-0x80000, 0xB3330},  {-0x80000, -0xB3330}},
};
// clang-format on

std::int64_t FirstGridLine(std::int64_t edge, FixedPoint origin) {
    const std::int64_t past = (edge - origin) % CellSize;
    return past == 0 ? edge : edge - past + CellSize;
}

class MapPainter {
public:
    MapPainter(const MapView& mapView, const AActor& viewer, const PixelRect& area)
        : view(mapView), colors(view.colors), camera(viewer), frame(*ScreenCanvas, area, view.window) {}

    void DrawGrid() const {
        const MapPoint low = frame.BottomLeft();
        const MapPoint high = frame.TopRight();
        for (std::int64_t x = FirstGridLine(low.x, Blockmap.originX); x < high.x; x += CellSize) {
            DrawLine({x, low.y}, {x, high.y}, colors.grid);
        }
        for (std::int64_t y = FirstGridLine(low.y, Blockmap.originY); y < high.y; y += CellSize) {
            DrawLine({low.x, y}, {high.x, y}, colors.grid);
        }
    }

    void DrawLines() const {
        for (const Line& line : Lines) {
            if (const MapPen* pen = PenFor(line)) DrawLine(PointOf(*line.v1), PointOf(*line.v2), *pen);
        }
    }

    void DrawLonePlayer() const {
        if (!Revealing()) return DrawFigure(ViewerArrow, camera, colors.viewer);
        DrawFigure(RevealingArrow, camera, colors.viewer);
        DrawFigure(RevealingArrowTrim, camera, colors.viewer);
    }

    void DrawPlayers() const {
        // In deathmatch the map must not give opponents away; during demo playback they are shown.
        const bool othersHidden = IsDeathmatch() && !DemoPlayback;
        for (const PlayerRecord& player : Players) {
            if (!PlayerInGame[IndexOf(player)] || !player.body) continue;
            if (othersHidden && &player != &ViewedPlayer()) continue;
            const MapPen own{V_NearestPaletteColor(GamePalette.BaseColors(), player.userInfo.color)};
            DrawFigure(ViewerArrow, *player.body, player.powers[Power::Invisibility] ? colors.nearBackground : own);
        }
    }

    void DrawThings() const {
        for (const Sector& sector : Sectors) {
            for (const AActor* thing = sector.thingList; thing != nullptr; thing = thing->sectorNext) {
                DrawFigure(ThingTriangle, *thing, colors.thing);
            }
        }
    }

    void DrawMarks() const {
        const PixelRect& area = frame.Area();
        for (int number = 0; number < MarkCount; ++number) {
            if (!view.marks[number]) continue;
            // The position turns with the map, but the digit itself is drawn upright.
            auto [x, y] = frame.ToFrame(Turned(*view.marks[number]));
            y -= MarkRise;
            // A mark is drawn whole or not at all, so it cannot run past the edge or into the
            // status bar. In an area 640 wide at UI scale 2, the last x that passes is 640 - 10 =
            // 630.
            if (x < 0 || x > area.width - MarkWidth * UiScaleX) continue;
            if (y < 0 || y > area.height - MarkHeight * UiScaleY) continue;
            ScreenCanvas->PutPatchUiAt(V_Picture(Format("AMMNUM%d", number)), area.x + static_cast<int>(x),
                                       area.y + static_cast<int>(y));
        }
    }

private:
    bool Revealing() const { return view.MapRevealLevel != RevealLevel::Nothing; }

    // Null for a line that the map does not show.
    const MapPen* PenFor(const Line& line) const {
        // The order matters: a reveal shows even lines flagged NeverMapped, while without one that
        // flag beats both having seen the line and owning the computer map.
        if (Revealing()) return PenForKnown(line);
        if (line.flags.Has(LineFlag::NeverMapped)) return nullptr;
        if (line.flags.Has(LineFlag::Seen)) return PenForKnown(line);
        return LocalPlayer().powers[Power::ComputerMap] != 0 ? &colors.unseen : nullptr;
    }

    const MapPen* PenForKnown(const Line& line) const {
        using enum LineSpecial;
        const LineSpecial special = line.special;
        const Sector* front = line.frontSector;
        const Sector* back = line.backSector;
        // Comes first because the height tests below read both sectors. As a result, a one-sided
        // exit or teleport line looks like a plain wall.
        if (front == nullptr || back == nullptr) return &colors.wall;
        if (special == Teleport || special == SilentTeleport || special == LineTeleport) return &colors.teleport;
        if (special == ExitToMap || special == ExitToEnding || special == Exit || special == SecretExit) {
            return &colors.exit;
        }
        // Must stand before the lock and height tests, which would otherwise give the line a
        // telling colour. Without a reveal it passes for an ordinary wall.
        if (line.flags.Has(LineFlag::Secret)) return Revealing() ? &colors.secretWall : &colors.wall;
        if (special == LockedDoor || special == StartLockedScript) return &colors.locked;
        // Where floor and ceiling both differ, the floor decides.
        if (front->floorHeight != back->floorHeight) return &colors.floorChange;
        if (front->ceilingHeight != back->ceilingHeight) return &colors.ceilingChange;
        return Revealing() ? &colors.level : nullptr;
    }

    MapPoint Turned(MapPoint point) const {
        return turn != 0 ? PointOf(camera) + (point - PointOf(camera)).TurnedBy(turn) : point;
    }

    void DrawLine(MapPoint from, MapPoint to, const MapPen& pen) const {
        frame.DrawLine(Turned(from), Turned(to), pen);
    }

    void DrawFigure(std::span<const FigureLine> figure, const AActor& actor, const MapPen& pen) const {
        const MapPoint center = Turned(PointOf(actor));
        // The centre moves with the map, and the figure turns about its own origin by the sum of
        // both angles. For the camera itself that is angle + 90 - angle degrees, so with am_rotate
        // its arrow points straight up.
        const BinaryAngle angle = actor.angle + turn;
        const auto place = [&](MapPoint point) { return center + (angle != 0 ? point.TurnedBy(angle) : point); };
        for (const FigureLine& line : figure) frame.DrawLine(place(line.from), place(line.to), pen);
    }

    // Declaration order counts here: colors and frame are initialised from view, and turn from
    // camera. What the references name must outlive the painter.
    const MapView& view;
    const MapColors& colors;
    const AActor& camera;
    const MapFrame frame;
    // A camera facing east has angle 0, so the map turns by 90 degrees and east points up.
    const BinaryAngle turn = am_rotate.IsOn() ? Angle90 - camera.angle : 0;  // of the whole map, about the camera
};

}  // namespace

void AM_DrawLevel(const MapView& view, const AActor& camera) {
    DCanvas& screen = *ScreenCanvas;
    const PixelRect area = ViewActive ? PixelRect{ViewOriginX, ViewOriginY, ViewScreenWidth, ViewScreenHeight}
                                      : PixelRect{0, 0, screen.Width, R_StatusBarRow()};
    // Pens hold palette indexes, which mean nothing on a canvas that is not indexed. MapFrame
    // writes straight to memory, so an area that reaches outside the canvas is refused.
    if (!screen.IsIndexed || !screen.Contains(area)) return;
    if (!ViewActive) screen.FillRect(0, 0, area.width, area.height, view.colors.background.color);

    const MapPainter painter(view, camera, area);
    if (view.GridShown) painter.DrawGrid();
    painter.DrawLines();
    if (Multiplayer) {
        painter.DrawPlayers();
    } else {
        painter.DrawLonePlayer();
    }
    if (view.MapRevealLevel == RevealLevel::LinesAndThings) painter.DrawThings();
    // An area of 320 by 168 gives row 84, column 160. No offset is added, as the full-screen area
    // starts at 0, 0.
    if (!ViewActive) screen.Row((area.height + 1) / 2)[area.width / 2] = view.colors.crosshair.color;
    painter.DrawMarks();
}
