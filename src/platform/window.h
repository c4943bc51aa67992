#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context, the engine's input fed from
// its events and a renderer that draws the current world (cameras, meshes, lights, the UI canvases
// and the immediate-mode draw list). Game code never sees the window; the runner drives it.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/screen_capture.h"

namespace eng {

class Engine;

struct WindowOptions {
  std::string title;
  int width = 1280;
  int height = 720;
  bool resizable = true;
  bool vsync = true;  // used when the game asks for no frame rate (-1)
};

class Window : public FrameSurface {
 public:
  // Opens the window; null with a one-line reason in `error` when there is no display or no GL 3.3.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Feeds the events since the last call into the engine's input (keys, mouse, wheel, touches),
  // applies the cursor's lock and visibility and follows resizes into Engine::set_screen_size.
  // Losing focus releases every held key and button. Escape or a focus loss frees a cursor the game
  // locked (the game's lock state stays as it set it); while free, the mouse points at the UI only
  // (clicks reach UI controls, never Mouse0 or "Fire1", and moving it turns no look), and a click on
  // the game view, outside any UI control, locks it again without reaching the game.
  // Returns false once the window was closed.
  bool pump_events(Engine& engine);
  // Draws the engine's current world into the back buffer.
  void draw(Engine& engine);
  // The engine's frame surface (Engine::set_frame_surface): draw, then the back buffer read back.
  void draw_frame(Engine& engine) override { draw(engine); }
  RgbImage read_frame() override;
  // Shows the drawn frame.
  void present();
  // Writes the drawn back buffer (before present) as a PNG; false with a reason in `error`.
  bool save_screenshot(const std::filesystem::path& file, std::string& error);
  // Resizes the window, as a user dragging its border would; the next pump_events follows it.
  void resize(int width, int height);
  // Swap interval: true waits for the display's refresh.
  void set_vsync(bool on);
  int width() const;
  int height() const;
  // Whether the window holds the cursor (locked by the game and not freed by the player).
  bool cursor_locked() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
