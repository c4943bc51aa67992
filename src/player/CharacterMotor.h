#pragma once
// The player rig's body: moves the rig's character controller by a wanted direction with ground and
// air acceleration limits, gravity twice as strong in the air, a jump whose lift lasts while the
// button is held, sliding down slopes steeper than the controller's limit, and carrying by moving
// platforms. Sends "OnFall", "OnLand" and "OnJump" to its own object.
#include <limits>
#include <vector>

#include "platform/behaviour.h"
#include "platform/character_controller.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/reflect.h"
#include "platform/routine.h"
#include "platform/transform.h"
#include "snake_copies/SnakeCarrier.h"

class CharacterMotor : public SnakeCarrier<eng::Behaviour, snake_forms::kTrimmedTrigger> {
 public:
  enum MovementTransferOnJump { None = 0, InitTransfer = 1, PermaTransfer = 2, PermaLocked = 3 };

  // A curve through keys with flat tangents (smooth steps between keys), held outside them.
  struct FlatCurve {
    struct Key {
      float time;
      float value;
    };
    std::vector<Key> keys;
    float Evaluate(float time) const;
  };

  struct CharacterMotorMovement {
    eng::CollisionFlags collisionFlags = eng::CollisionFlags::None;
    eng::Vec3 velocity{0, 0, 0};
    eng::Vec3 frameVelocity{0, 0, 0};
    eng::Vec3 hitPoint{0, 0, 0};
    eng::Vec3 lastHitPoint{std::numeric_limits<float>::infinity(), 0, 0};
  };

  struct CharacterMotorJumping {
    bool enabled = true;
    float baseHeight = 1.6f;
    float extraHeight = 1.6f;
    float perpAmount = 2;
    float steepPerpAmount = 1.5f;
    bool jumping = false;
    bool holdingJumpButton = false;
    float lastStartTime = 0;
    float lastButtonDownTime = -100;
    eng::Vec3 jumpDir{0, 1, 0};
  };

  struct CharacterMotorMovingPlatform {
    bool enabled = true;
    MovementTransferOnJump movementTransfer = PermaTransfer;
    eng::Ref<eng::Transform> hitPlatform;
    eng::Ref<eng::Transform> activePlatform;
    eng::Vec3 activeLocalPoint{0, 0, 0};
    eng::Vec3 activeGlobalPoint{0, 0, 0};
    eng::Quat activeLocalRotation{1, 0, 0, 0};
    eng::Quat activeGlobalRotation{1, 0, 0, 0};
    eng::Mat4 lastMatrix{1};
    eng::Vec3 platformVelocity{0, 0, 0};
    bool newPlatform = false;
  };

  struct CharacterMotorSliding {
    bool enabled = true;
    float slidingSpeed = 15;
    float sidewaysControl = 1;
    float speedControl = 0.4f;
  };

  bool canControl = true;
  float boostMults = 1;
  float maxForwardSpeed = 5;
  float maxSidewaysSpeed = 5;
  float maxBackwardsSpeed = 5;
  FlatCurve slopeSpeedMultiplier{{{-90, 1}, {0, 1}, {90, 0}}};
  float maxGroundAcceleration = 30;
  float maxAirAcceleration = 20;
  float gravity = 10;
  float maxFallSpeed = 20;
  eng::Vec3 inputMoveDirection{0, 0, 0};
  bool inputJump = false;
  bool grounded = true;
  eng::Vec3 groundNormal{0, 0, 0};
  eng::Ref<eng::CharacterController> controller;

  void awake() override;
  void update() override;
  void fixed_update() override;
  void on_controller_collider_hit(const eng::ControllerColliderHit& hit) override;

  bool TooSteep() const;
  float GetMaxAcceleration(bool isGrounded) const;
  float CalculateJumpVerticalSpeed(float targetJumpHeight) const;
  float MaxSpeedInDirection(eng::Vec3 desiredMovementDirection) const;
  bool MoveWithPlatform() const;
  bool IsGroundedTest() const;

  // The motion state and the jump, platform and slide settings, for scenes' code and tests.
  CharacterMotorMovement& movement_state() { return movement; }
  CharacterMotorJumping& jumping_settings() { return jumping; }
  CharacterMotorMovingPlatform& moving_platform() { return movingPlatform; }

  static void reflect(eng::TypeBuilder<CharacterMotor>& type);

 private:
  void UpdateFunction(float dt);
  void TrackPlatform(float dt);
  eng::Vec3 ApplyInputVelocityChange(eng::Vec3 velocity, float dt);
  eng::Vec3 ApplyGravityAndJumping(eng::Vec3 velocity, float dt);
  eng::Vec3 GetDesiredHorizontalVelocity() const;
  bool TransfersOnLeaving() const;
  void RememberPlatformPose();
  eng::Routine SubtractNewPlatformVelocity();

  bool useFixedStep = true;
  CharacterMotorMovement movement;
  CharacterMotorJumping jumping;
  CharacterMotorMovingPlatform movingPlatform;
  CharacterMotorSliding sliding;
  eng::Vec3 lastGroundNormal{0, 0, 0};
  eng::Ref<eng::Transform> tr;
};
