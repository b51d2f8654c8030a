#include "play/movement/line_geometry.h"

namespace {

// Scales a factor down so that its product with a distance across the map still fits.
constexpr FixedPoint Coarse(FixedPoint value) { return value >> 8; }

}  // namespace

int P_SideOfLine(FixedPoint x, FixedPoint y, const Line& line) {
    const Vertex& start = *line.v1;
    if (line.dx == 0) return x <= start.x ? line.dy > 0 : line.dy < 0;
    if (line.dy == 0) return y > start.y ? line.dx > 0 : line.dx < 0;
    return FixedProduct(y - start.y, WholeUnits(line.dx)) >= FixedProduct(WholeUnits(line.dy), x - start.x);
}

int P_SideOfDivline(FixedPoint x, FixedPoint y, const Divline& line) {
    if (line.dx == 0) return x <= line.x ? line.dy > 0 : line.dy < 0;
    if (line.dy == 0) return y > line.y ? line.dx > 0 : line.dx < 0;

    const FixedPoint offsetX = x - line.x;
    const FixedPoint offsetY = y - line.y;
    // When the two products differ in sign, the signs alone decide.
    if ((line.dy ^ line.dx ^ offsetX ^ offsetY) < 0) return (line.dy ^ offsetX) < 0;
    return FixedProduct(Coarse(offsetY), Coarse(line.dx)) >= FixedProduct(Coarse(line.dy), Coarse(offsetX));
}

int P_BoxSideOfLine(const DBoundingBox& box, const Line& line) {
    // The sides of the two corners that lie farthest from the line.
    int first = FrontSide;
    int second = FrontSide;
    switch (line.slopeKind) {
        case SlopeKind::Horizontal:
            first = (box.MaxY > line.v1->y) != (line.dx < 0);
            second = (box.MinY > line.v1->y) != (line.dx < 0);
            break;
        case SlopeKind::Vertical:
            first = (box.MaxX < line.v1->x) != (line.dy < 0);
            second = (box.MinX < line.v1->x) != (line.dy < 0);
            break;
        case SlopeKind::Positive:
            first = P_SideOfLine(box.MinX, box.MaxY, line);
            second = P_SideOfLine(box.MaxX, box.MinY, line);
            break;
        case SlopeKind::Negative:
            first = P_SideOfLine(box.MaxX, box.MaxY, line);
            second = P_SideOfLine(box.MinX, box.MinY, line);
            break;
    }
    return first == second ? first : BothSides;
}

// The products of a long trace and a long line pass 32 bits (a 2048-unit shot across a 4096-unit wall already does),
// so they are kept in 64.
FixedPoint P_InterceptFraction(const Divline& trace, const Divline& line) {
    const WideFixed denominator = WideProduct(Coarse(line.dy), trace.dx) - WideProduct(Coarse(line.dx), trace.dy);
    if (denominator == 0) return 0;
    const WideFixed numerator =
        WideProduct(Coarse(line.x - trace.x), line.dy) + WideProduct(Coarse(trace.y - line.y), line.dx);
    return WideFixDivide(numerator, denominator);
}
