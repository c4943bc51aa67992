// The key table: the saturating sum of stored ints, the two key families and reads by the store's
// rule.
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "frontend/SettingKeys.h"
#include "game_fixture.h"
#include "platform/fault.h"
#include "platform/settings_store.h"

namespace game::test {
namespace {

// Checks the key table against the raw store: values are set under literal names and read through
// the keys, or the other way round, so a changed name fails as well as a changed rule. The sum is
// tested by itself first, then through keys::add on stored balances.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(SaturatingAdd, HoldsSumsToTheIntRange) {
  struct Case {
    int32_t a, b, sum;
  };
  // The cases lie on both sides of each limit: kMax - 10 plus 10 reaches kMax exactly, and plus 9
  // stays one below. The two limits added together give -1, which is in range and must not be
  // clamped.
  const Case cases[] = {
      {kMax, 1, kMax},          {kMax, kMax, kMax},     {kMax - 10, 10, kMax}, {kMax - 10, 9, kMax - 1},
      {kMin, -1, kMin},         {kMin, kMin, kMin},     {kMin + 10, -10, kMin}, {kMin + 10, -9, kMin + 1},
      {kMax, kMin, -1},         {kMin, kMax, -1},       {100, -30, 70},        {0, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(keys::saturating_add(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

struct StoredKeys : GameTest {
  eng::SettingsStore& store() { return engine.store(); }
};

TEST_F(StoredKeys, AnEditedBalanceNeitherOverflowsNorWraps) {
  // Five below the limit plus 500 would pass it by 495, so the stored result must be held at the
  // limit.
  store().set_int("cash", kMax - 5);
  keys::add(keys::kCash, 500);
  EXPECT_EQ(store().get_int("cash", 0), kMax);
  store().set_int("tc", kMin + 5);
  keys::add(keys::kVideoTally, -10);
  EXPECT_EQ(store().get_int("tc", 0), kMin);
}

TEST_F(StoredKeys, MissionUnlockKeysRunFromLevel2ToLevel20) {
  EXPECT_EQ(keys::mission_unlock(2).name, "Level2");
  EXPECT_EQ(keys::mission_unlock(11).name, "Level11");
  EXPECT_EQ(keys::mission_unlock(20).name, "Level20");
  // Mission 1 has no unlock key, so the family starts at 2, and both neighbours of its range
  // throw.
  EXPECT_THROW(keys::mission_unlock(1), eng::Fault);
  EXPECT_THROW(keys::mission_unlock(21), eng::Fault);
  store().set_int("Level7", 1);
  EXPECT_EQ(keys::read(keys::mission_unlock(7)), 1);
}

TEST_F(StoredKeys, LevelStarKeysSpellAnyNumber) {
  EXPECT_EQ(keys::level_stars(3).name(), "level3");
  // One below the smallest 32-bit number, to show that the name is spelled from the full 64-bit
  // value without wrapping.
  EXPECT_EQ(keys::level_stars(int64_t{kMin} - 1).name(), "level-2147483649");
  EXPECT_EQ(keys::level_stars(std::numeric_limits<int64_t>::min()).name(), "level-9223372036854775808");
  // This family is spelled with a small l, unlike the unlock keys, and has no range limit.
  store().set_int("level12", 4);
  EXPECT_EQ(keys::read(keys::level_stars(12)), 4);
  keys::write(keys::level_stars(13), 2);
  EXPECT_EQ(store().get_int("level13", 0), 2);
}

TEST_F(StoredKeys, AValueOfAnotherTypeReadsTheKeysDefault) {
  store().set_string("cash", "lots");
  store().set_int("timeHr", 5);
  store().set_float("border", 0.5f);
  EXPECT_EQ(keys::read(keys::kCash), 0);
  EXPECT_EQ(keys::read(keys::kTimeHr), "");
  // The default belongs to the key and is not always zero. The stored 0.5 is neither converted nor
  // rounded.
  EXPECT_EQ(keys::read(keys::kSnakeBorder), 1);
  // A reader with a rule of its own names its default at the read.
  EXPECT_EQ(keys::read(keys::kSnakeHead, "sh02"), "sh02");
}

}  // namespace
}  // namespace game::test
