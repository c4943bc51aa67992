// The state hash: standard FNV-1a with equal floats hashing equal, and an engine hash that moves
// with the simulation's state (bodies, objects, time, statics) and with nothing else.
#include <cmath>
#include <functional>
#include <limits>

#include "engine_fixture.h"
#include "platform/rigidbody.h"
#include "platform/settings_store.h"
#include "platform/state_hash.h"

namespace eng::test {
namespace {

// Engine-wide statics for the state hash to pick up. They belong to no BallRun, so a value written
// by one row of the change table is not tied to the life of that row's engine.
struct HashProbe {
  static inline Static<int> count{"HashProbe.count", 0};
  static inline Static<float> level{"HashProbe.level", 0.0f};
};

// The fold adds the arguments left to right into one hasher, so hash_of(1, 2) and hash_of(2, 1)
// feed it the same values in a different order.
template <class... Values>
uint64_t hash_of(const Values&... values) {
  StateHasher h;
  (h.add(values), ...);
  return h.value();
}

TEST(StateHasher, IsFnv1aOverTheBytes) {
  StateHasher empty;
  // With nothing added, the value is the 64-bit FNV-1a offset basis.
  EXPECT_EQ(empty.value(), 0xcbf29ce484222325ull);
  StateHasher a;
  a.add_bytes("a", 1);
  EXPECT_EQ(a.value(), 0xaf63dc4c8601ec8cull);  // the published FNV-1a 64 value of "a"
  EXPECT_EQ(hash_text(a.value()), "af63dc4c8601ec8c");
  // Small values are padded with leading zeros to 16 hex digits, so the text has a fixed width.
  EXPECT_EQ(hash_text(1), "0000000000000001");
}

TEST(StateHasher, EqualValuesHashEqualAndNeighboursDiffer) {
  const float quiet = std::numeric_limits<float>::quiet_NaN();
  // NaN never compares equal to itself, so the two NaNs can only be told apart by their bits.
  // Building this one from bits makes sure they differ.
  const float other_nan = std::bit_cast<float>(0xffc00001u);  // sign and payload set
  // Both hashes are computed while the table is built; the loop only checks whether their equality
  // matches the flag.
  struct Case {
    const char* what;
    uint64_t a, b;
    bool equal;
  } cases[] = {
      {"-0.0f and 0.0f", hash_of(-0.0f), hash_of(0.0f), true},
      {"-0.0 and 0.0", hash_of(-0.0), hash_of(0.0), true},
      {"two NaN floats", hash_of(quiet), hash_of(other_nan), true},
      {"two NaN doubles", hash_of(std::nan("")), hash_of(-std::nan("7")), true},
      {"1 and the next float", hash_of(1.0f), hash_of(std::nextafter(1.0f, 2.0f)), false},
      {"a float and the double of it", hash_of(0.5f), hash_of(0.5), false},
      {"\"ab\",\"c\" and \"a\",\"bc\"", hash_of("ab", "c"), hash_of("a", "bc"), false},
      {"an order of two values", hash_of(1, 2), hash_of(2, 1), false},
      {"a vector and its parts", hash_of(Vec3{1, 2, 3}), hash_of(1.0f, 2.0f, 3.0f), true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.what;
}

// With gravity off, the ball keeps moving on the velocity BallRun gives it. "Off" starts inactive,
// and the test reaches it through find_any rather than find.
constexpr const char* kBallScene = R"({"scene": "balls", "objects": [
  {"id": "Ball", "position": [0, 10, 0], "components": [
    {"type": "SphereCollider"}, {"type": "Rigidbody", "fields": {"use_gravity": false}}]},
  {"id": "Marker", "position": [3, 0, 0]},
  {"id": "Off", "active": false}]})";

// An engine a few frames into the ball scene, with the ball moving.
struct BallRun {
  // EXPECT is used because gtest's ASSERT macros return from the function, which a constructor
  // does not allow.
  explicit BallRun(int frames = 5) {
    EXPECT_TRUE(engine.load_scene_text(kBallScene));
    ball().set_velocity({1, 0, 0});
    for (int i = 0; i < frames; ++i) engine.run_frame(0.02);
  }
  // Dereferences both lookups unchecked, so the scene must have loaded with a "Ball" that carries
  // a Rigidbody.
  Rigidbody& ball() { return *engine.find("Ball")->get_component<Rigidbody>(); }
  Engine engine{EngineTest::options()};
};

TEST(EngineStateHash, SameRunsHashEqualAndOneMoreFrameDiffers) {
  // Each temporary engine is destroyed at the end of its statement, so the three runs follow one
  // another and never overlap.
  uint64_t first = BallRun(10).engine.state_hash();
  uint64_t second = BallRun(10).engine.state_hash();
  uint64_t longer = BallRun(11).engine.state_hash();
  EXPECT_EQ(first, second);
  EXPECT_NE(first, longer);
}

TEST(EngineStateHash, ChangesWithTheSimulationsStateAndNothingElse) {
  struct Change {
    const char* what;
    std::function<void(BallRun&)> apply;
    bool changes_hash;
  } changes[] = {
      {"a body's velocity", [](BallRun& r) { r.ball().set_velocity({1, 0, 1e-6f}); }, true},
      {"a body's angular velocity", [](BallRun& r) { r.ball().set_angular_velocity({0, 0.5f, 0}); }, true},
      {"a body's velocity set to what it is", [](BallRun& r) { r.ball().set_velocity(r.ball().velocity()); }, false},
      {"an int static", [](BallRun&) { HashProbe::count = 1; }, true},
      {"a float static", [](BallRun&) { HashProbe::level = 0.25f; }, true},
      {"a float static from 0 to -0", [](BallRun&) { HashProbe::level = -0.0f; }, false},
      {"an object's position", [](BallRun& r) { r.engine.find("Marker")->transform().set_position({3, 0, 1}); }, true},
      {"an inactive object's scale", [](BallRun& r) { r.engine.find_any("Off")->transform().set_local_scale({2, 2, 2}); }, true},
      {"an object's name", [](BallRun& r) { r.engine.find("Marker")->set_name("Marker2"); }, true},
      {"the time scale", [](BallRun&) { Time::set_time_scale(0.5f); }, true},
      {"the physics step", [](BallRun&) { Time::set_fixed_delta_time(0.01f); }, true},
      {"a log line", [](BallRun& r) { r.engine.log().info("test", "a line"); }, false},
      {"a store write", [](BallRun& r) { r.engine.store().set_int("key", 3); }, false},
  };
  for (const Change& c : changes) {
    // A new run per row keeps one change from reaching the next. The -0 row depends on this: the
    // row before it sets level to 0.25, and level must be 0 again for -0 to leave the hash alone.
    BallRun run;
    const uint64_t before = run.engine.state_hash();
    // Hashing twice with no change between shows that a later difference comes from apply, not
    // from taking the hash.
    EXPECT_EQ(run.engine.state_hash(), before) << c.what << ": hashing changed the hash";
    c.apply(run);
    EXPECT_EQ(run.engine.state_hash() != before, c.changes_hash) << c.what;
  }
}

}  // namespace
}  // namespace eng::test
