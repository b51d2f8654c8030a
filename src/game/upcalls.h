// What game/ asks of the layer above it.
#pragma once

#include <string_view>

// app: shows the picture of that lump in the middle of the next frame; a few frames after it start no screen wipe.
void D_ShowCenteredPicture(std::string_view lump);

// app: in that many frames from now, a change of phase starts no screen wipe but shows at once.
void D_HoldOffWipes(int frames);
