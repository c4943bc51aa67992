/*
 * Turns the wanted direction and jump flag into one controller move per step. UpdateFunction
 * builds a velocity from input, then gravity and jumping, carries the body with its platform,
 * moves it, and derives the kept velocity from the distance really covered. The hit callback
 * supplies the ground normal and platform that the rest of the step and the next one read.
 * `grounded` changes only at a jump, a landing or a loss of ground, and several branches depend on
 * its value before the move.
 */
#include "player/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

using eng::Vec3;

namespace {
constexpr float kDegToRad = 0.017453292f;

float sqr_magnitude(Vec3 v) { return glm::dot(v, v); }

// The projection of v on n; zero when n is (nearly) zero, where a division would give NaN.
Vec3 project(Vec3 v, Vec3 n) {
  float nn = sqr_magnitude(n);
  return nn < 1e-12f ? Vec3(0) : n * (glm::dot(v, n) / nn);
}

// Spherical interpolation of directions (lengths interpolated linearly), t clamped to 0..1.
Vec3 slerp_vector(Vec3 a, Vec3 b, float t) {
  // The clamp matters for the jump: its default amounts 2 and 1.5 both become 1, which gives the
  // ground normal's direction.
  t = eng::clamp01(t);
  float la = eng::magnitude(a), lb = eng::magnitude(b);
  if (la < 1e-6f || lb < 1e-6f) return eng::lerp(a, b, t);
  Vec3 na = a / la, nb = b / lb;
  float theta = std::acos(std::clamp(glm::dot(na, nb), -1.f, 1.f));
  float s = std::sin(theta);
  // Parallel or opposite directions make the sine nearly zero, so the division below is avoided.
  if (s < 1e-6f) return eng::lerp(a, b, t);
  Vec3 dir = na * (std::sin((1 - t) * theta) / s) + nb * (std::sin(t * theta) / s);
  return dir * (la + (lb - la) * t);
}

// The fourth component 1 makes the matrix's translation count.
Vec3 transform_point(const eng::Mat4& m, Vec3 p) { return Vec3(m * eng::Vec4(p, 1)); }
}  // namespace

// Keys must be in ascending time order. With the default slope curve, time 45 lies halfway between
// 0 and 90, so u is 0.5 and the result is 0.5.
float CharacterMotor::FlatCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (time > b.time) continue;
    float u = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * u * u * (3 - 2 * u);
  }
  return keys.back().value;
}

void CharacterMotor::awake() {
  controller = game_object().get_component<eng::CharacterController>();
  tr = &transform();
}

void CharacterMotor::update() {
  if (!useFixedStep) UpdateFunction(eng::Time::delta_time());
}

void CharacterMotor::fixed_update() {
  const float dt = eng::Time::delta_time();
  // Runs in both step modes, and before the movement, so that a jump in this step inherits the
  // platform's current velocity.
  TrackPlatform(dt);
  if (useFixedStep) UpdateFunction(dt);
}

void CharacterMotor::TrackPlatform(float dt) {
  if (!movingPlatform.enabled) return;
  if (eng::Transform* platform = movingPlatform.activePlatform.get()) {
    const eng::Mat4 now = platform->local_to_world();
    if (!movingPlatform.newPlatform) {
      // Sends the same local point through the old and the new matrix, so a turning platform also
      // yields the speed at the body's place. The first step on a new platform skips this and
      // keeps the earlier velocity.
      movingPlatform.platformVelocity = (transform_point(now, movingPlatform.activeLocalPoint) -
                                         transform_point(movingPlatform.lastMatrix, movingPlatform.activeLocalPoint)) / dt;
    }
    movingPlatform.lastMatrix = now;
    movingPlatform.newPlatform = false;
  } else {
    movingPlatform.platformVelocity = Vec3(0);
  }
}

bool CharacterMotor::TransfersOnLeaving() const {
  return movingPlatform.enabled && (movingPlatform.movementTransfer == InitTransfer ||
                                    movingPlatform.movementTransfer == PermaTransfer);
}

