#pragma once
// The plain crosshair: a texture at its own pixel size in the middle of the screen, slightly see-through.
#include "platform/material.h"
#include "platform/resources.h"

void draw_centred_crosshair(const eng::ResourceRef<eng::Texture>& image);
