// Where the current frame is seen from.
#pragma once

#include "core/math/angle.h"
#include "core/math/fixed.h"

class AActor;
struct PlayerRecord;
struct Sector;

// The camera, and the height-transfer control sector of the sector it stands in, if any.
extern const AActor* ViewActor;
extern const Sector* ViewControlSector;

extern FixedPoint ViewX;
extern FixedPoint ViewY;
extern FixedPoint ViewZ;
extern BinaryAngle ViewAngle;
extern FixedPoint ViewSine;
extern FixedPoint ViewCosine;

// Sets the view point, the horizon and the frame's light for a player who has a camera.
void R_PrepareViewFrame(const PlayerRecord& player);

// Makes the next frame set SceneTint afresh.
void R_ForgetViewColormap();

// The player through whose eyes the frame is seen; null for a chase camera or one that is no player.
const PlayerRecord* R_EyesOfView();

BinaryAngle R_ViewAngleToPoint(FixedPoint x, FixedPoint y);
// In 64 bits: a point of a large map may lie further than FixedMax from the eye.
WideFixed R_DistanceFromView(FixedPoint x, FixedPoint y);
