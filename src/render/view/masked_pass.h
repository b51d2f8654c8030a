// The masked pass: everything with holes in it, from far to near, and then what the player holds.
#pragma once

void R_DrawMaskedPass();
