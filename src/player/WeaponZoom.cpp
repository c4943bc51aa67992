/*
 * Derives one zoom flag from the camera at each update and uses it twice: to hide or show the mesh
 * objects, and to choose between scope picture and crosshair in on_gui.
 */
#include "player/WeaponZoom.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/mesh_renderer.h"
#include "platform/reflect.h"
#include "player/CrosshairDrawing.h"

void WeaponZoom::start() {
  SaveScale();
  // A camera that is already set is kept; the search by name runs only for a weapon that has a
  // parent.
  if (!FPSCamera && transform().parent()) {
    eng::GameObject& camera_object = *eng::Ref<eng::GameObject>(eng::Engine::current().find("FPSCamera"));
    if (auto* camera = camera_object.get_component<eng::Camera>()) FPSCamera = camera;
  }
}

void WeaponZoom::SaveScale() {
  // Clearing first keeps a repeated call from listing objects twice.
  objectTemp.clear();
  for (eng::MeshRenderer* renderer : game_object().get_components_in_children<eng::MeshRenderer>())
    objectTemp.emplace_back(&renderer->game_object());
}

void WeaponZoom::Hiding(bool show) {
  // The list is rebuilt at the first call only, so renderers added later are not hidden until
  // SaveScale runs again.
  if (!saved) {
    SaveScale();
    saved = true;
  }
  for (const eng::Ref<eng::GameObject>& object : objectTemp)
    if (object) object->set_active(show);
}

void WeaponZoom::update() {
  if (!FPSCamera) return;
  // The threshold itself counts as zoomed: with 45, a view of 45 hides the model and 46 shows it.
  // A disabled camera never zooms.
  IsZoom = FPSCamera->field_of_view <= ThresholdFOV && FPSCamera->enabled();
  Hiding(!IsZoom);
}

void WeaponZoom::on_gui() {
  if (IsZoom && CrosshairZoom) {
    const float width = static_cast<float>(eng::Application::screen_width());
    const float height = static_cast<float>(eng::Application::screen_height());
    // The scope ring fits the screen's shorter side, whole and centred in any aspect, so that the
    // HUD at the screen's edges stays clear of it.
    const float side = std::min(width, height);
    // On a 1920 by 1080 screen this is a square of 1080 at 420, 0.
    eng::Gui::draw_texture({width / 2 - side / 2, height / 2 - side / 2, side, side}, CrosshairZoom.name());
  } else if (!IsZoom && CrosshairImg) {
    draw_centred_crosshair(CrosshairImg);
  }
}

ENG_REGISTER_TYPE(WeaponZoom, eng::Behaviour) {
  ENG_FIELD(CrosshairImg);
  ENG_FIELD(CrosshairZoom);
  ENG_FIELD(FPSCamera);
  ENG_FIELD(ThresholdFOV);
  ENG_FIELD(IsZoom);
  ENG_FIELD(objectTemp);
  ENG_FIELD(saved);
  ENG_METHOD(SaveScale);
  ENG_METHOD(Hiding);
  register_snake_copies(type);
}
