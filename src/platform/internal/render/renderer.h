#pragma once
// Draws the current world with GL 3.3 core: each enabled camera's view of the meshes in the world,
// lit by the world's lights, then the UI canvases, then the frame's immediate-mode draw list. Needs
// a current GL context for its whole life.
#include <memory>
#include <string>

#include "platform/math.h"
#include "platform/ui_graphics.h"
#include "platform/ui_rect.h"
#include "platform/internal/render/gl_program.h"
#include "platform/internal/render/gpu_cache.h"
#include "platform/internal/render/text_raster.h"

namespace eng {

class Engine;
class GameObject;

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws a frame into the current framebuffer of width x height pixels.
  void draw(Engine& engine, int width, int height);
  // The text renderer's state: false (with a reason) when no CJK font could be opened.
  const TextRaster& text_raster() const { return text_; }

 private:
  // A screen quad: rect in pixels from the bottom left; uv of its bottom-left and top-right corners.
  struct Quad {
    Rect rect;
    Color color{1, 1, 1, 1};
    GLuint texture = 0;
    Vec4 uv{0, 1, 1, 0};
    FillMethod fill_method = FillMethod::None;
    float fill = 1;
    float angle = 0;  // degrees counter-clockwise about the rect's centre
  };

  void draw_scene(Engine& engine, int width, int height);
  void draw_canvases(Engine& engine);
  void draw_ui_object(const GameObject& object);
  void draw_gui();
  // The stand-in ads that are shown, above everything of the game's.
  void draw_ads(int width, int height);
  void begin_quads(int width, int height);
  void end_quads();
  void quad(const Quad& q);
  // Text laid out in a rectangle by its anchor, wrapped at the rectangle's width when asked.
  void text(const std::string& s, const Rect& rect, int pixel_size, Color color, TextAnchor anchor, bool wrap);

  GlProgram mesh_program_;
  GlProgram quad_program_;
  GLuint quad_vao_ = 0;
  GLuint quad_vbo_ = 0;
  GpuCache cache_;
  TextRaster text_;
  Vec2 screen_{1, 1};
};

}  // namespace eng
