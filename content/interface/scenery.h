// The views of the drowned observatory from which whole pages are composed.
#pragma once

#include "content/interface/display_face.h"

namespace content {

// Open water, a page high: shafts of light, far ridges, weed and the sea bed. `seed` picks one of many.
Image Seascape(int width, int seed);

// The same with the observatory standing at `centreX`, its lamps lit or out.
Image ObservatoryView(int width, int centreX, bool lit);

// A hall of columns with a pool of light where the cast stands.
Image GreatHall();

// The game's name over a rule with a cog.
Image Logo(const Lettering& lettering);

void FramePage(Image& page);

}  // namespace content
