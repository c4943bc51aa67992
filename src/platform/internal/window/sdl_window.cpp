// The Window on SDL2 with an OpenGL 3.3 core context through libepoxy.
#include "platform/window.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/touch_controls.h"
#include "platform/internal/render/png_writer.h"
#include "platform/internal/render/renderer.h"
#include "platform/internal/ui/ui_service.h"
#include "platform/internal/window/sdl_input.h"

namespace eng {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<Renderer> renderer;
  SdlInputFeed input;
  bool cursor_locked = false;
  bool cursor_visible = true;
  // The desktop convention over the game's lock: Escape or a focus loss frees a locked cursor (the
  // game's own lock state is kept), and a click on the game view takes it again. While it is free
  // the mouse only points at the UI.
  bool cursor_freed = false;
  std::optional<Uint8> swallowed_button;  // the re-locking click, whose release goes nowhere either
  bool text_warning_given = false;
  int sleep_timeout = 0;  // the screen-sleep setting last applied; 0 before the first

  ~Impl() {
    renderer.reset();  // its GL objects go while the context is current
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    // The window is the process's only SDL user; SDL_Quit also closes its D-Bus connection.
    SDL_Quit();
  }

  Vec2 size() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }

  void free_cursor(Engine& engine) {
    if (!Cursor::locked() || cursor_freed) return;
    cursor_freed = true;
    input.release_mouse_buttons(engine.input());
    input.set_pointing_only(true);
  }

  void take_cursor() {
    cursor_freed = false;
    input.set_pointing_only(false);
  }

  // A press of the free cursor on the game view, not on a UI control, takes the cursor again.
  bool retakes_cursor(const SDL_Event& e) {
    if (!cursor_freed || e.type != SDL_MOUSEBUTTONDOWN || e.button.which == SDL_TOUCH_MOUSEID) return false;
    const Vec2 at{static_cast<float>(e.button.x), size().y - static_cast<float>(e.button.y)};
    return ui_service().hit(at) == nullptr;
  }

  void apply_cursor() {
    if (!Cursor::locked() && cursor_freed) take_cursor();  // the game freed it itself
    const bool locked = Cursor::locked() && !cursor_freed;
    const bool visible = Cursor::visible() || cursor_freed;
    if (locked != cursor_locked) {
      cursor_locked = locked;
      SDL_SetRelativeMouseMode(cursor_locked ? SDL_TRUE : SDL_FALSE);
    }
    if (visible != cursor_visible) {
      cursor_visible = visible;
      SDL_ShowCursor(cursor_visible ? SDL_ENABLE : SDL_DISABLE);
    }
    // The game's screen-sleep setting: -1 keeps the screen awake, anything else leaves it to the system.
    if (Application::sleep_timeout() != sleep_timeout) {
      sleep_timeout = Application::sleep_timeout();
      sleep_timeout == -1 ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
  }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

namespace {

bool has_env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& o, std::string& error) {
  // Without a display SDL would fall back to its offscreen driver: a window nobody sees. That is a
  // machine without a display unless SDL_VIDEODRIVER asks for such a driver by name.
  const bool driver_chosen = has_env("SDL_VIDEODRIVER");
  if (!driver_chosen && !has_env("DISPLAY") && !has_env("WAYLAND_DISPLAY")) {
    error = "no window can be opened: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
  // Mouse and touch stay apart: the UI already takes the left button as a pointer.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no window can be opened (no display?): ") + SDL_GetError();
    return nullptr;
  }
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (!driver_chosen && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no window can be opened: no display answers (SDL fell back to " + driver + ")";
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | (o.resizable ? SDL_WINDOW_RESIZABLE : 0);
  impl->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!impl->window) {
    error = std::string("no window can be opened: ") + SDL_GetError();
    return nullptr;
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
  try {
    impl->renderer = std::make_unique<Renderer>();
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

bool Window::pump_events(Engine& engine) {
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      open = false;
    } else if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        impl_->input.release_all(engine.input());
        impl_->free_cursor(engine);
      }
    } else if (impl_->retakes_cursor(e)) {
      impl_->take_cursor();
      impl_->swallowed_button = e.button.button;
    } else if (e.type == SDL_MOUSEBUTTONUP && impl_->swallowed_button == e.button.button) {
      impl_->swallowed_button.reset();
    } else {
      impl_->input.feed(e, engine.input(), impl_->size());
      if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) impl_->free_cursor(engine);
    }
  }
  const Vec2 size = impl_->size();
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  if (w > 0 && h > 0 && (w != engine.options().screen_width || h != engine.options().screen_height))
    engine.set_screen_size(w, h);
  impl_->apply_cursor();
  return open;
}

void Window::draw(Engine& engine) {
  if (!impl_->text_warning_given && !impl_->renderer->text_raster().ok()) {
    impl_->text_warning_given = true;
    engine.log().warning("window", "texts are not drawn: " + impl_->renderer->text_raster().error());
  }
  impl_->renderer->draw(engine, width(), height());
}

void Window::present() { SDL_GL_SwapWindow(impl_->window); }

RgbImage Window::read_frame() {
  RgbImage image;
  image.width = width();
  image.height = height();
  image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, image.width, image.height, GL_RGB, GL_UNSIGNED_BYTE, image.rgb.data());
  // GL rows start at the bottom: swap them in place to make the picture upright.
  const size_t stride = static_cast<size_t>(image.width) * 3;
  for (int y = 0; y < image.height / 2; ++y)
    std::swap_ranges(image.rgb.begin() + static_cast<std::ptrdiff_t>(y * stride),
                     image.rgb.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride),
                     image.rgb.begin() + static_cast<std::ptrdiff_t>((image.height - 1 - y) * stride));
  return image;
}

bool Window::save_screenshot(const std::filesystem::path& file, std::string& error) {
  const int w = width(), h = height();
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows start at the bottom, PNG rows at the top; the picture is opaque.
  std::vector<uint8_t> rows(pixels.size());
  const size_t stride = static_cast<size_t>(w) * 4;
  for (int y = 0; y < h; ++y)
    std::copy_n(pixels.data() + static_cast<size_t>(h - 1 - y) * stride, stride, rows.data() + static_cast<size_t>(y) * stride);
  for (size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
  return write_png_file(file, w, h, rows, error);
}

void Window::resize(int width, int height) { SDL_SetWindowSize(impl_->window, width, height); }

void Window::set_vsync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

bool Window::cursor_locked() const { return impl_->cursor_locked; }

int Window::width() const { return static_cast<int>(impl_->size().x); }
int Window::height() const { return static_cast<int>(impl_->size().y); }

}  // namespace eng
