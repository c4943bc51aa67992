// Mouse presses on colliders, in the UI phase after the UI's own events: "Mouse0" going down casts a
// ray from the main camera through the mouse (default layers), and every enabled behaviour of the
// nearest collider's object gets its down hook; when the button comes up, the same object's
// behaviours get the up hook, wherever the mouse is. UI controls do not take the press.
#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/internal/world.h"

namespace eng {

class MousePressService final : public WorldService {
 public:
  explicit MousePressService(World& world) : world_(world) {}

  void dispatch_ui() override {
    const InputState& input = world_.input();
    if (input.mouse_button_up(0)) {
      if (GameObject* pressed = pressed_.get()) send(*pressed, "on_mouse_up", &Behaviour::on_mouse_up);
      pressed_.reset();
    }
    if (input.mouse_button_down(0)) {
      const Camera* camera = Camera::main();
      if (!camera) return;
      const Vec2 mouse = input.mouse_position();
      const Ray ray = camera->screen_point_to_ray(Vec3(mouse, 0));
      const auto hit = Physics::raycast(ray.origin, ray.direction);
      if (!hit) return;
      pressed_ = &hit->game_object();
      send(hit->game_object(), "on_mouse_down", &Behaviour::on_mouse_down);
    }
  }

 private:
  void send(GameObject& object, const char* hook, void (Behaviour::*fn)()) {
    std::vector<Behaviour*> receivers;
    for (const auto& c : object.components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->is_active_and_enabled()) receivers.push_back(b);
    for (Behaviour* b : receivers) world_.guarded(*b, hook, [b, fn] { (b->*fn)(); });
  }

  World& world_;
  Ref<GameObject> pressed_;
};

ENG_REGISTER_SERVICE(MousePressService);

}  // namespace eng
