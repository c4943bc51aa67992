// On-screen touch buttons and pads, and the immediate-mode draw list.
#include "platform/touch_controls.h"
#include "platform/ui/ui_probe.h"

namespace eng::test {
namespace {

struct TouchControlsTest : EngineTest {
  void SetUp() override {
    ASSERT_TRUE(engine.load_scene_text(R"({"scene": "touch", "objects": [{"id": "Controls", "children": [
      {"id": "Fire", "components": [{"type": "RectTransform", "fields": {"anchor_min": [0, 0], "anchor_max": [0, 0],
         "pivot": [0, 0], "size_delta": [100, 100]}}, {"type": "TouchButton", "fields": {"button_name": "Fire"}}]},
      {"id": "Look", "components": [{"type": "RectTransform", "fields": {"anchor_min": [0.5, 0], "anchor_max": [1, 1],
         "pivot": [0, 0], "size_delta": [0, 0]}}, {"type": "TouchPad", "fields": {"pad_name": "MouseLook", "sensitivity": 0.5}}]}]}]})"));
    engine.run_frame(0.02);
  }
  void touch(int id, TouchPhase phase, Vec2 at) {
    engine.input().add_touch(id, phase, at);
    engine.run_frame(0.02);
  }
  const InputState& in() { return engine.input(); }
};

TEST_F(TouchControlsTest, ATouchOnAButtonGivesItsPressAndReleaseEdges) {
  touch(3, TouchPhase::Began, {50, 50});  // the UI phase feeds the press; the next frame reads it
  EXPECT_FALSE(in().on_screen_button("Fire"));
  engine.run_frame(0.02);
  EXPECT_TRUE(in().on_screen_button_down("Fire"));
  engine.run_frame(0.02);
  EXPECT_TRUE(in().on_screen_button("Fire"));
  EXPECT_FALSE(in().on_screen_button_down("Fire"));
  touch(3, TouchPhase::Ended, {50, 50});
  engine.run_frame(0.02);
  EXPECT_TRUE(TouchControls::button_up("Fire"));
  engine.run_frame(0.02);
  EXPECT_FALSE(TouchControls::button_up("Fire"));
}

TEST_F(TouchControlsTest, AButtonPressedByNameIsNotOverriddenByTheUntouchedControl) {
  engine.input().set_on_screen_button("Fire", true);  // as an input script's "button" event does
  engine.run_frame(0.02);
  engine.run_frame(0.02);
  EXPECT_TRUE(in().on_screen_button("Fire"));
}

TEST_F(TouchControlsTest, APadReadsTheMovesOfATouchThatBeganOnItTimesItsSensitivity) {
  touch(1, TouchPhase::Began, {1000, 300});  // the right half of the 1280 x 720 screen
  EXPECT_EQ(TouchControls::axis("MouseLook", "Horizontal"), 0);
  touch(1, TouchPhase::Moved, {1020, 292});
  EXPECT_FLOAT_EQ(TouchControls::axis("MouseLook", "Horizontal"), 10);
  EXPECT_FLOAT_EQ(TouchControls::axis("MouseLook", "Vertical"), -4);
  engine.run_frame(0.02);  // no move: no look
  EXPECT_EQ(TouchControls::axis("MouseLook", "Horizontal"), 0);

  TouchControls::set_sensitivity("MouseLook", 2);
  touch(1, TouchPhase::Moved, {1000, 292});  // a drag may leave the pad
  EXPECT_FLOAT_EQ(TouchControls::axis("Horizontal"), -40);
  touch(1, TouchPhase::Ended, {1000, 292});

  touch(2, TouchPhase::Began, {100, 300});  // outside the pad
  touch(2, TouchPhase::Moved, {1100, 300});
  EXPECT_EQ(TouchControls::axis("MouseLook", "Horizontal"), 0);
}

TEST_F(TouchControlsTest, TheDrawListAndAGuiButtonClickedWithTopLeftRectangles) {
  GameObject& o = engine.create_object("gui");
  o.add_component<UiProbe>();
  engine.run_frame(0.02);
  const auto& list = Gui::draw_list();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, GuiKind::Label);
  EXPECT_EQ(list[0].what, "分数");
  EXPECT_EQ(list[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(list[1].kind, GuiKind::Button);
  engine.run_frame(0.02);
  EXPECT_EQ(Gui::draw_list().size(), 2u) << "each frame records its own list";

  // The button's rectangle is (100, 100) to (180, 140) from the top left: y 600 to 580 from the bottom.
  const Vec2 inside{120, 720 - 120};
  mouse_click(engine, inside);
  EXPECT_EQ(lines_of("gui"), (std::vector<std::string>{"gui button"}));
  mouse_frame(engine, {120, 120}, true);  // the same point counted from the bottom is outside
  mouse_frame(engine, {120, 120}, false);
  EXPECT_EQ(lines_of("gui").size(), 1u);
}

}  // namespace
}  // namespace eng::test
