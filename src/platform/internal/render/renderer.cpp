#include "platform/internal/render/renderer.h"

#include "platform/internal/render/shaders.h"

namespace eng {

Renderer::Renderer()
    : mesh_program_(shaders::kMeshVertex, shaders::kMeshFragment),
      quad_program_(shaders::kQuadVertex, shaders::kQuadFragment) {
  const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
  glGenVertexArrays(1, &quad_vao_);
  glGenBuffers(1, &quad_vbo_);
  glBindVertexArray(quad_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, quad_vbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
}

Renderer::~Renderer() {
  glDeleteBuffers(1, &quad_vbo_);
  glDeleteVertexArrays(1, &quad_vao_);
}

void Renderer::draw(Engine& engine, int width, int height) {
  draw_scene(engine, width, height);
  begin_quads(width, height);
  // Immediate-mode drawing (crosshair, scope) goes under the overlay canvases, so that panels and the
  // HUD stay readable over it.
  draw_gui();
  draw_canvases(engine);
  draw_ads(width, height);
  end_quads();
  cache_.end_frame();
}

}  // namespace eng
