#pragma once
// One rifle of the player rig. The active rifle turns the fire input into a bolt-action shot (fire
// rate, kick, fire sound, the bullets from the centre of the view, the shoot clip) and runs its own
// cycle of cool-down, bolt, shell ejection and reload every frame. It owns the zoom, eased onto the
// view camera, the crosshair and the scope picture, and sways the rifle model between shots.
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/resources.h"
#include "platform/material.h"

class FPSController;

class Gun : public eng::Behaviour {
 public:
  enum State { kReady = 0, kCooling = 1, kBolt = 2, kReloadRequested = 3, kReloading = 4 };

  static inline bool shot = false;  // a shot's fire sound has played since the mission started
  bool Active = true;
  eng::Ref<eng::GameObject> Bullets;
  float LifeTimeBullet = 5;
  eng::Ref<eng::GameObject> Shell;
  eng::Ref<eng::Transform> ShellSpawn;
  eng::Ref<eng::Camera> NormalCamera;
  float FireRate = 0.2f;
  float KickPower = 10;
  std::vector<float> ZoomFOVLists;
  int IndexZoom = 0;
  eng::Vec2 Offset{0, 0};
  float CooldownTime = 0.8f;
  float BoltTime = 0.35f;
  eng::ResourceRef<eng::Texture> CrosshairImg;
  eng::ResourceRef<eng::Texture> CrosshairZoom;
  bool HideGunWhileZooming = true;
  eng::ResourceRef<eng::AudioClip> SoundGunFire;
  eng::ResourceRef<eng::AudioClip> SoundBoltEnd;
  eng::ResourceRef<eng::AudioClip> SoundBoltStart;
  eng::ResourceRef<eng::AudioClip> SoundReloadStart;
  eng::ResourceRef<eng::AudioClip> SoundReloadEnd;
  float MouseSensitive = 1;
  bool Zooming = false;
  bool SemiAuto = false;
  bool InfinityAmmo = true;
  int BulletNum = 1;
  int Spread = 0;
  int Clip = 30;
  int ClipSize = 30;
  int AmmoIn = 1;
  int AmmoPack = 90;
  float MouseSensitiveZoom = 0.5f;
  bool boltout = false;
  float timefire = 0;
  int gunState = kReady;
  eng::Ref<eng::AudioSource> audiosource;
  float fovTemp = 0;
  float cooldowntime = 0;
  eng::Quat rotationTemp{1, 0, 0, 0};
  eng::Vec3 positionTemp{0, 0, 0};
  std::string IdlePose = "Idle";
  std::string ShootPose = "Shoot";
  std::string ReloadPose = "Reload";
  std::string BoltPose = "Bolt";
  eng::Ref<FPSController> FPSmotor;

  void awake() override;
  void start() override;
  void update() override;
  void fixed_update() override;
  void on_gui() override;

  void Shoot();
  void Zoom() { Zooming = !Zooming; }
  void ZoomToggle();
  void ZoomDelta(int plus);
  void Reload();
  void OffsetAdjust(eng::Vec2 adj) { Offset += adj; }
  void SetActive(bool active);

 private:
  void fire_bullets();
  void eject_shell();
  void play_once(const eng::ResourceRef<eng::AudioClip>& clip);
  void run_cycle();
  void ease_zoom();
};
