// What is drawn over the scene for the player who sees it: the crosshair and the weapon in hand.
#pragma once

void R_PutCrosshair();
void R_DrawWeaponSprites();