void CharacterMotor::UpdateFunction(float dt) {
  eng::CharacterController& body = *controller;  // none ends the step here
  // A working copy: `movement.velocity` keeps last step's result until after the move, and the
  // gravity code still reads its y.
  Vec3 velocity = movement.velocity;
  velocity = ApplyInputVelocityChange(velocity, dt);
  velocity = ApplyGravityAndJumping(velocity, dt);

  if (MoveWithPlatform()) {
    eng::Transform& platform = *movingPlatform.activePlatform;
    // How far the platform has carried the remembered contact point since the last step. This move
    // comes before `lastPosition` is taken, so the carry does not count as the body's own
    // velocity.
    Vec3 moveDistance = platform.transform_point(movingPlatform.activeLocalPoint) - movingPlatform.activeGlobalPoint;
    if (moveDistance != Vec3(0)) body.move(moveDistance);
    eng::Quat newGlobalRotation = platform.rotation() * movingPlatform.activeLocalRotation;
    eng::Quat rotationDiff = newGlobalRotation * glm::inverse(movingPlatform.activeGlobalRotation);
    // Only the yaw is passed on, so a tilting platform does not tip the body over.
    float yRotation = eng::euler_angles(rotationDiff).y;
    if (yRotation != 0) tr->rotate({0, yRotation, 0});
  }

  const Vec3 lastPosition = tr->position();
  Vec3 currentMovementOffset = velocity * dt;
  // Presses a grounded body down by at least the step height, so it follows steps and falling
  // slopes instead of leaving the ground. With a step offset of 0.3, speed 5 and 0.02 s, the
  // horizontal path is 0.1 and 0.3 is used.
  const float pushDownOffset = std::max(body.step_offset(), eng::magnitude({currentMovementOffset.x, 0, currentMovementOffset.z}));
  if (grounded) currentMovementOffset -= pushDownOffset * eng::vec3::up;

  // Platform and normal must be cleared before the move: the hit callback fills them in, and the
  // code below takes a normal still at zero as no ground.
  movingPlatform.hitPlatform.reset();
  groundNormal = Vec3(0);
  movement.collisionFlags = body.move(currentMovementOffset);
  movement.lastHitPoint = movement.hitPoint;
  lastGroundNormal = groundNormal;

  // Staying on the same platform leaves `lastMatrix` and `newPlatform` alone, so its velocity goes
  // on being measured.
  if (movingPlatform.enabled && movingPlatform.hitPlatform && !(movingPlatform.activePlatform == movingPlatform.hitPlatform)) {
    movingPlatform.activePlatform = movingPlatform.hitPlatform;
    movingPlatform.lastMatrix = movingPlatform.hitPlatform->local_to_world();
    movingPlatform.newPlatform = true;
  }

  // Collisions may slow the body along its wanted direction but never turn it.
  const Vec3 oldHVelocity(velocity.x, 0, velocity.z);
  movement.velocity = (tr->position() - lastPosition) / dt;
  const Vec3 newHVelocity(movement.velocity.x, 0, movement.velocity.z);
  if (oldHVelocity == Vec3(0)) {
    movement.velocity = Vec3(0, movement.velocity.y, 0);
  } else {
    // The share of the wanted motion achieved: 3 of 5 units per second gives 0.6, being pushed
    // backwards gives 0, and a push forwards is capped at 1.
    float projected = glm::dot(newHVelocity, oldHVelocity) / sqr_magnitude(oldHVelocity);
    movement.velocity = oldHVelocity * eng::clamp01(projected) + movement.velocity.y * eng::vec3::up;
  }

  // The measured fall includes the push-down offset. Without this step, 0.3 units in 0.02 s would
  // be kept as a fall speed of 15.
  if (movement.velocity.y < velocity.y - 0.001f) {
    if (movement.velocity.y < 0)
      movement.velocity.y = velocity.y;  // a push downward is ignored
    else
      jumping.holdingJumpButton = false;  // the rise was blocked
  }

  // A jump has already cleared `grounded` before the move, so it does not pass through here and
  // sends no "OnFall".
  if (grounded && !IsGroundedTest()) {
    grounded = false;
    if (TransfersOnLeaving()) {
      movement.frameVelocity = movingPlatform.platformVelocity;
      movement.velocity += movingPlatform.platformVelocity;
    }
    eng::send_message(game_object(), "OnFall");
    // Takes back the push-down, so that the fall starts from the height the body had without it.
    tr->set_position(tr->position() + pushDownOffset * eng::vec3::up);
  } else if (!grounded && IsGroundedTest()) {
    grounded = true;
    jumping.jumping = false;
    start_routine(SubtractNewPlatformVelocity());
    eng::send_message(game_object(), "OnLand");
  }

  // Comes last, because the next step measures the platform's carry from the body's final pose.
  if (MoveWithPlatform()) RememberPlatformPose();
}

void CharacterMotor::RememberPlatformPose() {
  eng::Transform& platform = *movingPlatform.activePlatform;
  const eng::CharacterController& body = *controller;
  // The centre of the capsule's lower sphere. With centre 0, height 2 and radius 0.5 it lies at
  // -0.5, half a unit above the bottom.
  movingPlatform.activeGlobalPoint = tr->position() + Vec3(0, body.center().y - body.height() * 0.5f + body.radius(), 0);
  movingPlatform.activeLocalPoint = platform.inverse_transform_point(movingPlatform.activeGlobalPoint);
  movingPlatform.activeGlobalRotation = tr->rotation();
  movingPlatform.activeLocalRotation = glm::inverse(platform.rotation()) * movingPlatform.activeGlobalRotation;
}

