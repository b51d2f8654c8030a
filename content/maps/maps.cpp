#include "content/maps/maps.h"

namespace content {

void AddMaps(WadFile& wad) { LandingStage().AddTo(wad, "MAP01"); }

}  // namespace content
