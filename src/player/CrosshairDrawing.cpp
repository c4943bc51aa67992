/*
 * Centres by halves: a 64 pixel image on a 1920 pixel screen starts at 960 - 32 = 928.
 */
#include "player/CrosshairDrawing.h"

#include "platform/engine.h"
#include "platform/gui.h"

void draw_centred_crosshair(const eng::ResourceRef<eng::Texture>& image) {
  const float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
  const float width = static_cast<float>(eng::Application::screen_width());
  const float height = static_cast<float>(eng::Application::screen_height());
  eng::Gui::set_color({1, 1, 1, 0.8f});
  eng::Gui::draw_texture({width / 2 - w / 2, height / 2 - h / 2, w, h}, image.name());
  // Restores full white, so the fading does not spread to later drawing.
  eng::Gui::set_color({1, 1, 1, 1});
}
