/*
 * Runs one rifle as a state machine held in gunState: Shoot and Reload start a change, and
 * run_cycle, called from update, carries it on by the clock and by clip progress. AmmoIn is the
 * chambered round, Clip the rounds behind it and AmmoPack the reserve. A bolt-action shot goes
 * from ready through cooling to ready, where the empty chamber starts the bolt, or a reload if
 * Clip is empty too. The zoom methods just set Zooming and IndexZoom; ease_zoom moves the camera
 * towards them. awake stores the rest pose that SetActive and fixed_update build on.
 */
#include "player/Gun.h"

#include <algorithm>
#include <cmath>

#include "platform/animation.h"
#include "platform/character_controller.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"
#include "platform/random.h"
#include "platform/reflect.h"
#include "player/FPSController.h"

using eng::Vec3;

namespace {
// The fraction of a clip played; a rifle without that clip never gets past 0.
float clip_progress(const eng::Animation& animation, std::string_view name) {
  const eng::AnimationState* state = animation.state(name);
  return state ? state->normalized_time() : 0.f;
}
}  // namespace

void Gun::awake() {
  // The rest pose must be stored before the model is lowered by 1 below; fixed_update then eases
  // it back up to positionTemp, which looks like raising the rifle.
  rotationTemp = transform().local_rotation();
  positionTemp = transform().local_position();
  transform().set_local_position(positionTemp - Vec3(0, 1, 0));
}

void Gun::start() {
  FPSmotor = transform().root()->game_object().get_component_in_children<FPSController>();
  Zooming = false;
  audiosource = game_object().get_component<eng::AudioSource>();
  // fovTemp is the view that ease_zoom returns to when not zooming; GunHanddle::start also writes
  // it when it hands over its camera.
  if (NormalCamera) fovTemp = NormalCamera->field_of_view;
  // The chamber holds at most one round; a starting value of 0 stays 0 and makes the first cycle
  // work the bolt.
  AmmoIn = std::min(AmmoIn, 1);
}

void Gun::play_once(const eng::ResourceRef<eng::AudioClip>& clip) {
  if (clip && audiosource) audiosource->play_one_shot(clip);
}

void Gun::Shoot() {
  // With FireRate 0.2, a shot at 10.0 blocks the next until the clock has passed 10.2. The state
  // test also refuses fire during cooling, bolt and reload.
  if (!Active || !(eng::Time::time() > timefire + FireRate) || gunState != kReady) return;
  if (AmmoIn >= 1) {
    if (FPSmotor) FPSmotor->Stun(KickPower);
    if (SoundGunFire && audiosource) {
      audiosource->play_one_shot(SoundGunFire);
      shot = true;
    }
    fire_bullets();
    boltout = false;
    if (auto* animation = game_object().get_component<eng::Animation>()) {
      animation->stop();
      animation->play(ShootPose);
    }
    // One moment starts two waits: FireRate is measured from timefire, CooldownTime from
    // cooldowntime.
    timefire = cooldowntime = static_cast<float>(eng::Time::time());
    if (!SemiAuto) {
      gunState = kCooling;
      AmmoIn -= 1;
    } else {
      if (Shell && ShellSpawn) {
        eject_shell();
        shot = false;
      }
      if (Clip >= 1) {
        Clip -= 1;
        AmmoIn = 1;
      } else {
        gunState = kReloadRequested;
      }
    }
  }
  // Comes after the shot on purpose: when Clip is at 0 it replaces the kCooling set above, so
  // firing the last chambered round leads straight to the reload without a cool-down.
  if (Clip <= 0) gunState = kReloadRequested;
}

void Gun::fire_bullets() {
  for (int i = 0; i < BulletNum && Bullets; ++i) {
    eng::Camera& camera = *NormalCamera;
    // The bullets start at the middle of the screen at depth 0, that is from the camera and not
    // from the rifle's muzzle.
    Vec3 spawn = camera.screen_to_world_point(
        {static_cast<float>(eng::Application::screen_width() / 2), static_cast<float>(eng::Application::screen_height() / 2), 0});
    eng::GameObject& bullet = eng::instantiate(*Bullets, spawn, camera.transform().rotation());
    auto scatter = [this] { return static_cast<float>(eng::Rand::range(-Spread, Spread)); };
    Vec3 aim{Offset.x + scatter(), Offset.y + scatter(), scatter()};
    // The factor 0.001 turns Offset and scatter into small changes of a unit direction: a Spread
    // of 10 adds at most 0.01 per axis, roughly half a degree. Scatter is drawn anew for each axis
    // and bullet, while Offset shifts them all alike.
    bullet.transform().set_rotation(eng::look_rotation(camera.transform().forward() + 0.001f * aim));
    eng::destroy(bullet, LifeTimeBullet);
  }
}

