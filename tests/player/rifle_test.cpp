// The rifle's shot, cycle, zoom and selection, on the range's player rig.
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/gui.h"
#include "platform/material.h"
#include "platform/resources.h"
#include "platform/settings_store.h"
#include "missions/GuiScript.h"
#include "player/AS_Bullet.h"
#include "player/FPSController.h"
#include "player/FPSInputControllerMobile.h"
#include "player/General.h"
#include "player/Gun.h"
#include "player/GunHanddle.h"
#include "game_fixture.h"

namespace game::test {
namespace {

struct RifleTest : GameTest {
  void SetUp() override {
    ASSERT_TRUE(engine.load_scene_now("range"));
    frames(6);  // the short fly-in at the range's start hands the view to the player
    // The rifle's own timing, without bullet time slowing the game clock after each shot.
    engine.find("BulletTimeCamera")->set_active(false);
  }
  GunHanddle& holder() { return object("Player").require_component<GunHanddle>(); }
  Gun& rifle() { return *holder().CurrentGun; }
  int bullets() { return static_cast<int>(engine.find_objects_of_type<AS_Bullet>().size()); }
  int fire_sounds() {
    int n = 0;
    for (const auto& r : eng::played_audio()) n += r.event.clip == "gun_fire";
    return n;
  }
  // Shoots and waits until the rifle is ready with a cartridge chambered (cool-down and bolt).
  void shoot_and_cycle() {
    holder().Shoot();
    for (int i = 0; i < 600 && !(rifle().gunState == Gun::kReady && rifle().AmmoIn >= 1); ++i) frames(1);
  }
};

TEST_F(RifleTest, TheFirstRifleIsSelectedAndTheOthersHidden) {
  EXPECT_EQ(holder().CurrentGun->game_object().name(), "Rifle1");
  EXPECT_FALSE(engine.find_any("Player/Head/Camera/Rifle2")->active_self());
  holder().SwitchGun();
  EXPECT_EQ(holder().CurrentGun->game_object().name(), "Rifle2");
  holder().SwitchGun(2);  // out of range: every rifle hidden, the current one kept
  EXPECT_EQ(holder().CurrentGun->game_object().name(), "Rifle2");
  EXPECT_FALSE(engine.find_any("Player/Head/Camera/Rifle2")->active_self());
  holder().SwitchGun();
  EXPECT_EQ(holder().CurrentGun->game_object().name(), "Rifle1");
}

// The rifle chosen on the gun screen is the one shown, fired and zoomed, through the fly-in too.
struct StoredRifleChoice : GameTest {};

TEST_F(StoredRifleChoice, TheSecondRifleShowsFiresItsOwnBulletAndIsTheOneTheHudAndFlowHold) {
  engine.store().set_int("selectedgun", 2);
  ASSERT_TRUE(engine.load_scene_now("range"));
  frames(6);
  engine.find("BulletTimeCamera")->set_active(false);
  GunHanddle& holder = object("Player").require_component<GunHanddle>();
  eng::GameObject& second = *engine.find_any("Player/Head/Camera/Rifle2");
  EXPECT_EQ(&holder.CurrentGun->game_object(), &second);
  EXPECT_TRUE(second.active_self());
  EXPECT_FALSE(engine.find_any("Player/Head/Camera/Rifle1")->active_self());
  EXPECT_EQ(GuiScript::Instance->Gunn.get(), &second);
  EXPECT_EQ(engine.find_objects_of_type<General>().front()->GunScript.get(), &second);
  EXPECT_EQ(holder.game_object().require_component<FPSInputControllerMobile>().RT_GunScript.get(), &second);
  // Held fire, as the desktop's "Fire1": the rifle's own rate decides when the round leaves.
  for (int i = 0; i < 300 && engine.find_objects_of_type<AS_Bullet>().empty(); ++i) {
    holder.Shoot();
    frames(1);
  }
  const auto bullets = engine.find_objects_of_type<AS_Bullet>();
  ASSERT_EQ(bullets.size(), 1u);
  EXPECT_EQ(bullets.front()->game_object().name(), "HeavyBullet(Clone)");
}

TEST_F(RifleTest, AShotNeedsTheFireRateToHavePassedStrictly) {
  rifle().SemiAuto = true;
  rifle().FireRate = 0.2f;
  rifle().timefire = static_cast<float>(eng::Time::time());
  frames(12);  // 0.2 s since: not yet past it
  holder().Shoot();
  EXPECT_EQ(fire_sounds(), 0);
  frames(2);
  holder().Shoot();
  EXPECT_EQ(fire_sounds(), 1);
  EXPECT_TRUE(Gun::shot == false);  // a semi-automatic shell ejection clears the flag again
  holder().Shoot();                 // the same frame: refused
  EXPECT_EQ(fire_sounds(), 1);
  frames(13);
  holder().Shoot();
  EXPECT_EQ(fire_sounds(), 2);
}

TEST_F(RifleTest, ABoltActionShotKicksRaisesTheFlagAndLeavesABullet) {
  frames(20);
  holder().Shoot();
  EXPECT_TRUE(Gun::shot);
  EXPECT_EQ(rifle().gunState, Gun::kCooling);
  EXPECT_EQ(rifle().AmmoIn, 0);
  EXPECT_FLOAT_EQ(rifle().FPSmotor->stun(), rifle().KickPower);
  EXPECT_EQ(bullets(), 1);
  AS_Bullet& bullet = *engine.find_objects_of_type<AS_Bullet>().front();
  eng::Camera& view = *holder().FPScamera;
  EXPECT_NEAR(glm::distance(bullet.transform().position(), view.transform().position()), 0, 0.1f);
  holder().Shoot();  // cooling: nothing
  EXPECT_EQ(fire_sounds(), 1);
}

TEST_F(RifleTest, AFreshRifleFiresThirtyOneShotsBeforeItsFirstReload) {
  frames(20);
  for (int shot = 1; shot <= 30; ++shot) shoot_and_cycle();
  EXPECT_EQ(rifle().Clip, 0);
  EXPECT_EQ(rifle().AmmoIn, 1);
  holder().Shoot();  // the 31st leaves the magazine empty: straight to a reload
  EXPECT_EQ(rifle().gunState, Gun::kReloadRequested);
  frames(200);
  EXPECT_EQ(rifle().Clip, 29);  // reloaded to 30, one of them chambered: the next magazine gives 30 shots
  EXPECT_EQ(rifle().AmmoIn, 1);
  EXPECT_EQ(fire_sounds(), 31);
}

TEST_F(RifleTest, AReloadFromAShortPackTakesWhatIsLeft) {
  Gun& gun = rifle();
  gun.InfinityAmmo = false;
  gun.AmmoPack = 12;
  gun.Reload();
  EXPECT_EQ(gun.gunState, Gun::kReloadRequested);
  frames(200);
  EXPECT_EQ(gun.Clip + gun.AmmoIn, 12);  // the bolt has chambered one of the twelve
  EXPECT_EQ(gun.AmmoPack, 0);
  gun.Clip = 0;
  gun.AmmoIn = 0;
  frames(5);  // no ammunition: between requested and ready for good
  EXPECT_TRUE(gun.gunState == Gun::kReady || gun.gunState == Gun::kReloadRequested);
  frames(20);
  holder().Shoot();
  EXPECT_EQ(fire_sounds(), 0);
}

TEST_F(RifleTest, AReloadFromAPackOfAFullMagazineOrMoreTakesOneClip) {
  const std::pair<int, int> packs[] = {{30, 0}, {31, 1}, {75, 45}};  // pack before, pack after
  for (const auto& [before, after] : packs) {
    SCOPED_TRACE(before);
    Gun& gun = rifle();
    gun.InfinityAmmo = false;
    gun.AmmoPack = before;
    gun.Reload();
    frames(200);
    EXPECT_EQ(gun.AmmoPack, after);
    EXPECT_EQ(gun.Clip + gun.AmmoIn, gun.ClipSize);
  }
}

TEST_F(RifleTest, ZoomStepsWrapAndEaseTheViewByATenthPerFrame) {
  Gun& gun = rifle();
  eng::Camera& view = *holder().FPScamera;
  for (int i = 0; i < 4; ++i) gun.ZoomToggle();
  EXPECT_TRUE(gun.Zooming);
  EXPECT_EQ(gun.IndexZoom, 4);
  gun.ZoomToggle();
  EXPECT_FALSE(gun.Zooming);
  EXPECT_EQ(gun.IndexZoom, 0);
  gun.Zoom();
  float before = view.field_of_view;
  frames(1);
  EXPECT_NEAR(view.field_of_view, before + (40 - before) / 10, 1e-3);
  EXPECT_FLOAT_EQ(gun.MouseSensitiveZoom, gun.MouseSensitive * 0.16f / 10 * 40);
  EXPECT_TRUE(gun.FPSmotor->Noise);
  gun.SetActive(false);
  gun.ZoomDelta(1);
  EXPECT_EQ(gun.IndexZoom, 0);
}

TEST_F(RifleTest, TheCrosshairIsDrawnUnzoomedAndTheScopeZoomed) {
  // The range's rifles leave these pictures to the scope overlay; a rifle that has them draws them.
  rifle().CrosshairImg = eng::resources().ref<eng::Texture>("crosshair");
  rifle().CrosshairZoom = eng::resources().ref<eng::Texture>("scope");
  auto drawn = [](const char* what) -> const eng::GuiCommand* {
    for (const auto& c : eng::Gui::draw_list())
      if (c.what == what) return &c;
    return nullptr;
  };
  frames(1);
  EXPECT_NE(drawn("crosshair"), nullptr);
  rifle().Zooming = true;
  frames(1);
  ASSERT_NE(drawn("scope"), nullptr);
  EXPECT_FLOAT_EQ(drawn("scope")->rect.width, 720);
}

TEST_F(RifleTest, ARifleWithoutAFireSoundNeverRaisesTheFlag) {
  rifle().SoundGunFire = {};
  frames(20);
  holder().Shoot();
  EXPECT_FALSE(Gun::shot);
  EXPECT_EQ(bullets(), 1);
}

}  // namespace
}  // namespace game::test
