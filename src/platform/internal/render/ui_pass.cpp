// The 2D part of a frame: the UI canvases (images and texts) and the immediate-mode draw list, as
// blended screen quads over the scene.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/gui.h"
#include "platform/material.h"
#include "platform/resources.h"
#include "platform/touch_controls.h"
#include "platform/transform.h"
#include "platform/ui.h"
#include "platform/internal/ads/ad_service.h"
#include "platform/internal/render/renderer.h"
#include "platform/internal/ui/ui_service.h"

#include <glm/gtc/type_ptr.hpp>

namespace eng {

namespace {

constexpr int kGuiFontSize = 16;
// A box holds blocks of text (help texts): smaller type, so that ten lines fit 170 pixels.
constexpr int kGuiBoxFontSize = 11;
constexpr Color kGuiBoxColor{0.1f, 0.1f, 0.1f, 0.6f};

// A canvas below another one is reached through the outer canvas's children in draw_ui_object;
// taking it as a root as well would draw it twice.
bool is_root_canvas(const Canvas& c) {
  for (const Transform* t = c.transform().parent(); t; t = t->parent())
    if (t->game_object().get_component<Canvas>()) return false;
  return true;
}

// Where text of a size sits in a rectangle under an anchor (pixels from the bottom left).
Vec2 anchored_origin(const Rect& r, Vec2 size, TextAnchor anchor) {
  // Relies on the anchors being numbered row by row from the upper left, three to a row: 5 gives
  // column 2 and row 1, the middle right.
  const int a = static_cast<int>(anchor);
  const int column = a % 3;  // left, centre, right
  const int row = a / 3;     // upper, middle, lower
  const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - size.x) * 0.5f : r.x_max() - size.x;
  const float y = row == 0 ? r.y_max() - size.y : row == 1 ? r.y + (r.height - size.y) * 0.5f : r.y;
  // Whole pixels line the bitmap's texels up with the screen's, which keeps glyphs sharp.
  return {std::round(x), std::round(y)};
}

// The lines of a wrapped text line up on the anchor's side: a centred text centres each line.
LineAlign line_align(TextAnchor anchor) {
  const int column = static_cast<int>(anchor) % 3;
  return column == 0 ? LineAlign::Left : column == 1 ? LineAlign::Center : LineAlign::Right;
}

// Alpha is multiplied too: a box alpha of 0.6 under a colour alpha of 0.5 gives 0.3.
Color tinted(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

// Sets the state that quad() and text() depend on but do not set themselves, so it must run before
// them. It also stores the screen size that draw_gui needs to flip its rectangles. With depth
// testing off, the order of the calls alone decides what covers what.
void Renderer::begin_quads(int width, int height) {
  screen_ = {static_cast<float>(width), static_cast<float>(height)};
  quad_program_.use();
  glUniform2f(quad_program_.uniform("u_screen"), screen_.x, screen_.y);
  glUniform1i(quad_program_.uniform("u_texture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(quad_vao_);
}

// Draws at once, without batching, so quads land in call order. With texture 0 nothing is bound
// and u_textured is false, which leaves the plain colour.
void Renderer::quad(const Quad& q) {
  glUniform4f(quad_program_.uniform("u_rect"), q.rect.x, q.rect.y, q.rect.width, q.rect.height);
  glUniform4fv(quad_program_.uniform("u_uv"), 1, glm::value_ptr(q.uv));
  glUniform4f(quad_program_.uniform("u_color"), q.color.r, q.color.g, q.color.b, q.color.a);
  glUniform1i(quad_program_.uniform("u_textured"), q.texture != 0);
  glUniform1i(quad_program_.uniform("u_fill_method"), static_cast<int>(q.fill_method));
  glUniform1f(quad_program_.uniform("u_fill"), q.fill);
  glUniform1f(quad_program_.uniform("u_angle"), glm::radians(q.angle));
  if (q.texture) glBindTexture(GL_TEXTURE_2D, q.texture);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void Renderer::text(const std::string& s, const Rect& rect, int pixel_size, Color color, TextAnchor anchor, bool wrap) {
  if (s.empty() || pixel_size <= 0) return;
  // At least 1 when wrapping, because 0 tells the rasterizer not to wrap: a rectangle 0.4 pixels
  // wide would otherwise turn wrapping off.
  const int wrap_width = wrap ? std::max(1, static_cast<int>(rect.width)) : 0;
  const std::vector<ColorRun> runs = color_runs(s);
  const bool colored = has_color_run(runs);
  // Plain text is cached without its colour, as a white bitmap that the quad tints, so one bitmap
  // serves several colours. For coloured runs the base colour is part of the bitmap and goes to
  // the cache, and the quad's tint is white so that it is not applied twice.
  const GpuTexture& t = colored ? cache_.color_text(text_, s, runs, color, pixel_size, wrap_width)
                                : cache_.text(text_, s, pixel_size, wrap_width, line_align(anchor));
  if (!t.id) return;
  const Vec2 size{static_cast<float>(t.width), static_cast<float>(t.height)};
  const Vec2 at = anchored_origin(rect, size, anchor);
  // Text bitmaps have their rows from the top: the quad's bottom samples t = 1. Colour runs carry
  // their colours in the bitmap.
  quad({Rect{at.x, at.y, size.x, size.y}, colored ? Color{1, 1, 1, 1} : color, t.id, Vec4(0, 1, 1, 0)});
}

void Renderer::draw_canvases(Engine& engine) {
  std::vector<Canvas*> roots;
  for (Canvas* c : engine.find_objects_of_type<Canvas>())
    if (c->in_world() && is_root_canvas(*c)) roots.push_back(c);
  // Higher sort orders are drawn later and so lie on top. The stable sort keeps canvases of equal
  // order in the order they were found.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
  for (const Canvas* c : roots) draw_ui_object(c->game_object());
}

// Draws the image, then the label over it, then the children in order, so a child covers its
// parent and a later sibling an earlier one. The early returns come before the children and
// therefore hide the whole subtree.
void Renderer::draw_ui_object(const GameObject& object) {
  if (!object.active_in_hierarchy()) return;
  if (!TouchControls::shown() && (object.get_component<TouchButton>() || object.get_component<TouchPad>())) return;
  const Image* image = object.get_component<Image>();
  const Text* label = object.get_component<Text>();
  if ((image && image->in_world()) || (label && label->in_world())) {
    const Rect rect = screen_rect_of(object);
    if (image && image->in_world()) {
      Quad q{rect, image->color};
      if (!image->sprite.empty()) {
        if (auto sprite = resources().find<Sprite>(image->sprite); sprite && sprite->texture) {
          const Texture& t = *sprite->texture;
          // At least 1, so that a texture without a size does not divide by zero. The uv below
          // holds left, bottom, right, top: a sprite at (0, 32) of size 64 by 32 in a 128 by 128
          // texture gives 0, 0.75, 0.5, 0.5.
          const float w = static_cast<float>(std::max(t.width, 1));
          const float h = static_cast<float>(std::max(t.height, 1));
          q.texture = cache_.texture(sprite->texture).id;
          // Sprite rects count from the texture's bottom; the texture's rows from its top.
          q.uv = {sprite->rect.x / w, 1 - sprite->rect.y / h, (sprite->rect.x + sprite->rect.z) / w,
                  1 - (sprite->rect.y + sprite->rect.w) / h};
        }
      }
      q.fill_method = image->fill_method;
      q.fill = image->fill_amount();
      q.angle = screen_rotation_of(object);
      quad(q);
    }
    if (label && label->in_world()) {
      // The font follows the canvas scale: size 14 at scale 1.5 gives 21 pixels. If it rounds to
      // 0, text() draws nothing.
      const int size = static_cast<int>(std::lround(label->font_size * canvas_scale_of(object)));
      text(label->text, rect, size, label->color, label->alignment, true);
    }
  }
  for (const Transform* child : object.transform().children()) draw_ui_object(child->game_object());
}

void Renderer::draw_gui() {
  // Commands are drawn in list order, later ones on top. On a screen 600 high, a rectangle at y 10
  // with height 30 gets its bottom edge at 600 - 10 - 30 = 560.
  for (const GuiCommand& c : Gui::draw_list()) {
    // GUI rectangles count from the top left.
    const Rect r{c.rect.x, screen_.y - c.rect.y - c.rect.height, c.rect.width, c.rect.height};
    switch (c.kind) {
      case GuiKind::Texture:
        // A name that finds no texture draws nothing, not even a plain rectangle.
        if (auto t = resources().find<Texture>(c.what)) quad({r, c.color, cache_.texture(t).id, Vec4(0, 1, 1, 0)});
        break;
      case GuiKind::Label:
        text(c.what, r, c.font_size > 0 ? c.font_size : kGuiFontSize, c.color, c.alignment, true);
        break;
      case GuiKind::Box:
      case GuiKind::Button:
        // The command's colour tints the background as well as the text, which is drawn afterwards
        // so that it lies over it.
        quad({r, tinted(kGuiBoxColor, c.color)});
        if (c.kind == GuiKind::Box)
          text(c.what, r, kGuiBoxFontSize, c.color, TextAnchor::UpperCenter, true);
        else
          text(c.what, r, kGuiFontSize, c.color, TextAnchor::MiddleCenter, true);
        break;
    }
  }
}

void Renderer::draw_ads(int width, int height) {
  static const Color kAdBox{0.5f, 0.5f, 0.5f, 1};
  static const Color kFullScreenAd{0.08f, 0.08f, 0.08f, 1};
  static const Color kLabel{1, 1, 1, 1};
  for (const AdOverlay& ad : ad_service().overlays(static_cast<float>(width), static_cast<float>(height))) {
    // The label's exact text picks the background: "Ad" gets the mid grey, any other label the
    // near black.
    quad({ad.rect, ad.label == "Ad" ? kAdBox : kFullScreenAd});
    text(ad.label, ad.rect, kGuiFontSize, kLabel, TextAnchor::MiddleCenter, false);
  }
}

// Resets only the vertex array and blending. Depth testing stays off and the quad program stays in
// use, so drawing that needs other state has to set it.
void Renderer::end_quads() {
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace eng
