/*
 * Flies a bullet and finds its hits by ray casts. awake fixes the origin of the flight and takes
 * the preset; start casts once forward from that origin and, if nothing is hit, looks ahead along
 * the straight line or the falling curve. After that each physics step steers, casts back over the
 * path flown and looks ahead again. hittedList and hitcount carry over from cast to cast, so a
 * collider counts once and the number of hits is capped. Once destroyed is set the casts stop,
 * while the object itself stays for DestroyDuration.
 */
#include "player/AS_Bullet.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/mesh_renderer.h"
#include "platform/text_format.h"
#include "platform/reflect.h"
#include "player/AS_ActionCamera.h"
#include "player/AS_ActionPreset.h"
#include "player/AS_BulletHiter.h"

using eng::Vec3;

namespace {
// A vector's default text form: its components with one decimal, "(0.0, 0.0, 1.0)".
std::string vector_text(Vec3 v) {
  return "(" + eng::format_fixed(v.x, 1) + ", " + eng::format_fixed(v.y, 1) + ", " + eng::format_fixed(v.z, 1) + ")";
}
}  // namespace

eng::Rigidbody& AS_Bullet::body() { return game_object().require_component<eng::Rigidbody>(); }

AS_BulletHiter* AS_Bullet::receiver_of(const eng::RaycastHit& hit) {
  return hit.collider ? hit.collider->game_object().get_component<AS_BulletHiter>() : nullptr;
}

void AS_Bullet::awake() {
  // Raised before the camera is asked for a preset, so whatever runs inside GetPresets or Shoot
  // already finds this bullet counted.
  golicounter += 1;
  targetLocked.reset();
  initialPosition = transform().position();
  if (AS_ActionCamera* camera = eng::Engine::current().find_object_of_type<AS_ActionCamera>()) {
    actionPreset = camera->GetPresets();
    if (actionPreset) actionPreset->Shoot(game_object());
  }
  if (auto* renderer = game_object().get_component<eng::MeshRenderer>()) renderer->set_enabled(true);
}

void AS_Bullet::start() {
  initialVelocity = transform().forward() * MuzzleVelocity;
  initialDirection = transform().forward();
  pointShoot = latestPosition = transform().position();
  eng::Rigidbody& rb = body();
  rb.set_mass(1);
  rb.set_drag(0);
  rb.set_angular_drag(0);
  // These must be cleared before the first cast: RayShoot can set firsthited and destroyed, and a
  // later reset would wipe out that hit.
  destroyed = hited = firsthited = false;
  if (!RayShoot(true)) {
    if (rb.use_gravity())
      PredictionTrajectory();
    else
      FirstDetectTarget();
  }
  eng::destroy(game_object(), LifeTime);
  rb.set_velocity(initialVelocity);
  transform().set_rotation(eng::look_rotation(eng::normalized(initialVelocity)));
}

void AS_Bullet::fixed_update() {
  if (auto* rb = game_object().get_component<eng::Rigidbody>()) {
    // Aims anew each step at the locked object's present position plus the stored offset, so the
    // bullet follows a moving target at constant speed. Within this class only RayPrediction sets
    // the lock; a hit or the first TargetDetected releases it.
    if (targetLocked && Homing)
      rb->set_velocity(eng::normalized(targetLocked->transform().position() + targetLockedOffset - transform().position()) *
                       MuzzleVelocity);
    Vec3 heading = eng::normalized(rb->velocity());
    if (heading != eng::vec3::zero) transform().set_rotation(eng::look_rotation(heading));
  }
  if (!destroyed) {
    RayShoot(false);
    // hited stays true after the first running hit, so the look-ahead ends there even when the
    // bullet flies on.
    if (!hited) RunningDetectTarget();
  }
  // Written last because RayShoot measures the distance of this step from the previous value.
  latestPosition = transform().position();
}

void AS_Bullet::update() {
  runningmMagnitude = glm::distance(latestPosition, transform().position());
  if (runningmMagnitude <= 0) runningmMagnitude = 0.2f;
}

void AS_Bullet::on_destroy() { report_end(); }

void AS_Bullet::report_end() {
  // Both RayShoot and on_destroy come here. Reporting from RayShoot tells the preset at the final
  // hit instead of DestroyDuration later, and the flag then silences the call from on_destroy.
  if (endReported) return;
  endReported = true;
  if (actionPreset) actionPreset->OnBulletDestroy();
}

