/*
 * Runs the window's side of each frame: begin_frame measures the time since the previous frame and
 * pumps events, and end_frame saves the screenshot if due, presents and paces. The caller attaches
 * the engine once, then brackets every engine frame with these two calls.
 */
#include "window_run.h"

#include <thread>

#include "platform/engine.h"

namespace sniper {

std::unique_ptr<WindowedRun> WindowedRun::open(const RunOptions& o, std::string& error) {
  eng::WindowOptions wo;
  wo.title = "Sniper";
  wo.width = o.width;
  wo.height = o.height;
  auto window = eng::Window::open(wo, error);
  if (!window) return nullptr;
  // The constructor is private, so make_unique could not reach it.
  return std::unique_ptr<WindowedRun>(new WindowedRun(std::move(window), o.screenshot));
}

WindowedRun::WindowedRun(std::unique_ptr<eng::Window> window, std::string screenshot)
    : window_(std::move(window)), screenshot_(std::move(screenshot)) {}

// The engine gets a plain pointer while this object keeps ownership, so it must outlive the
// engine's use of the surface.
void WindowedRun::attach(eng::Engine& engine) { engine.set_frame_surface(window_.get()); }

bool WindowedRun::begin_frame(eng::Engine& engine) {
  const Clock::time_point now = Clock::now();
  if (started_) frame_time_ = std::chrono::duration<double>(now - frame_start_).count();
  started_ = true;
  frame_start_ = now;
  return window_->pump_events(engine);
}

bool WindowedRun::end_frame(bool last, std::string& error) {
  // Saved before present, since a swap may leave the back buffer undefined.
  if (last && !screenshot_.empty() && !window_->save_screenshot(screenshot_, error)) return false;
  const int fps = eng::Application::target_frame_rate();
  if ((fps <= 0) != vsync_) {
    vsync_ = fps <= 0;
    window_->set_vsync(vsync_);
  }
  window_->present();
  if (fps > 0) {
    // Deadlines advance by whole periods, so a late frame does not make the next one late too;
    // after a long stall they start again from now.
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    const Clock::time_point now = Clock::now();
    // At 50 fps, a deadline of 100 ms reached at 115 moves to 120 and sleeps 5 ms; reached at 150,
    // it restarts at 150 without sleeping.
    deadline_ = deadline_ + period < now - period ? now : deadline_ + period;
    if (deadline_ > now) std::this_thread::sleep_until(deadline_);
  }
  return true;
}

}  // namespace sniper
