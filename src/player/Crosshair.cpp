#include "player/Crosshair.h"

#include "platform/reflect.h"
#include "player/CrosshairDrawing.h"

void Crosshair::on_gui() {
  if (CrosshairImg) draw_centred_crosshair(CrosshairImg);
}

ENG_REGISTER_TYPE(Crosshair, eng::Behaviour) { ENG_FIELD(CrosshairImg); }