bool AS_Bullet::RayShoot(bool first) {
  // The first cast cannot use the body's velocity, because start sets it only after this call.
  Vec3 direction = first ? initialDirection : eng::normalized(body().velocity());
  float length = std::max(2.f, first ? FirstRaylength : runningmMagnitude);
  if (!first) {
    // The running cast always reaches back to where the last step's work ended, also when several
    // steps ran in one frame, so that no collider is passed between two casts.
    length = std::max(length, glm::distance(latestPosition, transform().position()));
  }
  // The first cast runs forward from the muzzle; a running cast starts behind the bullet and ends
  // at it. At speed 790 and a step of 0.02 s the bullet has moved 15.8, so the ray starts 15.8
  // back; after a move of only 0.5 it still starts 2 back.
  Vec3 origin = first ? initialPosition : transform().position() - direction * length;
  if (lineRenderer) {
    eng::GameObject& trace = eng::instantiate(*lineRenderer, origin, eng::kIdentity);
    trace.set_name("laser " + eng::format_number(length) + " direction " + vector_text(direction));
    eng::destroy(trace, 10);
  }
  std::vector<eng::RaycastHit> hits = eng::Physics::raycast_all(origin, direction, length, ignoreWalkThru);
  std::vector<casthit> candidates;
  for (size_t i = 0; i < hits.size(); ++i) {
    const eng::RaycastHit& hit = hits[i];
    if (!hit.collider) continue;
    // Keeps only points within 60 degrees of the initial direction as seen from the muzzle. A
    // running cast can reach behind the muzzle: 1 unit into a straight flight the 2 unit ray
    // starts 1 unit behind it, and a hit there gives -1 and is dropped.
    if (glm::dot(eng::normalized(hit.point - initialPosition), initialDirection) <= 0.5f) continue;
    const std::string& tag = hit.collider->game_object().tag();
    // hitedCheck has to come last, since it also records the collider; one refused for its tag is
    // not entered in the list.
    if (!tagCheck(tag) || tag == game_object().tag() || !hitedCheck(*hit.collider)) continue;
    candidates.push_back({static_cast<int>(i), glm::distance(initialPosition, hit.point), hit.collider->game_object().name()});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const casthit& a, const casthit& b) { return a.distance < b.distance; });
  int processed = 0;
  // Nearest first, so the cap drops the farthest hits. With HitCountMax 10, hitcount 8 and
  // candidates at 5, 9 and 12, the first two are processed and the third is not. destroyed does
  // not end this loop, only the cap does.
  for (const casthit& c : candidates) {
    if (hitcount >= HitCountMax) break;
    process(hits[static_cast<size_t>(c.index)], direction, first);
    ++processed;
  }
  if (destroyed) {
    report_end();
    eng::destroy(game_object(), DestroyDuration);
  }
  return processed > 0;
}

void AS_Bullet::process(const eng::RaycastHit& hit, Vec3 direction, bool first) {
  (first ? firsthited : hited) = true;
  targetLocked.reset();
  eng::Collider& collider = *hit.collider;
  eng::GameObject& hit_object = collider.game_object();
  if (eng::Rigidbody* rb = collider.attached_rigidbody()) rb->add_force(direction * static_cast<float>(HitForce));
  eng::GameObject* impact = nullptr;
  float impact_life = 3;
  eng::GameObject* flow = nullptr;
  float flow_life = 0;
  // A receiver's effects take the place of the bullet's own: if it has no ParticleHit, no impact
  // effect appears, even when the bullet has one.
  if (AS_BulletHiter* receiver = hit_object.get_component<AS_BulletHiter>()) {
    if (receiver->ParticleHit) {
      impact = &eng::instantiate(*receiver->ParticleHit, hit.point, hit_object.transform().rotation());
      impact_life = receiver->ParticleLifeTime;
    }
    if (receiver->ParticleFlow) {
      flow = &eng::instantiate(*receiver->ParticleFlow, transform().position(), hit_object.transform().rotation());
      // As a child of the bullet, the flow effect travels on with it.
      flow->transform().set_parent(&transform());
      flow_life = receiver->ParticleParticleFlowLifeTime;
    }
    receiver->OnHit(hit, *this);
  } else if (ParticleHit) {
    impact = &eng::instantiate(*ParticleHit, hit.point, hit_object.transform().rotation());
  }
  eng::send_message_upwards(hit_object, DamageMethodName, static_cast<float>(Damage));
  eng::send_message_upwards(game_object(), DoHitMethodName);
  if (impact) {
    impact->transform().set_rotation(eng::look_rotation(hit.normal));
    if (ParticleSticky) impact->transform().set_parent(&collider.transform());
    eng::destroy(*impact, impact_life);
  }
  if (flow) eng::destroy(*flow, flow_life);
  ++hitcount;
  // With DestroyWhenHit off and HitCountMax 3, the third hit ends the bullet; an earlier one does
  // so if the object's tag is in DestroyerTag.
  if (DestroyWhenHit || hitcount >= HitCountMax)
    destroyed = true;
  else if (tagDestroyerCheck(hit_object.tag()))
    destroyed = true;
}

bool AS_Bullet::qualifies_for_detection(const eng::RaycastHit& hit) const {
  if (!hit.collider) return false;
  const std::string& tag = hit.collider->game_object().tag();
  return tagCheck(tag) && tag != game_object().tag() && receiver_of(hit);
}

