// The hit receivers: damage handed to the target, the ragdoll index, the impact sound and decal.
#include "platform/audio.h"
#include "player/AS_SoundOnHit.h"
#include "player/Hit_Head.h"
#include "shot_fixture.h"

namespace game::test {
namespace {

struct ReceiverTest : ShotTest {};

TEST_F(ReceiverTest, DamageIsTheMultiplierTimesTheBulletsDamageTruncated) {
  // The extra JSON sets the multiplier to 2.5 for this target.
  range(target("Target", 30, 0, R"({"DamageMult": 2.5})"));
  AS_Bullet& bullet = fire("Bullet", {0, 1.85f, 0}, {0, 0, 1});
  // Set after the shot but before the next frame, so the bullet carries the new damage when it
  // lands.
  bullet.Damage = 3;
  frames(10);
  // The target starts with 100 health, so 2.5 × 3 = 7.5 takes off 7. Rounding to nearest would
  // leave 92.
  EXPECT_EQ(manager("Target").hp, 93);  // 7.5 truncated to 7
  EXPECT_NEAR(manager("Target").distancedamage, 29.87f, 0.05f);
}

TEST_F(ReceiverTest, HeadKillsTakeTemplateZeroAndBodyKillsTemplateTwo) {
  // The second target stands 5 units to the side, in line with the bullets fired from x 5, so each
  // lane hits its own target.
  range(target("Head", 30) + ", " + target("Body", 30, 5));
  for (int i = 0; i < 4; ++i) {
    fire("Bullet", {0, 1.85f, 0}, {0, 0, 1});
    fire("Bullet", {5, 1, 0}, {0, 0, 1});
    // Both bullets get time to land before the next pair is fired.
    frames(20);
  }
  EXPECT_NE(engine.find("RagdollHead(Clone)"), nullptr);
  EXPECT_NE(engine.find("RagdollBody(Clone)"), nullptr);
  // Neither kill may take any template but its own.
  EXPECT_EQ(engine.find("RagdollMid(Clone)"), nullptr);
}

TEST_F(ReceiverTest, ASurfaceMakesASoundAndADecalAndNoDamage) {
  range(R"({"id": "wall", "name": "Wall", "position": [0, 1, 20],
     "components": [{"type": "BoxCollider", "fields": {"size": [4, 4, 1]}},
                    {"type": "Hit_Normal", "fields": {"Sounds": ["hit_wall"], "DecayFX": {"ref": "decal"}, "DecayDuration": 1}}]})");
  fire("Bullet", {0, 1, 0}, {0, 0, 1});
  frames(2);
  eng::GameObject* sound = engine.find("SoundHit");
  ASSERT_NE(sound, nullptr);
  // The wall's centre is at z 20 and its box is 1 deep, so the front face, where the sound is
  // placed, lies at 19.5.
  EXPECT_NEAR(sound->transform().position().z, 19.5f, 1e-3);
  ASSERT_NE(engine.find("Decal(Clone)"), nullptr);
  bool played = false;
  for (const auto& r : eng::played_audio()) played = played || r.event.clip == "hit_wall";
  EXPECT_TRUE(played);
  frames(70);  // the decal lives 1 s here, the sound object 3 s
  EXPECT_EQ(engine.find("Decal(Clone)"), nullptr);
  EXPECT_NE(engine.find("SoundHit"), nullptr);
  // With the 2 and 70 frames before, this makes 202 frames, about 3.4 s, which is past the sound
  // object's 3 s.
  frames(130);
  EXPECT_EQ(engine.find("SoundHit"), nullptr);
}

TEST_F(ReceiverTest, ASilentReceiverStillMakesItsSoundObject) {
  range(target("Target", 30));
  fire("Bullet", {0, 1, 0}, {0, 0, 1});
  frames(4);
  eng::GameObject* sound = engine.find("SoundHit");
  ASSERT_NE(sound, nullptr);
  // The object is made even with no clip to play, so code that picks a clip must cope with an
  // empty list.
  EXPECT_TRUE(sound->require_component<AS_SoundOnHit>().Sounds.empty());
}

TEST_F(ReceiverTest, TheSoundPitchFollowsTheTimeScaleDownToAHalf) {
  range(R"({"id": "wall", "name": "Wall", "position": [0, 1, 20],
     "components": [{"type": "BoxCollider", "fields": {"size": [4, 4, 1]}}, {"type": "Hit_Normal", "fields": {"Sounds": ["hit_wall"]}}]})");
  fire("Bullet", {0, 1, 0}, {0, 0, 1});
  frames(2);
  // A scale of 0.2 lies under the floor, so the pitch stops at 0.5. The 0.8 set later passes
  // through unchanged, which also shows that the pitch is refreshed while the sound object lives.
  eng::Time::set_time_scale(0.2f);
  frames(1);
  EXPECT_FLOAT_EQ(engine.find("SoundHit")->require_component<eng::AudioSource>().pitch, 0.5f);
  eng::Time::set_time_scale(0.8f);
  frames(1);
  EXPECT_FLOAT_EQ(engine.find("SoundHit")->require_component<eng::AudioSource>().pitch, 0.8f);
}

}  // namespace
}  // namespace game::test