// Callers test Shell and ShellSpawn first, since both are used here unchecked. A shell without a
// rigidbody gets no push but is still removed after 5 seconds.
void Gun::eject_shell() {
  eng::GameObject& shell = eng::instantiate(*Shell, ShellSpawn->position(), ShellSpawn->rotation());
  if (auto* body = shell.get_component<eng::Rigidbody>()) {
    body->add_force(ShellSpawn->right() * 2.f);
    body->add_torque(eng::euler_angles(eng::Rand::rotation()) * 10.f);
  }
  eng::destroy(shell, 5);
}

// Steps up through the list and switches zoom off after the last entry: with three entries and
// IndexZoom 0, three calls give 1, 2, then 0 with Zooming false. The cast to int matters for an
// empty list, where size minus 1 must be -1 and not a huge unsigned number.
void Gun::ZoomToggle() {
  Zooming = true;
  if (IndexZoom < static_cast<int>(ZoomFOVLists.size()) - 1) {
    IndexZoom += 1;
  } else {
    IndexZoom = 0;
    Zooming = false;
  }
}

// Stops at both ends of the list instead of wrapping, and leaves Zooming alone. A plus of 0 steps
// down like a negative one.
void Gun::ZoomDelta(int plus) {
  if (!Active) return;
  if (plus >= 1) {
    if (IndexZoom < static_cast<int>(ZoomFOVLists.size()) - 1) IndexZoom += 1;
  } else if (IndexZoom > 0) {
    IndexZoom -= 1;
  }
}

// Rounds left in the rifle are dropped, not returned to AmmoPack: with 12 in Clip and 90 in
// reserve, a finite reload ends with 30 and 60.
void Gun::Reload() {
  if (gunState != kReady) return;
  Clip = 0;
  AmmoIn = 0;
  gunState = kReloadRequested;
}

// Clears zoom and camera view so that the next rifle starts unzoomed, and lowers the model so that
// it rises again. gunState and the ammunition are kept, so a rifle put away during a reload is
// still in that state when it returns.
void Gun::SetActive(bool active) {
  Active = active;
  game_object().set_active(active);
  IndexZoom = 0;
  Zooming = false;
  transform().set_local_position(positionTemp - Vec3(0, 1, 0));
  if (NormalCamera) NormalCamera->field_of_view = fovTemp;
}

void Gun::update() {
  if (HideGunWhileZooming && FPSmotor && NormalCamera->enabled()) FPSmotor->HideGun(!Zooming);
  // A rifle without an Animation skips everything below, which lets run_cycle require that
  // component.
  if (!game_object().get_component<eng::Animation>() || !Active) return;
  run_cycle();
  if (FPSmotor) {
    float mult = Zooming ? MouseSensitiveZoom : MouseSensitive;
    // MouseSensitiveZoom is worked out by ease_zoom further down, so a new zoom step changes the
    // look speed one frame later.
    FPSmotor->sensitivityXMult = FPSmotor->sensitivityYMult = mult;
    FPSmotor->Noise = Zooming;
  }
  ease_zoom();
  // Sound slows down with time, but not below half pitch: a time scale of 0.2 gives 0.5.
  if (audiosource) audiosource->pitch = std::max(eng::Time::time_scale(), 0.5f);
}