Vec3 CharacterMotor::ApplyInputVelocityChange(Vec3 velocity, float dt) {
  if (!canControl) inputMoveDirection = Vec3(0);
  Vec3 desiredVelocity;
  if (grounded && TooSteep()) {
    // The horizontal part of the ground normal points downhill.
    Vec3 slide = eng::normalized({groundNormal.x, 0, groundNormal.z});
    Vec3 along = project(inputMoveDirection, slide);
    // With full input downhill and the defaults, the slide runs at (1 + 0.4) * 15 = 21; full input
    // uphill slows it to 9.
    desiredVelocity = (slide + along * sliding.speedControl + (inputMoveDirection - along) * sliding.sidewaysControl) * sliding.slidingSpeed;
  } else {
    desiredVelocity = GetDesiredHorizontalVelocity();
  }
  if (movingPlatform.enabled && movingPlatform.movementTransfer == PermaTransfer) {
    // Keeps the inherited platform speed in the target, so air control does not brake it away. A
    // ground contact sets `frameVelocity` back to zero.
    desiredVelocity += movement.frameVelocity;
    desiredVelocity.y = 0;
  }
  if (grounded) {
    Vec3 sideways = glm::cross(eng::vec3::up, desiredVelocity);
    // Tilts the wanted velocity into the ground plane but keeps its length.
    desiredVelocity = eng::normalized(glm::cross(sideways, groundNormal)) * eng::magnitude(desiredVelocity);
  } else {
    // Keeps the acceleration limit purely horizontal in the air; the gravity code brings the
    // vertical speed back from `movement.velocity`.
    velocity.y = 0;
  }
  // At 30 and 0.02 s the velocity changes by at most 0.6 per step, so reaching 5 from rest takes
  // nine steps.
  const float maxVelocityChange = GetMaxAcceleration(grounded) * dt;
  Vec3 change = desiredVelocity - velocity;
  if (sqr_magnitude(change) > maxVelocityChange * maxVelocityChange) change = eng::normalized(change) * maxVelocityChange;
  if (grounded || canControl) velocity += change;
  if (grounded) velocity.y = std::min(velocity.y, 0.f);
  return velocity;
}

Vec3 CharacterMotor::ApplyGravityAndJumping(Vec3 velocity, float dt) {
  const float now = static_cast<float>(eng::Time::time());
  if (!inputJump || !canControl) {
    jumping.holdingJumpButton = false;
    // A negative time means no press is pending.
    jumping.lastButtonDownTime = -100;
  }
  // Only the first step of a press is stamped, so holding the button does not renew it.
  if (inputJump && jumping.lastButtonDownTime < 0 && canControl) jumping.lastButtonDownTime = now;

  if (grounded) {
    velocity.y = std::min(0.f, velocity.y) - gravity * dt;
  } else {
    velocity.y = movement.velocity.y - gravity * 2 * dt;
    // While held, the jump gets one gravity back along `jumpDir`. With the defaults the launch
    // speed is about 5.66, so this lasts 1.6 / 5.66, about 0.28 s.
    if (jumping.jumping && jumping.holdingJumpButton &&
        now < jumping.lastStartTime + jumping.extraHeight / CalculateJumpVerticalSpeed(jumping.baseHeight))
      velocity += jumping.jumpDir * gravity * dt;
    velocity.y = std::max(velocity.y, -maxFallSpeed);
  }

  if (grounded) {
    // A press made less than 0.2 s before landing, and still held, triggers the jump on landing.
    if (jumping.enabled && canControl && now - jumping.lastButtonDownTime < 0.2f) {
      grounded = false;
      jumping.jumping = true;
      jumping.lastStartTime = now;
      jumping.lastButtonDownTime = -100;
      jumping.holdingJumpButton = true;
      jumping.jumpDir = slerp_vector(eng::vec3::up, groundNormal, TooSteep() ? jumping.steepPerpAmount : jumping.perpAmount);
      // Drops the downward speed added above, which would otherwise weaken the launch.
      velocity.y = 0;
      velocity += jumping.jumpDir * CalculateJumpVerticalSpeed(jumping.baseHeight);
      if (TransfersOnLeaving()) {
        movement.frameVelocity = movingPlatform.platformVelocity;
        velocity += movingPlatform.platformVelocity;
      }
      eng::send_message(game_object(), "OnJump");
    } else {
      jumping.holdingJumpButton = false;
    }
  }
  return velocity;
}

