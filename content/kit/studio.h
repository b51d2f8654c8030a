// Lights and photographs models.
#pragma once

#include "content/kit/image.h"
#include "content/kit/model.h"

namespace content {

struct Camera {
    int width = 0;
    int height = 0;
    float centreX = 0;  // the pixel at which the model's origin, or with a lens the view axis, appears
    float centreY = 0;
    float bearing = 0;      // degrees; 0 looks the model in the face, 90 at its left side, 180 over its shoulder
    float elevation = 0;    // degrees above the horizon
    float focalLength = 0;  // in pixels, looking out from the origin; 0 is a parallel view at one pixel a unit
};

Image Photograph(const Model& model, const Camera& camera);

// A parallel view just large enough for the whole model.
Camera Framing(const Model& model, float bearing, float elevation);

}  // namespace content
