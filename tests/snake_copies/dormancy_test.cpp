// The copies stay dormant in play: the range played as a mission, with a head shot, leaves every
// carrier's copied fields at their start values and writes none of the snake's keys.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "carrier_rows.h"
#include "platform/settings_store.h"
#include "player/FPSController.h"

namespace game::test {
namespace {

// The generation is part of the text, so an object that later takes over the same index does not
// pass for the earlier one.
std::string handle_text(eng::Handle h) {
  std::ostringstream out;
  out << h.index << ":" << h.generation;
  return out.str();
}

// The thirteen fields as text.
std::string snapshot(const SnakeView& v) {
  // Joins the values with separators, so a segment added, dropped or reordered changes the text,
  // and a failed comparison prints both states readably.
  std::ostringstream out;
  for (const auto& segment : v.bodyList) out << handle_text(segment.handle()) << ",";
  out << "|" << v.velocity << "|" << v.step << "|" << v.x << "|" << v.y << "|" << v.headPos.x << "," << v.headPos.y << ","
      << v.headPos.z << "|" << handle_text(v.canvas.handle()) << "|" << v.isDie << "|" << v.eatClip.name() << "|"
      << v.dieClip.name() << "|" << handle_text(v.dieEffect.handle()) << "|" << handle_text(v.bodyTemplate.handle()) << "|";
  for (const auto& sprite : v.bodySprites) out << sprite.name() << ",";
  return out.str();
}

// A copy found in the scene, with its state as text from before the first frame. The reference
// reads as none once its component is gone, which the final loop relies on to skip destroyed
// parts.
struct Carried {
  eng::Ref<eng::Component> carrier;
  ViewOf view;
  std::string start;
};

// Walks the object and then its children recursively, keeping the components whose type name has a
// carrier row. The snapshot is taken here, so this must run before any frame does.
void collect(eng::GameObject& o, std::vector<Carried>& out) {
  for (const auto& c : o.components())
    if (const CarrierRow* row = carrier_row(c->type().name)) out.push_back({c.get(), row->view, snapshot(row->view(*c))});
  for (eng::Transform* child : o.transform().children()) collect(child->game_object(), out);
}

TEST(Dormancy, ThePlayedRangeLeavesTheCopiesAtTheirStartAndWritesNoSnakeKey) {
  eng::EngineOptions o;
  o.program = "sniper";
  o.echo_log = false;
  eng::Engine engine(o);
  ASSERT_TRUE(engine.load_scene_file(std::filesystem::path(SNIPER_SOURCE_DIR) / "scenes/range.json", 3));
  std::vector<Carried> carried;
  for (eng::GameObject* root : engine.root_objects()) collect(*root, carried);
  ASSERT_GT(carried.size(), 10u) << "the rig, the rifles, the HUD and the targets carry copies";
  // At 60 frames a second, 900 frames are 15 seconds of play. The aim at frame 5 comes before the
  // shot at frame 10, which leaves five frames for the turn to take effect.
  for (int frame = 1; frame <= 900; ++frame) {
    if (frame == 5) {
      eng::GameObject* head = engine.find("Target/Head");
      ASSERT_NE(head, nullptr);
      for (FPSController* look : engine.find_objects_of_type<FPSController>())
        if (look->is_active_and_enabled()) look->LookAt(head->transform().position());
    }
    if (frame == 10) {
      ASSERT_EQ(engine.call_on_all("GunHanddle", "Shoot"), 1);
    }
    engine.run_frame(1.0 / 60);
  }
  int alive = 0;
  for (const Carried& c : carried) {
    if (!c.carrier) continue;  // the shot target's parts went with it
    ++alive;
    EXPECT_EQ(snapshot(c.view(*c.carrier)), c.start) << c.carrier->type().name << " on " << c.carrier->game_object().path();
  }
  // Destroyed carriers are skipped above, so this keeps the comparison from passing with few or no
  // carriers left to compare.
  EXPECT_GT(alive, 10);
  for (const char* key : {"lastl", "lasts", "bestl", "bests"}) EXPECT_FALSE(engine.store().has_key(key)) << key;
  for (const auto& line : engine.log().lines())
    EXPECT_EQ(line.text.find("on_trigger_enter_2d"), std::string::npos) << line.text;
}

}  // namespace
}  // namespace game::test
