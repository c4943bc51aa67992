/*
 * Calls the shared drawing only when an image is set, since it reads the image's size.
 */
#include "player/Crosshair.h"

#include "platform/reflect.h"
#include "player/CrosshairDrawing.h"

void Crosshair::on_gui() {
  if (CrosshairImg) draw_centred_crosshair(CrosshairImg);
}

ENG_REGISTER_TYPE(Crosshair, eng::Behaviour) { register_snake_copies(type); ENG_FIELD(CrosshairImg); }
