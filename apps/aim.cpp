/*
 * Turns the first enabled camera rig toward a scripted object, or toward the point where a bullet
 * and the moving object would meet. The constructor opens a track for each path an intercept event
 * names, after_frame turns successive positions into velocities, and aim combines that velocity
 * with the rifle's eye and speed to solve for the meeting time. after_frame has to run once per
 * frame, since it divides the last move by that frame's delta time.
 */
#include "aim.h"

#include <cmath>

#include "platform/log.h"
#include "platform/text_checks.h"
#include "player/AS_Bullet.h"
#include "player/FPSController.h"
#include "player/Gun.h"
#include "player/GunHanddle.h"

namespace sniper {

namespace {

// The eye and the bullet speed of the rig's current rifle; none without a rifle that fires bullets.
struct Rifle {
  eng::Vec3 eye{0, 0, 0};
  float speed = 0;
};

std::optional<Rifle> current_rifle(eng::Engine& engine) {
  for (GunHanddle* holder : engine.find_objects_of_type<GunHanddle>()) {
    if (!holder->is_active_and_enabled() || !holder->CurrentGun || !holder->FPScamera) continue;
    const Gun& gun = *holder->CurrentGun;
    const AS_Bullet* bullet = gun.Bullets ? gun.Bullets->get_component<AS_Bullet>() : nullptr;
    // The negated test refuses a NaN speed along with zero and negative ones.
    if (!bullet || !(bullet->MuzzleVelocity > 0)) continue;
    return Rifle{holder->FPScamera->transform().position(), bullet->MuzzleVelocity};
  }
  return std::nullopt;
}

}  // namespace

std::optional<float> intercept_time(eng::Vec3 offset, eng::Vec3 velocity, float speed) {
  // |offset + velocity t| = speed t, the smallest t >= 0.
  const float a = glm::dot(velocity, velocity) - speed * speed;
  const float b = 2 * glm::dot(offset, velocity);
  const float c = glm::dot(offset, offset);
  // With equal target and bullet speeds the squared term vanishes, leaving b t + c = 0. Offset
  // (10,0,0), velocity (-5,0,0) and speed 5 give b = -100, c = 100 and t = 1.
  if (std::fabs(a) < 1e-6f) {
    if (b >= 0) return std::nullopt;
    return -c / b;
  }
  const float disc = b * b - 4 * a * c;
  if (disc < 0) return std::nullopt;
  const float root = std::sqrt(disc);
  const float t1 = (-b - root) / (2 * a);
  const float t2 = (-b + root) / (2 * a);
  // Two non-negative roots yield the earlier hit. A bullet faster than the target gives one root
  // on each side of zero: offset 100, a still target and speed 50 give 2 and -2, so the larger is
  // taken.
  const float t = std::fmin(t1, t2) >= 0 ? std::fmin(t1, t2) : std::fmax(t1, t2);
  if (t < 0) return std::nullopt;
  return t;
}

Aim::Aim(const eng::InputScript& script) {
  for (const eng::ScriptEvent& e : script.events)
    if (e.kind == eng::ScriptEventKind::Aim && e.intercept) tracks_[e.name];
}

void Aim::after_frame(eng::Engine& engine) {
  const float dt = eng::Time::delta_time();
  for (auto& [path, track] : tracks_) {
    const eng::GameObject* object = engine.find(path);
    if (!object) {
      // Clearing seen makes an object that comes back start at zero velocity, not at one computed
      // from the jump.
      track = {};
      continue;
    }
    const eng::Vec3 now = object->transform().position();
    track.velocity = track.seen && dt > 0 ? (now - track.position) / dt : eng::vec3::zero;
    track.position = now;
    track.seen = true;
  }
}

void Aim::aim(eng::Engine& engine, const eng::ScriptEvent& e) const {
  eng::GameObject* target = engine.find(e.name);
  if (!target) {
    engine.log().warning("runner", "aim " + eng::excerpt(e.name) + ": no active object at that path");
    return;
  }
  eng::Vec3 point = target->transform().position();
  if (e.intercept) {
    auto track = tracks_.find(e.name);
    std::optional<Rifle> rifle = current_rifle(engine);
    if (!rifle) {
      engine.log().warning("runner", "aim " + eng::excerpt(e.name) + ": no current rifle to lead the shot with");
    } else if (track != tracks_.end()) {
      // Without a meeting time the point stays on the object's present position, as it does when
      // no rifle is found.
      if (std::optional<float> t = intercept_time(point - rifle->eye, track->second.velocity, rifle->speed))
        point += track->second.velocity * *t;
    }
  }
  for (FPSController* look : engine.find_objects_of_type<FPSController>()) {
    if (!look->is_active_and_enabled()) continue;
    look->LookAt(point);
    return;
  }
  engine.log().warning("runner", "aim " + eng::excerpt(e.name) + ": there is no camera rig to turn");
}

}  // namespace sniper
