/*
 * Tests the four arrow keys independently, so held keys add up. With Speed 3, Up and Right
 * together move about 4.24 units per second on the diagonal, while opposite keys cancel out.
 * Scaling by the frame time keeps the speed independent of the frame rate.
 */
#include "player/SimpleController.h"

#include <array>
#include <utility>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/reflect.h"

void SimpleController::update() {
  static constexpr std::array<std::pair<eng::Key, eng::Vec3>, 4> kMoves{{
      {eng::Key::UpArrow, {0, 0, 1}},
      {eng::Key::DownArrow, {0, 0, -1}},
      {eng::Key::LeftArrow, {-1, 0, 0}},
      {eng::Key::RightArrow, {1, 0, 0}},
  }};
  const eng::InputState& input = eng::Engine::current().input();
  for (const auto& [key, direction] : kMoves)
    if (input.key(key)) transform().set_position(transform().position() + direction * (Speed * eng::Time::delta_time()));
}

ENG_REGISTER_TYPE(SimpleController, eng::Behaviour) { register_snake_copies(type); ENG_FIELD(Speed); }
