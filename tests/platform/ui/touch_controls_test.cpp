// On-screen touch buttons and pads, and the immediate-mode draw list.
#include "platform/touch_controls.h"
#include "platform/ui/ui_probe.h"

namespace eng::test {
namespace {

// The controls of the touch build.
EngineOptions touch_build() {
  EngineOptions o = EngineTest::options();
  // The other options stay those of EngineTest; the desktop test below runs without this change,
  // and there the controls ignore touches.
  o.touch_screen = true;
  return o;
}

// The options go to the base constructor because the engine is built there, before SetUp loads the
// scene. Fire is a 100 x 100 square at the bottom left. Look covers the right half of the screen,
// from x = 640 at a width of 1280, with a sensitivity of 0.5.
struct TouchControlsTest : EngineTest {
  TouchControlsTest() : EngineTest(touch_build()) {}
  void SetUp() override {
    ASSERT_TRUE(engine.load_scene_text(R"({"scene": "touch", "objects": [{"id": "Controls", "children": [
      {"id": "Fire", "components": [{"type": "RectTransform", "fields": {"anchor_min": [0, 0], "anchor_max": [0, 0],
         "pivot": [0, 0], "size_delta": [100, 100]}}, {"type": "TouchButton", "fields": {"button_name": "Fire"}}]},
      {"id": "Look", "components": [{"type": "RectTransform", "fields": {"anchor_min": [0.5, 0], "anchor_max": [1, 1],
         "pivot": [0, 0], "size_delta": [0, 0]}}, {"type": "TouchPad", "fields": {"pad_name": "MouseLook", "sensitivity": 0.5}}]}]}]})"));
    engine.run_frame(0.02);
  }
  // Each call also runs one frame, so two calls in a row are two frames, and the tests count their
  // frames on that basis.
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
  // The down edge lasts for one frame: it is set in the frame after the touch and gone in the
  // next, while the button itself stays held.
  EXPECT_TRUE(in().on_screen_button_down("Fire"));
  engine.run_frame(0.02);
  EXPECT_TRUE(in().on_screen_button("Fire"));
  EXPECT_FALSE(in().on_screen_button_down("Fire"));
  // The release lags by a frame like the press. The frame inside touch() feeds it, the next one
  // shows the up edge, and the one after that clears it.
  touch(3, TouchPhase::Ended, {50, 50});
  engine.run_frame(0.02);
  EXPECT_TRUE(TouchControls::button_up("Fire"));
  engine.run_frame(0.02);
  EXPECT_FALSE(TouchControls::button_up("Fire"));
}

TEST_F(TouchControlsTest, AButtonPressedByNameIsNotOverriddenByTheUntouchedControl) {
  engine.input().set_on_screen_button("Fire", true);  // as an input script's "button" event does
  // The scene's own Fire control is untouched in both frames. If it wrote its idle state each
  // frame, it would release the button that was set by name.
  engine.run_frame(0.02);
  engine.run_frame(0.02);
  EXPECT_TRUE(in().on_screen_button("Fire"));
}

// Moves count in thirtieths of the screen's height: 24 pixels on a 720-pixel-high screen.
TEST_F(TouchControlsTest, APadReadsTheMovesOfATouchThatBeganOnItTimesItsSensitivity) {
  touch(1, TouchPhase::Began, {1000, 300});  // the right half of the 1280 x 720 screen
  EXPECT_EQ(TouchControls::axis("MouseLook", "Horizontal"), 0);
  // 48 pixels are 2 steps of 24, times 0.5 gives 1; 12 pixels down are half a step, which gives
  // -0.25.
  touch(1, TouchPhase::Moved, {1048, 288});
  EXPECT_FLOAT_EQ(TouchControls::axis("MouseLook", "Horizontal"), 1);
  EXPECT_FLOAT_EQ(TouchControls::axis("MouseLook", "Vertical"), -0.25f);
  engine.run_frame(0.02);  // no move: no look
  EXPECT_EQ(TouchControls::axis("MouseLook", "Horizontal"), 0);

  TouchControls::set_sensitivity("MouseLook", 2);
  touch(1, TouchPhase::Moved, {1000, 288});  // a drag may leave the pad
  // Here the axis is read without naming a pad. The move from 1048 to 1000 is -2 steps, times the
  // new sensitivity of 2.
  EXPECT_FLOAT_EQ(TouchControls::axis("Horizontal"), -4);
  touch(1, TouchPhase::Ended, {1000, 292});

  touch(2, TouchPhase::Began, {100, 300});  // outside the pad
  // The touch ends up over the pad but began at x = 100, and the place where it began decides
  // whether the pad follows it.
  touch(2, TouchPhase::Moved, {1100, 300});
  EXPECT_EQ(TouchControls::axis("MouseLook", "Horizontal"), 0);
}

TEST_F(TouchControlsTest, TheSameShareOfTheScreensHeightReadsTheSameOnAnyScreen) {
  // Half the height is 15 thirtieths on both screens: 360 pixels in steps of 24 on the first, 640
  // in steps of about 42.7 on the second. At 0.6 of the width the touch begins on the pad in both.
  // It ends in each pass, so the next can begin id 1 afresh.
  for (const Vec2 screen : {Vec2{1280, 720}, Vec2{800, 1280}}) {
    engine.set_screen_size(static_cast<int>(screen.x), static_cast<int>(screen.y));
    touch(1, TouchPhase::Began, {screen.x * 0.6f, 10});
    touch(1, TouchPhase::Moved, {screen.x * 0.6f, 10 + screen.y / 2});
    EXPECT_FLOAT_EQ(TouchControls::axis("MouseLook", "Vertical"), 15 * 0.5f) << screen.y;
    touch(1, TouchPhase::Ended, {screen.x * 0.6f, 10 + screen.y / 2});
  }
}

struct DesktopTouchControlsTest : EngineTest {};

// One object carries both controls and fills the screen, so the touch surely falls inside them.
// The frame before the last check allows for the press reaching the button state a frame late.
TEST_F(DesktopTouchControlsTest, InTheDesktopBuildNeitherButtonsNorPadsTakePointers) {
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "touch", "objects": [
    {"id": "Fire", "components": [{"type": "RectTransform", "fields": {"anchor_min": [0, 0], "anchor_max": [1, 1],
       "size_delta": [0, 0]}}, {"type": "TouchButton"}, {"type": "TouchPad"}]}]})"));
  engine.run_frame(0.02);
  engine.input().add_touch(1, TouchPhase::Began, {50, 50});
  engine.run_frame(0.02);
  engine.input().add_touch(1, TouchPhase::Moved, {150, 50});
  engine.run_frame(0.02);
  EXPECT_EQ(TouchControls::axis("MouseLook", "Horizontal"), 0);
  engine.run_frame(0.02);
  EXPECT_FALSE(engine.input().on_screen_button("Fire"));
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
  // Counted from the top this point is at 600, far below the button's lower edge at 140. The press
  // and release therefore add no line, and the one from the first click remains the sole entry.
  mouse_frame(engine, {120, 120}, true);  // the same point counted from the bottom is outside
  mouse_frame(engine, {120, 120}, false);
  EXPECT_EQ(lines_of("gui").size(), 1u);
}

}  // namespace
}  // namespace eng::test