Vec3 CharacterMotor::GetDesiredHorizontalVelocity() const {
  const Vec3 local = tr->inverse_transform_direction(inputMoveDirection);
  float maxSpeed = MaxSpeedInDirection(local);
  if (grounded) {
    // Clamped so that rounding past 1 gives no NaN.
    float slope = std::asin(std::clamp(eng::normalized(movement.velocity).y, -1.f, 1.f)) / kDegToRad;
    // The angle is that of last step's velocity: climbing at 45 degrees halves the speed with the
    // default curve, while going downhill leaves it whole.
    maxSpeed *= slopeSpeedMultiplier.Evaluate(slope);
  }
  // The input's length still counts, so half a push gives half the speed.
  return tr->transform_direction(local * maxSpeed);
}

void CharacterMotor::on_controller_collider_hit(const eng::ControllerColliderHit& hit) {
  // Keeps the most upright normal among the contacts of a downward move. A rising body records no
  // ground, so a jump does not land at once on the floor it leaves.
  if (!(hit.normal.y > 0 && hit.normal.y > groundNormal.y && hit.move_direction.y < 0)) return;
  // A contact within about 0.03 units of the last one keeps the old normal, which steadies it on
  // edges.
  if (sqr_magnitude(hit.point - movement.lastHitPoint) > 0.001f || lastGroundNormal == Vec3(0))
    groundNormal = hit.normal;
  else
    groundNormal = lastGroundNormal;
  // Whatever gives the ground contact counts as a platform, whether it moves or not.
  movingPlatform.hitPlatform = &hit.transform();
  movement.hitPoint = hit.point;
  movement.frameVelocity = Vec3(0);
}

// Turns the velocity relative to the platform after landing. On a new platform it first waits for
// physics steps, in which TrackPlatform can measure that platform's velocity.
eng::Routine CharacterMotor::SubtractNewPlatformVelocity() {
  if (!TransfersOnLeaving()) co_return;
  if (movingPlatform.newPlatform) {
    eng::Ref<eng::Transform> platform = movingPlatform.activePlatform;
    co_await eng::NextPhysicsStep{};
    co_await eng::NextPhysicsStep{};
    if (grounded && platform == movingPlatform.activePlatform) co_await eng::NextFrame{};
  }
  movement.velocity -= movingPlatform.platformVelocity;
}

bool CharacterMotor::TooSteep() const {
  // With a limit of 45 degrees, a normal whose y is 0.707 or less is too steep; a zero normal also
  // counts.
  return groundNormal.y <= std::cos(controller->slope_limit() * kDegToRad);
}

float CharacterMotor::GetMaxAcceleration(bool isGrounded) const {
  return isGrounded ? maxGroundAcceleration : maxAirAcceleration;
}

float CharacterMotor::CalculateJumpVerticalSpeed(float targetJumpHeight) const {
  // The launch speed that reaches the height under single gravity.
  return std::sqrt(2 * targetJumpHeight * gravity);
}

float CharacterMotor::MaxSpeedInDirection(Vec3 q) const {
  if (q == Vec3(0)) return 0;
  const float b = boostMults;
  const float forward = q.z > 0 ? maxForwardSpeed : maxBackwardsSpeed;
  // Stretches the forward axis to form an ellipse of speeds. With boost 1, forward 8 and sideways
  // 4, e is 2: straight ahead gives 8, sideways 4.
  const float e = b * ((forward * b) / maxSidewaysSpeed);
  Vec3 t = eng::normalized({q.x, 0, q.z / e});
  return eng::magnitude({t.x, 0, e * t.z}) * maxSidewaysSpeed * b;
}

bool CharacterMotor::MoveWithPlatform() const {
  // PermaLocked keeps carrying the body in the air as well.
  return movingPlatform.enabled && (grounded || movingPlatform.movementTransfer == PermaLocked) &&
         movingPlatform.activePlatform;
}

// Accepts almost vertical slopes as ground; TooSteep then makes the body slide on them.
bool CharacterMotor::IsGroundedTest() const { return groundNormal.y > 0.01f; }

void CharacterMotor::reflect(eng::TypeBuilder<CharacterMotor>& type) {
  ENG_FIELD(canControl);
  ENG_FIELD(boostMults);
  ENG_FIELD(maxForwardSpeed);
  ENG_FIELD(maxSidewaysSpeed);
  ENG_FIELD(maxBackwardsSpeed);
  ENG_FIELD(useFixedStep);
  ENG_FIELD(maxGroundAcceleration);
  ENG_FIELD(maxAirAcceleration);
  ENG_FIELD(gravity);
  ENG_FIELD(maxFallSpeed);
  ENG_FIELD(inputMoveDirection);
  ENG_FIELD(inputJump);
  ENG_FIELD(grounded);
  ENG_FIELD(groundNormal);
  ENG_FIELD(controller);
}

ENG_REGISTER_TYPE(CharacterMotor, eng::Behaviour) {
  CharacterMotor::reflect(type);
  register_snake_copies(type);
}
