#pragma once
// The windowed side of a run: the window, its events, the frame's real time and pacing, drawing and
// the --screenshot of the last frame.
#include <chrono>
#include <memory>
#include <string>

#include "platform/window.h"
#include "run_options.h"

namespace eng {
class Engine;
}

namespace sniper {

class WindowedRun {
 public:
  // Null with a one-line reason when no window can be opened (no display).
  static std::unique_ptr<WindowedRun> open(const RunOptions& options, std::string& error);

  // Makes the window the engine's frame surface: each frame is drawn inside the frame, before its
  // end-of-frame routines, so that they can read it back.
  void attach(eng::Engine& engine);
  // Feeds the window's events to the engine; false once the window was closed.
  bool begin_frame(eng::Engine& engine);
  // The real seconds since the previous frame began (the first frame: one 60th).
  double frame_time() const { return frame_time_; }
  // Saves the drawn frame as the screenshot when it is the last one, shows it and waits for the
  // game's target frame rate (-1: the display's refresh). False with a reason when the screenshot
  // cannot be written.
  bool end_frame(bool last, std::string& error);

 private:
  using Clock = std::chrono::steady_clock;
  WindowedRun(std::unique_ptr<eng::Window> window, std::string screenshot);

  std::unique_ptr<eng::Window> window_;
  std::string screenshot_;
  Clock::time_point frame_start_;
  Clock::time_point deadline_;
  double frame_time_ = 1.0 / 60.0;
  bool started_ = false;
  bool vsync_ = true;
};

}  // namespace sniper
