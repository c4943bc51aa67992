// The bullet: its casts back over each step, penetration, tags, the look-aheads and the preset hooks.
#include "platform/reflect.h"
#include "player/AS_ActionCamera.h"
#include "player/AS_ActionPreset.h"
#include "player/AS_BulletHiter.h"
#include "player/General.h"
#include "shot_fixture.h"

namespace game::test {

// Records the hooks the bullet calls, then runs the base's.
class RecordingPreset : public AS_ActionPreset {
 public:
  static inline std::vector<std::string> calls;
  void Shoot(eng::GameObject& bullet) override {
    calls.push_back("Shoot");
    AS_ActionPreset::Shoot(bullet);
  }
  void FirstDetected(AS_Bullet& b, AS_BulletHiter& t, eng::Vec3 p) override {
    calls.push_back("FirstDetected " + t.RootObject->name());
    AS_ActionPreset::FirstDetected(b, t, p);
  }
  void TargetDetected(AS_Bullet& b, AS_BulletHiter& t, eng::Vec3 p) override {
    calls.push_back("TargetDetected " + t.RootObject->name());
    AS_ActionPreset::TargetDetected(b, t, p);
  }
  void OnBulletDestroy() override {
    calls.push_back("OnBulletDestroy");
    AS_ActionPreset::OnBulletDestroy();
  }
};

}  // namespace game::test

namespace eng {
using game::test::RecordingPreset;
ENG_REGISTER_TYPE(RecordingPreset, AS_ActionPreset) {}
}  // namespace eng

namespace game::test {
namespace {

struct BulletTest : ShotTest {
  BulletTest() { RecordingPreset::calls.clear(); }
};

const std::string kCamera =
    R"({"id": "cam", "name": "ActionCamera", "components": [{"type": "AS_ActionCamera", "fields": {"ActionPresets": [{"ref": "cam"}]}},
       {"type": "RecordingPreset"}]})";

TEST_F(BulletTest, ARayThroughHeadAndBodyHitsEachOnceNearerFirst) {
  range(target("Target", 0));
  // Straight down onto the head: the first cast meets the head, then the body.
  AS_Bullet& bullet = fire("Bullet", {0, 10, 0}, {0, -1, 0});
  frames(1);
  EXPECT_EQ(manager("Target").hp, 40);
  EXPECT_EQ(bullet.hitcount, 2);
  EXPECT_TRUE(bullet.firsthited);
  EXPECT_TRUE(bullet.destroyed);
  ASSERT_EQ(bullet.hittedList.size(), 2u);
  EXPECT_EQ(bullet.hittedList[0]->game_object().name(), "Head");
  frames(120);
  EXPECT_EQ(manager("Target").hp, 40);  // no collider is hit twice
}

// The nearer zone's hit is handled first, so a lethal ray kills by that zone: its ragdoll comes.
TEST_F(BulletTest, ALethalRayThroughHeadAndBodyKillsByTheNearerZone) {
  struct Case {
    eng::Vec3 from, direction;
    const char* ragdoll;
    const char* not_ragdoll;
  };
  const Case cases[] = {{{0, 10, 0}, {0, -1, 0}, "RagdollHead(Clone)", "RagdollBody(Clone)"},
                        {{0, -10, 0}, {0, 1, 0}, "RagdollBody(Clone)", "RagdollHead(Clone)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ragdoll);
    range(target("Target", 0));
    manager("Target").hp = 20;  // either zone's hit is lethal
    fire("Bullet", c.from, c.direction);
    frames(1);
    EXPECT_NE(engine.find(c.ragdoll), nullptr);
    EXPECT_EQ(engine.find(c.not_ragdoll), nullptr);
  }
}

TEST_F(BulletTest, FourShotsToTheHeadKillAndCountTheScore) {
  range(target("Target", 60));
  for (int shot = 0; shot < 4; ++shot) {
    fire("Bullet", {0, 1.85f, 0}, {0, 0, 1});
    frames(30);
  }
  frames(70);
  EXPECT_EQ(General::score, 10);
  EXPECT_EQ(engine.find_any("Target"), nullptr);  // gone a second after its death
  EXPECT_NE(engine.find("RagdollHead(Clone)"), nullptr);
}

TEST_F(BulletTest, CollidersTaggedPlayerOrLikeTheBulletAreNeverHit) {
  range(target("Target", 60) + R"(, {"id": "me", "name": "Me", "tag": "Player", "position": [0, 1.85, 30],
          "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 0.5]}}, {"type": "Hit_Normal"}]})");
  AS_Bullet& bullet = fire("Bullet", {0, 1.85f, 0}, {0, 0, 1});
  frames(30);
  EXPECT_EQ(bullet.hitcount, 1);
  EXPECT_EQ(manager("Target").hp, 70);
}

// The hit casts' mask, written from named layers, keeps the value the bullet always had.
TEST(BulletMask, HitCastsLeaveOutTheIgnoreRaycastWaterAndWalkThroughLayers) {
  EXPECT_EQ(AS_Bullet::ignoreWalkThru, -738197525);
  const uint32_t mask = static_cast<uint32_t>(AS_Bullet::ignoreWalkThru);
  for (int layer = 0; layer < 32; ++layer) {
    const bool left_out = layer == 2 || layer == 4 || layer == 26 || layer == 27 || layer == 29;
    EXPECT_EQ((mask & eng::layer_mask(layer)) == 0, left_out) << "layer " << layer;
  }
}

TEST_F(BulletTest, APiercingBulletPassesAPlateAndStopsAtASceneSurface) {
  range(R"({"id": "plate", "name": "Plate", "position": [0, 1.85, 40],
              "components": [{"type": "BoxCollider", "fields": {"size": [3, 3, 0.05]}}, {"type": "Hit_Normal"}]},
           {"id": "wall", "name": "Wall", "tag": "scene", "position": [0, 2, 90],
              "components": [{"type": "BoxCollider", "fields": {"size": [10, 4, 1]}}, {"type": "Hit_Normal"}]},
           {"id": "far_wall", "name": "FarWall", "position": [0, 2, 120],
              "components": [{"type": "BoxCollider", "fields": {"size": [10, 4, 1]}}, {"type": "Hit_Normal"}]}, )" +
        target("Target", 60));
  AS_Bullet& bullet = fire("PiercingBullet", {0, 1.85f, 0}, {0, 0, 1});
  frames(30);
  EXPECT_EQ(manager("Target").hp, 70);
  EXPECT_EQ(bullet.hitcount, 3);  // plate, head, wall; never the wall behind
  EXPECT_TRUE(bullet.destroyed);
}

