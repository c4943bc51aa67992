/*
 * Builds the table that drives the carrier tests and finds a row in it by type name. Each row ties
 * a registered class to the form of the snake routines it holds, to its own scene fields that
 * follow the copied ones, and to a function that shows its copied fields through the common
 * SnakeView. The parameterised tests take the rows as their parameters, create the component by
 * the row's name and reach its fields through the row's view, so they need no code for a single
 * class. The table is built once and is constant afterwards, so references and pointers to rows
 * stay valid.
 */
#include "carrier_rows.h"

#include "avatar/FemaleTarget.h"
#include "avatar/LoadAllModule.h"
#include "avatar/LoadAssetArchive.h"
#include "avatar/SelectButton.h"
#include "avatar/SpinWithMouse.h"
#include "avatar/Test.h"
#include "avatar/UIHuanZhuangView.h"
#include "frontend/DailyBonus.h"
#include "frontend/FreePanelScript.h"
#include "frontend/GunsUnlock.h"
#include "frontend/LeveSelect.h"
#include "frontend/LoadScene.h"
#include "frontend/Loading.h"
#include "frontend/MainMenuScript.h"
#include "frontend/MapSelect.h"
#include "frontend/SpinningWheel.h"
#include "frontend/Splash.h"
#include "frontend/loadLevel.h"
#include "frontend/tuichu.h"
#include "missions/AIWayPoints.h"
#include "missions/AiChanger.h"
#include "missions/Attackers.h"
#include "missions/AttackersSniper.h"
#include "missions/BezierMover.h"
#include "missions/Bike.h"
#include "missions/Characters_AI.h"
#include "missions/Crowd.h"
#include "missions/DamageManager.h"
#include "missions/DamageManager2.h"
#include "missions/DamageManager3.h"
#include "missions/DummyTarget.h"
#include "missions/Enemies.h"
#include "missions/Enemy.h"
#include "missions/Enemy1.h"
#include "missions/EnemyBullet.h"
#include "missions/EnemyHealth.h"
#include "missions/EnemySpawner.h"
#include "missions/GuiScript.h"
#include "missions/HowTo.h"
#include "missions/Leve1_part2.h"
#include "missions/Level02Walk.h"
#include "missions/Level1.h"
#include "missions/Level10.h"
#include "missions/Level11.h"
#include "missions/Level12.h"
#include "missions/Level13.h"
#include "missions/Level14First.h"
#include "missions/Level14Second.h"
#include "missions/Level14Third.h"
#include "missions/Level15.h"
#include "missions/Level20.h"
#include "missions/Level3.h"
#include "missions/Level4.h"
#include "missions/Level4_Part2.h"
#include "missions/Level5.h"
#include "missions/Level6.h"
#include "missions/Level6_Part2.h"
#include "missions/Level7.h"
#include "missions/Level7a.h"
#include "missions/Level8.h"
#include "missions/Level9.h"
#include "missions/Level9a.h"
#include "missions/Level9b.h"
#include "missions/LevelCharacters.h"
#include "missions/LevelTimer.h"
#include "missions/Mover.h"
#include "missions/PlayerHealth.h"
#include "missions/Rotate_helicoptor.h"
#include "missions/ScoreManager.h"
#include "missions/Spawner.h"
#include "missions/TimedSpawners.h"
#include "missions/cars.h"
#include "player/AP_BulletFollowPreset.h"
#include "player/AP_FastHit.h"
#include "player/AP_Slowmotion.h"
#include "player/AS_ActionCamera.h"
#include "player/AS_BulletHiter.h"
#include "player/AS_RagdollReplace.h"
#include "player/AS_SoundOnHit.h"
#include "player/AS_rotation.h"
#include "player/AnimationClone.h"
#include "player/CameraClone.h"
#include "player/CameraMover.h"
#include "player/CameraSHake.h"
#include "player/CharacterMotor.h"
#include "player/Crosshair.h"
#include "player/FPSController.h"
#include "player/FPSInputController.h"
#include "player/FPSInputControllerMobile.h"
#include "player/FreeCamera.h"
#include "player/General.h"
#include "player/GunHanddle.h"
#include "player/GunsRotation.h"
#include "player/Hit_Body.h"
#include "player/Hit_Head.h"
#include "player/MouseLook.h"
#include "player/PlayerView.h"
#include "player/RagdollForce.h"
#include "player/ShellDrop.h"
#include "player/SimpleController.h"
#include "player/TouchGuiDelay.h"
#include "player/WeaponZoom.h"
#include "player/boom.h"
#include "services/Ads_Manager.h"
#include "services/CallAndroidUtil.h"
#include "services/GG.h"
#include "services/ShareButtonScript.h"
#include "services/ShareNetwork.h"
#include "snake/FoodMaker.h"
#include "snake/MainUIController.h"
#include "snake/StartUIController.h"