// Calls the hook for each qualifying hit on the line, not just the nearest, and sets no lock, so a
// bullet without gravity gets no homing target from here.
void AS_Bullet::FirstDetectTarget() {
  for (const eng::RaycastHit& hit :
       eng::Physics::raycast_all(transform().position(), transform().forward(), DetectorLength, eng::kDefaultLayers)) {
    if (!qualifies_for_detection(hit)) continue;
    if (actionPreset && !firsthited) actionPreset->FirstDetected(*this, *receiver_of(hit), hit.point);
  }
}

void AS_Bullet::PredictionTrajectory() {
  Vec3 g = body().use_gravity() ? eng::Physics::gravity() : eng::vec3::zero;
  int steps = static_cast<int>(DetectorLength);
  if (steps < 1) return;
  // Makes one step cover about 1 unit, which matches the ray length in RayPrediction. At speed 790
  // a step is about 0.00127 s, and a DetectorLength of 2000 gives 2000 steps, or about 2.5 s of
  // flight.
  float dt = 1.f / glm::length(initialVelocity);
  Vec3 p = initialPosition;
  Vec3 v = initialVelocity;
  for (int i = 1; i <= steps; ++i) {
    // The position needs the velocity from the start of the step, so v is updated only afterwards.
    Vec3 next = p + v * dt + 0.5f * g * dt * dt;
    v += g * dt;
    if (RayPrediction(p, next, initialPosition, dt)) break;
    p = next;
  }
}

bool AS_Bullet::RayPrediction(Vec3 lastPosition, Vec3 currentPosition, Vec3, float) {
  for (const eng::RaycastHit& hit : eng::Physics::raycast_all(lastPosition, eng::normalized(currentPosition - lastPosition),
                                                              1, eng::kDefaultLayers)) {
    AS_BulletHiter* receiver = receiver_of(hit);
    if (!receiver) continue;
    targetLocked = &receiver->game_object();
    // Keeps the aim on the point that was hit, not on the object's origin: origin (0, 0, 100) and
    // hit (0, 1.5, 100) give the offset (0, 1.5, 0).
    targetLockedOffset = hit.point - receiver->transform().position();
    // With a preset and no first hit, the first receiver found ends the whole prediction.
    // Otherwise the walk goes on and each later receiver replaces the lock.
    if (actionPreset && !firsthited) {
      actionPreset->FirstDetected(*this, *receiver, hit.point);
      return true;
    }
  }
  return false;
}

void AS_Bullet::RunningDetectTarget() {
  for (const eng::RaycastHit& hit :
       eng::Physics::raycast_all(transform().position(), transform().forward(), RunningRaylength, eng::kDefaultLayers)) {
    if (!qualifies_for_detection(hit)) continue;
    // Runs once per bullet. Dropping the lock ends the homing, so from here the bullet keeps the
    // velocity it has and physics alone changes it. Without a preset the lock stays until a hit.
    if (actionPreset && !firsthited && !targetdetected) {
      actionPreset->TargetDetected(*this, *receiver_of(hit), hit.point);
      targetLocked.reset();
      targetdetected = true;
    }
  }
}

bool AS_Bullet::tagCheck(const std::string& tag) const {
  return std::find(IgnoreTag.begin(), IgnoreTag.end(), tag) == IgnoreTag.end();
}

bool AS_Bullet::tagDestroyerCheck(const std::string& tag) const {
  return std::find(DestroyerTag.begin(), DestroyerTag.end(), tag) != DestroyerTag.end();
}

// Not a pure test: the first call for a collider records it and returns true, and later calls for
// the same one return false.
bool AS_Bullet::hitedCheck(eng::Collider& collider) {
  for (const auto& seen : hittedList)
    if (seen.get() == &collider) return false;
  hittedList.emplace_back(&collider);
  return true;
}

ENG_REGISTER_TYPE(AS_Bullet, eng::Behaviour) {
  ENG_STATIC(golicounter);
  ENG_FIELD(ParticleHit);
  ENG_FIELD(ParticleSticky);
  ENG_FIELD(Homing);
  ENG_FIELD(Damage);
  ENG_FIELD(DamageMethodName);
  ENG_FIELD(DoHitMethodName);
  ENG_FIELD(MuzzleVelocity);
  ENG_FIELD(LifeTime);
  ENG_FIELD(DestroyDuration);
  ENG_FIELD(HitForce);
  ENG_FIELD(HitCountMax);
  ENG_FIELD(DestroyWhenHit);
  ENG_FIELD(RunningRaylength);
  ENG_FIELD(FirstRaylength);
  ENG_FIELD(DetectorLength);
  ENG_FIELD(IgnoreTag);
  ENG_FIELD(DestroyerTag);
  ENG_FIELD(lineRenderer);
  ENG_FIELD(hited);
  ENG_FIELD(firsthited);
  ENG_FIELD(destroyed);
  ENG_FIELD(pointShoot);
  ENG_FIELD(initialPosition);
  ENG_FIELD(initialVelocity);
  ENG_FIELD(initialDirection);
  ENG_FIELD(targetLockedOffset);
  ENG_FIELD(runningmMagnitude);
  ENG_FIELD(latestPosition);
  ENG_FIELD(hitcount);
  ENG_FIELD(targetdetected);
}
