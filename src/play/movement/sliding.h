// Turns a blocked actor's velocity along the wall, or off it.
#pragma once

class AActor;

// Moves the actor as far as the walls let it and leaves it the velocity along them.
void P_SlideAlongWalls(AActor& actor);

// Reflects the velocity, at three quarters of its speed. With no wall in the way it is reversed.
void P_BounceWall(AActor& actor);
