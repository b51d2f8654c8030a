// A polyobject: a closed group of segs that moves and turns as one body.
#pragma once

#include <cstdint>
#include <span>

#include "world/blockmap.h"
#include "world/geometry.h"

class DPolyAction;

struct Polyobject {
    std::span<Seg*> Segs;
    Vertex StartSpot;                  // the centre of rotation; it moves with the polyobject
    std::span<Vertex> BasePoints;      // each seg's first vertex at angle 0, relative to StartSpot
    std::span<Vertex> PreviousPoints;  // the first vertices before the last rotation, to undo it
    BinaryAngle Angle = 0;
    std::int32_t Tag = 0;
    struct {
        Cell first;  // bottom left
        Cell last;   // top right
    } BlockBox{};
    std::uint32_t LastVisit = 0;  // compared with ValidCount
    bool Crush = false;
    std::int32_t SeqType = 0;
    DPolyAction* Action = nullptr;  // set while the polyobject is busy
};

// A link of one blockmap cell's chain. One without a polyobject is free for reuse.
struct PolyBlockLink {
    Polyobject* polyobject = nullptr;
    PolyBlockLink* next = nullptr;
};

// In level memory.
extern std::span<Polyobject> Polyobjects;