namespace game::test {

// Makes a row from the class itself, so that the registered name and the view cannot name
// different classes. ROW(Splash, kFull, "delayTime") becomes a row with the type "Splash",
// Form::kFull, the list {"delayTime"} and &component_view<Splash>; with no further arguments the
// list is empty. The macro leaves own_methods at its empty default, which is why EnemyHealth is
// written out in full: its form has Die1 in place of the copied Die, but the class has a Die of
// its own that the tests must expect.
#define ROW(T, form, ...) CarrierRow{#T, Form::form, {__VA_ARGS__}, &component_view<T>}

// The table is a local static, so it is built on the first call, whichever source file makes it,
// and does not depend on the order in which the files' globals are set up.
const std::vector<CarrierRow>& carrier_rows() {
  // A new carrier needs its header above and one row here. Taking component_view of the class
  // compiles only if it has all the copied fields with the types SnakeView expects and lets the
  // tests reach them. The extra names must stand in the order of registration, because the table
  // test compares them as a list. A type may appear only once, as its name also names its test.
  // Names differ by case alone in one pair, Spawner and spawner, which are two classes with a row
  // each.
  static const std::vector<CarrierRow> rows{
    // Subsystem 1
    ROW(AnimationClone, kFull),
    ROW(AP_BulletFollowPreset, kFull),
    ROW(AP_FastHit, kFull),
    ROW(AP_Slowmotion, kFull),
    ROW(AS_ActionCamera, kFull),
    ROW(AS_BulletHiter, kFull),
    ROW(AS_RagdollReplace, kFull, "LootAtObject"),
    ROW(AS_rotation, kFull),
    ROW(AS_SoundOnHit, kFull, "audiosource", "Sounds"),
    ROW(boom, kFull),
    ROW(CameraClone, kFull, "Source", "CopyFOV"),
    ROW(CameraMover, kSecondSet),
    ROW(CameraSHake, kFull),
    ROW(CharacterMotor, kTrimmed),
    ROW(Crosshair, kFull, "CrosshairImg"),
    ROW(FPSController, kFull),
    ROW(FPSInputController, kFull),
    ROW(FPSInputControllerMobile, kFull),
    ROW(FreeCamera, kFull),
    ROW(General, kFull),
    ROW(GunHanddle, kFull),
    ROW(GunsRotation, kFull),
    ROW(Hit_Body, kFull),
    ROW(Hit_Head, kFull),
    ROW(MouseLook, kFull),
    ROW(PlayerView, kFull),
    ROW(RagdollForce, kFull, "startingVelocity"),
    ROW(ShellDrop, kFull),
    ROW(SimpleController, kFull, "Speed"),
    ROW(TouchGuiDelay, kFull),
    ROW(WeaponZoom, kFull),
    // Subsystem 2
    ROW(AiChanger, kFull),
    ROW(AIWayPoints, kFull),
    ROW(Attackers, kFull),
    ROW(AttackersSniper, kSecondSet),
    ROW(BezierMover, kFull),
    ROW(Bike, kFull),
    ROW(cars, kFull),
    ROW(Characters_AI, kFull),
    ROW(Crowd, kFull),
    ROW(DamageManager, kFull),
    ROW(DamageManager2, kFull),
    ROW(DamageManager3, kFull),
    ROW(DummyTarget, kFull),
    ROW(Enemies, kFull),
    // Enemy's and Enemy1's DistanceToGround and isGrounded are fields of their base, Wanderer.
    ROW(Enemy, kFull),
    ROW(Enemy1, kFull),
    ROW(EnemyBullet, kFull),
    CarrierRow{"EnemyHealth", Form::kDie1, {}, &component_view<EnemyHealth>, {"Die"}},
    ROW(EnemySpawner, kFull, "ObjectsNumber"),
    ROW(GuiScript, kFull),
    ROW(HowTo, kFull),
    ROW(Leve1_part2, kFull),
    ROW(Level02Walk, kFull),
    ROW(Level1, kFull),
    ROW(Level10, kFull),
    ROW(Level11, kFull),
    ROW(Level12, kFull),
    ROW(Level13, kFull),
    ROW(Level14First, kFull),
    ROW(Level14Second, kFull),
    ROW(Level14Third, kFull),
    ROW(Level15, kFull),
    ROW(Level20, kFull),
    ROW(Level3, kFull),
    ROW(Level4, kFull),
    ROW(Level4_Part2, kFull),
    ROW(Level5, kFull),
    ROW(Level6, kFull),
    ROW(Level6_Part2, kFull),
    ROW(Level7, kFull),
    ROW(Level7a, kFull),
    ROW(Level8, kFull),
    ROW(Level9, kFull),
    ROW(Level9a, kFull),
    ROW(Level9b, kFull),
    ROW(LevelCharacters, kFull),
    ROW(LevelTimer, kFieldsOnly),
    ROW(Mover, kFull),
    ROW(PlayerHealth, kFull),
    ROW(Rotate_helicoptor, kFull),
    ROW(ScoreManager, kFull),
    ROW(Spawner, kFull),
    // spawner's and spawnerstatic's i is a field of their base, TimedSpawner.
    ROW(spawner, kFull),
    ROW(spawnerstatic, kFull),
    // Subsystem 3
    ROW(DailyBonus, kTrimmed, "dayPast", "halfHourPassed", "halfdaypassed"),
    ROW(FreePanelScript, kFull),
    ROW(GunsUnlock, kHeadOnlyBare),
    ROW(LeveSelect, kFull),
    ROW(Loading, kFull),
    ROW(loadLevel, kFull),
    ROW(LoadScene, kFull),
    ROW(MainMenuScript, kFull),
    ROW(MapSelect, kFull),
    ROW(SpinningWheel, kFull),
    ROW(Splash, kFull, "delayTime"),
    ROW(tuichu, kNoHeadStep),
    // Subsystem 4
    ROW(Ads_Manager, kTrimmed),
    ROW(GG, kFull),
    ROW(ShareButtonScript, kFull),
    ROW(ShareNetwork, kFull, "link", "subject"),
    // Subsystem 5
    ROW(FoodMaker, kGameOver1),
    ROW(MainUIController, kGameOver1),
    ROW(StartUIController, kNoStep),
    // Subsystem 6
    ROW(FemaleTarget, kFull),
    ROW(LoadAllModule, kTrimmed),
    ROW(LoadAssetArchive, kFull),
    ROW(SelectButton, kFull),
    ROW(SpinWithMouse, kNoStep),
    ROW(Test, kFull),
    ROW(UIHuanZhuangView, kFull),
  };
  return rows;
}
#undef ROW

// Compares characters and case, so "Spawner" and "spawner" find different rows. The search runs
// through the table from the front, which is cheap enough for a table of this size. The pointer
// leads into the static table and must not be deleted.
const CarrierRow* carrier_row(std::string_view type) {
  for (const CarrierRow& row : carrier_rows())
    if (type == row.type) return &row;
  // An unknown name is an ordinary answer here and not a fault, so callers must test the pointer
  // before they use it.
  return nullptr;
}

}  // namespace game::test
