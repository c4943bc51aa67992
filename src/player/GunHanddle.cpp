/*
 * Keeps the list of rifles and passes weapon calls on to CurrentGun, doing nothing while there is
 * none. start fills the list, hands the shared camera to the rifles and picks the first one. Later
 * changes go through SwitchGun(int), which also points the touch input, HUD and mission flow at
 * the new rifle.
 */
#include "player/GunHanddle.h"

#include "missions/GuiScript.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "player/FPSController.h"
#include "player/FPSInputControllerMobile.h"
#include "player/General.h"
#include "player/Gun.h"

void GunHanddle::start() {
  // A list already set up is kept in its own order; the children are searched only when it is
  // empty.
  if (Guns.empty())
    for (Gun* gun : game_object().get_components_in_children<Gun>()) Guns.emplace_back(gun);
  for (auto& gun : Guns) {
    if (FPScamera) {
      // Camera and view angle must be in place before SwitchGun below, because SetActive writes
      // fovTemp back to NormalCamera.
      gun->NormalCamera = FPScamera;
      gun->fovTemp = FPScamera->field_of_view;
    }
  }
  // The first rifle still shown: a HUD that started earlier has hidden all but the chosen one.
  int shown = 0;
  // Counting down makes the lowest active index the last one written: with rifles 1 and 2 active,
  // shown becomes 2, then 1. If none is active it stays 0.
  for (size_t i = Guns.size(); i-- > 0;)
    if (Guns[i] && Guns[i]->game_object().active_self()) shown = static_cast<int>(i);
  SwitchGun(shown);
}

void GunHanddle::Shoot() {
  if (CurrentGun) CurrentGun->Shoot();
}
void GunHanddle::Zoom() {
  if (CurrentGun) CurrentGun->Zoom();
}
void GunHanddle::ZoomToggle() {
  if (CurrentGun) CurrentGun->ZoomToggle();
}
void GunHanddle::Reload() {
  if (CurrentGun) CurrentGun->Reload();
}
void GunHanddle::ZoomAdjust(int delta) {
  if (CurrentGun) CurrentGun->ZoomDelta(delta);
}
void GunHanddle::OffsetAdjust(eng::Vec2 delta) {
  if (CurrentGun) CurrentGun->OffsetAdjust(delta);
}
void GunHanddle::HoldBreath(int noiseMult) {
  if (CurrentGun) CurrentGun->FPSmotor->Holdbreath(static_cast<float>(noiseMult));
}

void GunHanddle::SwitchGun(int index) {
  // While the view camera is disabled a switch is ignored and the current rifle stays.
  if (!FPScamera->enabled()) return;
  // Switching off comes before the range test, so an index outside the list leaves the rifles off
  // and GunIndex unchanged.
  for (auto& gun : Guns) gun->SetActive(false);
  if (!Guns.empty() && index >= 0 && index < static_cast<int>(Guns.size())) {
    GunIndex = index;
    CurrentGun = Guns[static_cast<size_t>(index)];
    CurrentGun->SetActive(true);
    follow_current_gun();
  }
}

// The touch input, the HUD and the mission flow each hold the rifle they zoom and un-zoom; they
// follow the current one, so that the rifle that fires is the one they zoom.
void GunHanddle::follow_current_gun() {
  eng::GameObject* rifle = &CurrentGun->game_object();
  if (auto* touch = game_object().get_component<FPSInputControllerMobile>()) touch->RT_GunScript = rifle;
  for (General* hud : eng::Engine::current().find_objects_of_type<General>()) hud->GunScript = rifle;
  if (GuiScript::Instance) GuiScript::Instance->Gunn = rifle;
}

// Wraps at the end: with three rifles, index 2 goes to 0. An empty list also gives 0, which the
// range test then turns down.
void GunHanddle::SwitchGun() { SwitchGun(GunIndex + 1 < static_cast<int>(Guns.size()) ? GunIndex + 1 : 0); }

void GunHanddle::Hide(eng::Ref<eng::GameObject>, bool) {}

ENG_REGISTER_TYPE(GunHanddle, eng::Behaviour) {
  ENG_FIELD(FPScamera);
  ENG_FIELD(Guns);
  ENG_FIELD(GunIndex);
  ENG_FIELD(CurrentGun);
  ENG_METHOD(Shoot);
  ENG_METHOD(Zoom);
  ENG_METHOD(ZoomToggle);
  ENG_METHOD(Reload);
  ENG_METHOD(ZoomAdjust);
  ENG_METHOD(OffsetAdjust);
  ENG_METHOD(HoldBreath);
  // The casts pick one overload each; the bare name SwitchGun would be ambiguous here.
  type.method("SwitchGun", static_cast<void (GunHanddle::*)(int)>(&GunHanddle::SwitchGun));
  type.method("SwitchGun", static_cast<void (GunHanddle::*)()>(&GunHanddle::SwitchGun));
  register_snake_copies(type);
}
