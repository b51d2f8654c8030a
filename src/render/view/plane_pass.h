// The plane pass: floors and ceilings as horizontal spans, and skies.
#pragma once

void R_RenderVisiblePlanes();