void Gun::run_cycle() {
  const double now = eng::Time::time();
  switch (gunState) {
    case kReady: {
      if (AmmoIn >= 1) break;
      if (Clip < 1) {
        gunState = kReloadRequested;
        break;
      }
      eng::Animation& animation = game_object().require_component<eng::Animation>();
      animation.set_default_clip(BoltPose);
      animation.cross_fade(BoltPose, 0.5f);
      gunState = kBolt;
      if (FPSmotor && Zooming) {
        FPSmotor->CameraForceRotation({0, 0, 20});
        FPSmotor->Stun(0.2f);
      }
      play_once(SoundBoltStart);
      // The round leaves Clip when the bolt starts and reaches AmmoIn when it ends. Reload is
      // refused in between, so it cannot be lost on the way.
      Clip -= 1;
      break;
    }
    case kCooling:
      if (now >= cooldowntime + CooldownTime) gunState = kReady;
      break;
    case kBolt: {
      eng::Animation& animation = game_object().require_component<eng::Animation>();
      animation.play();
      float t = clip_progress(animation, BoltPose);
      // BoltTime is a fraction of the clip, not seconds: 0.35 ejects after 35 percent. boltout
      // limits this to one shell, as the test holds on many frames; Shoot clears it.
      if (t > BoltTime && Shell && ShellSpawn && !boltout) {
        eject_shell();
        boltout = true;
        if (FPSmotor && Zooming) {
          FPSmotor->CameraForceRotation({0, 0, -5});
          FPSmotor->Stun(0.1f);
        }
      }
      if (clip_progress(animation, BoltPose) > 0.9f) {
        AmmoIn = 1;
        gunState = kReady;
        animation.cross_fade(IdlePose, 0.3f);
        play_once(SoundBoltEnd);
      }
      break;
    }
    case kReloadRequested: {
      eng::Animation& animation = game_object().require_component<eng::Animation>();
      if (animation.state(ReloadPose) && (AmmoPack > 0 || InfinityAmmo)) {
        animation.set_default_clip(ReloadPose);
        animation.cross_fade(ReloadPose, 0.5f);
        Zooming = false;
        gunState = kReloading;
        play_once(SoundReloadStart);
      } else {
        // Without a reload clip or reserve the state falls back to ready. An empty rifle then
        // alternates between the two states, and Shoot finds no round to fire.
        gunState = kReady;
      }
      break;
    }
    case kReloading: {
      eng::Animation& animation = game_object().require_component<eng::Animation>();
      if (!animation.state(ReloadPose)) {
        gunState = kReady;
        break;
      }
      if (animation.clip.name() != ReloadPose) {
        animation.set_default_clip(ReloadPose);
        animation.cross_fade(ReloadPose, 0.5f);
      }
      if (clip_progress(animation, ReloadPose) > 0.8f) {
        gunState = kReady;
        // Shoot, Reload and the ready state request a reload with Clip empty, so Clip is set and
        // not added to. With ClipSize 30, a reserve of 90 becomes 60, while a reserve of 12 gives
        // a Clip of 12 and leaves 0. AmmoIn is not filled here; if it is 0, the ready state works
        // the bolt next.
        if (InfinityAmmo) {
          Clip = ClipSize;
        } else if (AmmoPack >= ClipSize) {
          AmmoPack -= ClipSize;
          Clip = ClipSize;
        } else {
          Clip = AmmoPack;
          AmmoPack = 0;
        }
        if (Clip > 0) {
          animation.cross_fade(IdlePose, 0.3f);
          play_once(SoundReloadEnd);
        }
      }
      break;
    }
    default:
      break;
  }
}

void Gun::ease_zoom() {
  eng::Camera& camera = *NormalCamera;
  if (Zooming) {
    // A zoom index outside the list ends this frame's step here, the view unchanged.
    if (ZoomFOVLists.empty()) return;
    float target = eng::at(ZoomFOVLists, IndexZoom);
    // The look speed shrinks with the view angle: at MouseSensitive 1, a target of 20 gives 0.32
    // and a target of 5 gives 0.08.
    MouseSensitiveZoom = MouseSensitive * 0.16f / 10 * target;
    // Each frame closes a tenth of the gap: from 60 towards 20 the view goes to 56, then 52.4.
    camera.field_of_view += (target - camera.field_of_view) / 10;
  } else {
    camera.field_of_view += (fovTemp - camera.field_of_view) / 10;
  }
}

