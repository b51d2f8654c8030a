// The wall pass: a walk of the BSP tree from front to back that draws walls and collects planes and sprites.
#pragma once

// Takes a node's number, or a subsector's with SubsectorChildBit set.
void R_WalkNode(int child);