TEST_F(BulletTest, ALongerStepAfterAShortOneStillCoversItsWholePath) {
  // A thin plate that only the second of two steps in one frame passes, right after a short step:
  // the running cast must reach back over the whole step, not the length measured last frame.
  range(R"({"id": "plate", "name": "Plate", "position": [0, 1, 86],
              "components": [{"type": "BoxCollider", "fields": {"size": [3, 3, 0.05]}}, {"type": "Hit_Normal"}]})");
  AS_Bullet& bullet = fire("Bullet", {0, 1, 0}, {0, 0, 1});
  frames(5, 0.02);
  eng::Time::set_fixed_delta_time(0.001f);
  engine.run_frame(0.001);
  eng::Time::set_fixed_delta_time(0.02f);
  engine.run_frame(0.04);
  EXPECT_EQ(bullet.hitcount, 1);
}

TEST_F(BulletTest, AHitBehindTheMuzzleIsRefused) {
  // The first running cast starts 2 units behind the bullet and meets the box there, 180 degrees
  // off the line of fire seen from the start point.
  range(R"({"id": "behind", "name": "Behind", "position": [0, 1, -1],
              "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 0.5]}}, {"type": "Hit_Normal"}]})");
  AS_Bullet& forward = fire("Bullet", {0, 1, 0}, {0, 0, 1});
  frames(30);
  EXPECT_EQ(forward.hitcount, 0);
}

TEST_F(BulletTest, LifetimesAfterAHitAndWithoutOne) {
  range(target("Target", 10));
  eng::Ref<AS_Bullet> hit = &fire("Bullet", {0, 1, 0}, {0, 0, 1});
  eng::Ref<AS_Bullet> miss = &fire("Bullet", {0, 50, 0}, {0, 1, 0});
  frames(1);
  EXPECT_TRUE(hit->destroyed);
  frames(115);  // 1.95 s
  EXPECT_TRUE(hit);
  frames(6);
  EXPECT_FALSE(hit);
  EXPECT_TRUE(miss);
  frames(60);
  EXPECT_FALSE(miss);
}

TEST_F(BulletTest, StraightLookAheadReportsEveryTargetOnTheLine) {
  range(kCamera + ", " + target("Near", 60) + ", " + target("Far", 120));
  fire("Bullet", {0, 1.85f, 0}, {0, 0, 1});
  frames(20);
  EXPECT_EQ(RecordingPreset::calls,
            (std::vector<std::string>{"Shoot", "FirstDetected Near", "FirstDetected Far", "TargetDetected Near",
                                      "OnBulletDestroy"}));
}

TEST_F(BulletTest, TheBallisticLookAheadLocksTheFirstTargetOnTheCurve) {
  range(kCamera + ", " + target("Near", 60));
  AS_Bullet& bullet = fire("FallingBullet", {0, 1.9f, 0}, {0, 0, 1});
  frames(1);
  EXPECT_EQ(bullet.targetLocked.get(), engine.find("Near/Head"));
  ASSERT_GE(RecordingPreset::calls.size(), 2u);
  EXPECT_EQ(RecordingPreset::calls[1], "FirstDetected Near");
  frames(20);
  EXPECT_LT(manager("Near").hp, 100);  // homing brought it onto the target
}

TEST_F(BulletTest, AFirstCastHitSkipsTheLookAhead) {
  range(kCamera + ", " + target("Near", 10));
  fire("Bullet", {0, 1.85f, 0}, {0, 0, 1});
  frames(2);
  EXPECT_EQ(RecordingPreset::calls, (std::vector<std::string>{"Shoot", "OnBulletDestroy"}));
}

TEST_F(BulletTest, WithoutACameraTheBulletFliesWithoutAPreset) {
  range(target("Target", 60));
  AS_Bullet& bullet = fire("Bullet", {0, 1.85f, 0}, {0, 0, 1});
  EXPECT_FALSE(bullet.actionPreset);
  frames(20);
  EXPECT_EQ(manager("Target").hp, 70);
}

}  // namespace
}  // namespace game::test
