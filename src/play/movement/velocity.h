// Sets, adds to and turns an actor's horizontal velocity.
#pragma once

#include "core/math/trig.h"
#include "world/actor.h"

// Turned anticlockwise about the origin.
inline Vertex P_Rotated(Vertex point, BinaryAngle angle) {
    return {FixedProduct(point.x, Cosine(angle)) - FixedProduct(point.y, Sine(angle)),
            FixedProduct(point.x, Sine(angle)) + FixedProduct(point.y, Cosine(angle))};
}

inline void P_SetVelocity(AActor& actor, BinaryAngle direction, FixedPoint speed) {
    actor.velX = FixedProduct(speed, Cosine(direction));
    actor.velY = FixedProduct(speed, Sine(direction));
}

inline void P_AddVelocity(AActor& actor, BinaryAngle direction, FixedPoint speed) {
    actor.velX += FixedProduct(speed, Cosine(direction));
    actor.velY += FixedProduct(speed, Sine(direction));
}

inline void P_TurnVelocity(AActor& actor, BinaryAngle turn) {
    const Vertex turned = P_Rotated({actor.velX, actor.velY}, turn);
    actor.velX = turned.x;
    actor.velY = turned.y;
}

// The actor also faces the way it goes.
inline void P_SetCourse(AActor& actor, BinaryAngle angle, FixedPoint speed) {
    actor.angle = angle;
    P_SetVelocity(actor, angle, speed);
}
