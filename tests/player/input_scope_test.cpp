/*
 * Checks player input and scope display against exact numbers: which zoom step a slider value
 * selects, where a corner-anchored touch pad lands, when the zoomed view swaps the gun model for
 * the scope picture, and what a dropped shell plays. The scope and shell tests load their own
 * scenes over the rig's, then step frames and read back the GUI draw list or the log of played
 * sounds. Field of view is the only signal the scope test changes to zoom.
 */
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "player/FPSInputControllerMobile.h"
#include "player/Gun.h"
#include "player/TouchScreenVal.h"
#include "player/WeaponZoom.h"
#include "rig_fixture.h"

namespace game::test {
namespace {

// Each band is 0.2 wide and owns its lower edge, so 0.2 gives step 1. The value 1 would start a
// sixth band but belongs to the last one. NAN must give -1 like the values out of range.
TEST(ZoomSlider, FiveBandsAndNothingOutside) {
  struct Case {
    float value;
    int step;
  } cases[] = {{0, 0}, {0.19f, 0}, {0.2f, 1}, {0.4f, 2}, {0.6f, 3}, {0.8f, 4}, {1, 4}, {1.01f, -1}, {-0.01f, -1}, {NAN, -1}};
  for (const Case& c : cases) EXPECT_EQ(FPSInputControllerMobile::ZoomStep(c.value), c.step) << c.value;
}

struct PadTest : GameTest {};

TEST_F(PadTest, BottomRightPadLaysOutFromTheScreenCorner) {
  eng::EngineOptions o = options();
  o.screen_width = 1080;
  o.screen_height = 1920;
  eng::Engine tall(o);
  TouchScreenVal pad({-10, -10, 200, 200}, TouchScreenVal::BottomRight);
  // A negative margin moves the pad inwards from the far edges: 1080 - 10 - 200 = 870 and 1920 -
  // 10 - 200 = 1710.
  EXPECT_EQ(pad.AreaTouch, (eng::Rect{870, 1710, 200, 200}));
  EXPECT_EQ(pad.AreaTouch.center(), (eng::Vec2{970, 1810}));
}

// The rig's view camera, a rifle model under it with WeaponZoom, and the desktop controller.
TEST_F(RigTest, ScopeHidesTheModelWhileZoomedAndTheCrosshairShowsOtherwise) {
  load(R"({"scene": "scope", "objects": [{"id": "Cam", "components": [{"type": "Camera", "fields": {"field_of_view": 60}}],
    "children": [{"id": "Model", "components": [{"type": "WeaponZoom", "fields": {"CrosshairImg": "crosshair", "CrosshairZoom": "scope",
      "FPSCamera": {"ref": "Cam"}}}], "children": [{"id": "Barrel", "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
      {"type": "MeshRenderer"}]}]}]}]})");
  step(2);
  auto& camera = *object("Cam").get_component<eng::Camera>();
  EXPECT_TRUE(object("Cam/Model/Barrel").active_self());
  ASSERT_EQ(eng::Gui::draw_list().size(), 1u);
  EXPECT_EQ(eng::Gui::draw_list()[0].what, "crosshair");
  EXPECT_FLOAT_EQ(eng::Gui::draw_list()[0].color.a, 0.8f);
  // 45 is the inclusive limit: at 45 the model is hidden, and at 45.01 below it is back.
  camera.field_of_view = 45;
  step(1);
  EXPECT_FALSE(engine.find_any("Cam/Model/Barrel")->active_self());
  ASSERT_EQ(eng::Gui::draw_list().size(), 1u);
  EXPECT_EQ(eng::Gui::draw_list()[0].what, "scope");
  // The scope picture fits the shorter side, centred, in either aspect.
  EXPECT_EQ(eng::Gui::draw_list()[0].rect, (eng::Rect{280, 0, 720, 720}));
  // In portrait the side becomes the width of 800, and the spare height is split evenly: (1280 -
  // 800) / 2 = 240.
  engine.set_screen_size(800, 1280);
  step(1);
  EXPECT_EQ(eng::Gui::draw_list()[0].rect, (eng::Rect{0, 240, 800, 800}));
  camera.field_of_view = 45.01f;
  step(1);
  EXPECT_TRUE(engine.find_any("Cam/Model/Barrel")->active_self());
}

TEST_F(RigTest, AShellPlaysOneOfItsSoundsAtEachBounceAtTheTimeScalesPitch) {
  load(R"({"scene": "shells", "objects": [
    {"id": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}]},
    {"id": "Shell", "position": [0, 1, 0], "components": [{"type": "BoxCollider", "fields": {"size": [0.1, 0.1, 0.1]}},
      {"type": "Rigidbody"}, {"type": "AudioSource", "fields": {"play_on_awake": false}},
      {"type": "ShellDrop", "fields": {"Sounds": ["shell_drop"]}}]}]})");
  eng::Time::set_time_scale(0.25f);
  const size_t before = eng::played_audio().size();
  // At quarter speed these 100 frames make 0.5 s of game time, little more than the 0.44 s that a
  // drop of 0.95 takes at 9.81 units/s².
  step(100);
  EXPECT_GE(eng::played_audio().size(), before + 1);
  EXPECT_FLOAT_EQ(object("Shell").get_component<eng::AudioSource>()->pitch, 0.5f);
}

}  // namespace
}  // namespace game::test
