// The window's desktop cursor rules on the range: Escape frees a cursor the game locked, a click on
// the game view takes it again without firing, a click on the pause button reaches it while the
// cursor is free; and the on-screen touch controls show only in the touch build.
#include <SDL2/SDL.h>

#include "platform/ui_rect.h"
#include "player/Gun.h"
#include "player/MouseLock.h"
#include "window_fixture.h"

namespace sniper::test {
namespace {

struct CursorTest : WindowTest {
  void SetUp() override {
    ASSERT_TRUE(display_.ok()) << display_.error();
    std::string error;
    window_ = eng::Window::open({}, error);
    ASSERT_TRUE(window_) << error;
  }
  void start_range(bool touch) {
    eng::EngineOptions o;
    o.scenes_dir = std::string(SNIPER_SOURCE_DIR) + "/scenes";
    o.echo_log = false;
    o.touch_screen = touch;
    o.store_path = ":memory:";
    engine_.reset();
    engine_ = std::make_unique<eng::Engine>(o);
    ASSERT_TRUE(engine_->load_scene_now("range"));
    frames(60);  // the fly-in, the rifle's first wait and the touch controls' delay
  }
  static void push_key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }
  // A left click at a point in pixels from the bottom left, pressed and released a frame apart.
  void click(eng::Vec2 at) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = static_cast<int>(at.x);
    e.button.y = window_->height() - static_cast<int>(at.y);
    SDL_PushEvent(&e);
    frames(1);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    frames(2);
  }
  void escape() {
    push_key(SDL_SCANCODE_ESCAPE, true);
    frames(1);
    push_key(SDL_SCANCODE_ESCAPE, false);
    frames(1);
  }
  eng::Vec2 centre_of(const std::string& path) {
    const eng::Rect r = eng::screen_rect_of(*engine_->find_any(path));
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // The mean brightness of a rectangle in pixels from the bottom left, as drawn.
  double brightness(const Picture& pic, const eng::Rect& r) {
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x, ++n) {
        const uint8_t* p = pic.at(x, pic.height() - 1 - y);
        sum += p[0] + p[1] + p[2];
      }
    return sum / (3.0 * n);
  }
};

TEST_F(CursorTest, EscapeFreesTheCursorAndAClickOnTheViewTakesItAgainWithoutFiring) {
  start_range(false);
  ASSERT_TRUE(window_->cursor_locked());
  escape();
  EXPECT_FALSE(window_->cursor_locked());
  EXPECT_TRUE(MouseLock::MouseLocked());  // the game's own state is kept
  click({640, 360});
  EXPECT_TRUE(window_->cursor_locked());
  frames(5);
  EXPECT_FALSE(Gun::shot);
}

TEST_F(CursorTest, WithTheCursorFreeAClickOnThePauseButtonPauses) {
  start_range(false);
  escape();
  click(centre_of("MissionKit/Canvas/Pause"));
  EXPECT_TRUE(engine_->find_any("MissionKit/Canvas/PausePanel")->active_self());
  EXPECT_EQ(eng::Time::time_scale(), 0.f);
  EXPECT_FALSE(Gun::shot);
  EXPECT_FALSE(window_->cursor_locked());
  click(centre_of("MissionKit/Canvas/PausePanel/Resume"));
  EXPECT_FALSE(engine_->find_any("MissionKit/Canvas/PausePanel")->active_self());
  EXPECT_EQ(eng::Time::time_scale(), 1.f);
}

TEST_F(CursorTest, TheTouchControlsShowOnlyInTheTouchBuild) {
  start_range(true);
  const eng::Rect fire = eng::screen_rect_of(*engine_->find_any("Player/HUD/Touch/Fire"));
  const double touch = brightness(frames(1), fire);
  start_range(false);
  const double desktop = brightness(frames(1), fire);
  EXPECT_GT(touch, desktop + 20);
}

}  // namespace
}  // namespace sniper::test