void Gun::fixed_update() {
  if (!FPSmotor || !Active) return;
  auto* controller = FPSmotor->game_object().get_component<eng::CharacterController>();
  // The speed is half the controller's velocity, so the limits below mean velocities of 4 and 2:
  // at 5 the sway is widest, at 3 it is medium.
  float speed = std::clamp(controller ? glm::length(controller->velocity()) * 0.5f : 0.f, 0.f, 10.f);
  float frequency = 0, amplitude = 0.05f;
  if (speed > 2) {
    frequency = 1.4f;
    amplitude = 0.2f;
  } else if (speed >= 1) {
    frequency = 1;
    amplitude = 0.1f;
  }
  const float t = static_cast<float>(eng::Time::time());
  const float step = eng::Time::fixed_delta_time();
  // The vertical sway runs at twice the sideways rate, which draws a figure of eight. At frequency
  // 0 the sine is 0 and the cosine 1, so a standing player's rifle rests still, 0.015 above
  // positionTemp.
  Vec3 target = positionTemp + Vec3(amplitude * 0.2f * std::sin(frequency * t * 5), amplitude * 0.3f * std::cos(frequency * t * 10), 0);
  transform().set_local_position(eng::lerp(transform().local_position(), target, step * 4));
  Vec3 rest = eng::euler_angles(rotationTemp);
  // The angles start from the stored rest rotation, not the current one, so the look lag and the
  // sideways roll do not add up over time.
  eng::Quat aim = eng::euler(rest.x + FPSmotor->rotationDif.x, rest.y + FPSmotor->rotationDif.y, rest.z + 7 * FPSmotor->direction.x);
  transform().set_local_rotation(eng::slerp(transform().local_rotation(), aim, step * 3));
}

void Gun::on_gui() {
  if (!Active || !NormalCamera->enabled()) return;
  const float width = static_cast<float>(eng::Application::screen_width());
  const float height = static_cast<float>(eng::Application::screen_height());
  if (!Zooming && CrosshairImg) {
    eng::Gui::set_color({1, 1, 1, 0.8f});
    float w = static_cast<float>(CrosshairImg->width), h = static_cast<float>(CrosshairImg->height);
    eng::Gui::draw_texture({width / 2 - w / 2, height / 2 - h / 2, w, h}, CrosshairImg.name());
    // The colour is shared GUI state; without this reset, later drawing would keep the crosshair's
    // 0.8 alpha.
    eng::Gui::set_color({1, 1, 1, 1});
  } else if (Zooming && CrosshairZoom) {
    // The scope is a centred square as tall as the screen: at 1920 by 1080 it starts at x 420 and
    // is 1080 wide.
    eng::Gui::draw_texture({width / 2 - height / 2, 0, height, height}, CrosshairZoom.name());
    eng::Gui::label_style().font_size = 24;
    eng::Gui::label_style().text_color = {0, 0, 0, 1};
  }
}

ENG_REGISTER_TYPE(Gun, eng::Behaviour) {
  ENG_FIELD(Active);
  ENG_FIELD(Bullets);
  ENG_FIELD(LifeTimeBullet);
  ENG_FIELD(Shell);
  ENG_FIELD(ShellSpawn);
  ENG_FIELD(NormalCamera);
  ENG_FIELD(FireRate);
  ENG_FIELD(KickPower);
  ENG_FIELD(ZoomFOVLists);
  ENG_FIELD(IndexZoom);
  ENG_FIELD(Offset);
  ENG_FIELD(CooldownTime);
  ENG_FIELD(BoltTime);
  ENG_FIELD(CrosshairImg);
  ENG_FIELD(CrosshairZoom);
  ENG_FIELD(HideGunWhileZooming);
  ENG_FIELD(SoundGunFire);
  ENG_FIELD(SoundBoltEnd);
  ENG_FIELD(SoundBoltStart);
  ENG_FIELD(SoundReloadStart);
  ENG_FIELD(SoundReloadEnd);
  ENG_FIELD(MouseSensitive);
  ENG_FIELD(Zooming);
  ENG_FIELD(SemiAuto);
  ENG_FIELD(InfinityAmmo);
  ENG_FIELD(BulletNum);
  ENG_FIELD(Spread);
  ENG_FIELD(Clip);
  ENG_FIELD(ClipSize);
  ENG_FIELD(AmmoIn);
  ENG_FIELD(AmmoPack);
  ENG_FIELD(MouseSensitiveZoom);
  ENG_FIELD(boltout);
  ENG_FIELD(timefire);
  ENG_FIELD(gunState);
  ENG_FIELD(fovTemp);
  ENG_FIELD(cooldowntime);
  ENG_FIELD(IdlePose);
  ENG_FIELD(ShootPose);
  ENG_FIELD(ReloadPose);
  ENG_FIELD(BoltPose);
  ENG_METHOD(Shoot);
  ENG_METHOD(Zoom);
  ENG_METHOD(ZoomToggle);
  ENG_METHOD(Reload);
  ENG_STATIC(shot);
}
