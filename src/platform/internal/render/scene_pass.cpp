// The 3D part of a frame: every enabled camera by depth, into its viewport, with depth testing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/light.h"
#include "platform/mesh_renderer.h"
#include "platform/resources.h"
#include "platform/skinned_mesh_renderer.h"
#include "platform/transform.h"
#include "platform/internal/render/renderer.h"
#include "platform/internal/render/shaders.h"

#include <glm/gtc/type_ptr.hpp>

namespace eng {

namespace {

constexpr Vec3 kAmbient{0.25f, 0.25f, 0.27f};

// Parallel arrays in the shape of the shader's light uniforms: index i describes one light
// throughout, and only the first count entries mean anything.
struct LightUniforms {
  int count = 0;
  int type[shaders::kMaxLights] = {};
  Vec3 color[shaders::kMaxLights];
  Vec3 position[shaders::kMaxLights];
  Vec3 direction[shaders::kMaxLights];
  float range[shaders::kMaxLights] = {};
  float cos_half_angle[shaders::kMaxLights] = {};
};

LightUniforms gather_lights(Engine& engine) {
  LightUniforms u;
  for (Light* l : engine.find_objects_of_type<Light>()) {
    // Lights beyond the shader's limit are dropped in the order they were found, regardless of
    // distance or brightness.
    if (!l->in_world() || u.count == shaders::kMaxLights) continue;
    const int i = u.count++;
    // The shader tests this number directly, so the enum's values must stay in step with its 0, 1
    // and 2.
    u.type[i] = static_cast<int>(l->light_type);
    u.color[i] = Vec3(l->color.r, l->color.g, l->color.b) * l->intensity;
    u.position[i] = l->transform().position();
    u.direction[i] = l->transform().forward();
    u.range[i] = l->range;
    // The shader compares cosines measured from the cone's axis, hence half the full angle: a 60
    // degree spot stores cos 30, about 0.866.
    u.cos_half_angle[i] = std::cos(glm::radians(l->spot_angle * 0.5f));
  }
  return u;
}

// One mesh range with one material: a plain renderer's whole mesh, or a skinned one's sub-mesh.
struct DrawItem {
  Mat4 model;
  std::shared_ptr<const Mesh> mesh;
  // Not owned: it points into a renderer's material or at the fallback, so an item must not
  // outlive the frame's drawing.
  const Material* material;
  SubMesh range;
  const SkinnedMeshRenderer* skin = nullptr;
};

// Builds one list that all cameras share. Inside the opaque and transparent groups the items keep
// the order in which they were found.
std::vector<DrawItem> gather_meshes(Engine& engine, const Material& fallback) {
  std::vector<DrawItem> items;
  for (MeshRenderer* r : engine.find_objects_of_type<MeshRenderer>()) {
    if (!r->in_world()) continue;
    const MeshFilter* filter = r->game_object().get_component<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->indices.empty()) continue;
    // A plain renderer uses only its first material, for the whole mesh; a missing or null one is
    // replaced by the fallback.
    const Material* m = !r->materials.empty() && r->materials.front() ? r->materials.front().get() : &fallback;
    items.push_back({r->transform().local_to_world(), filter->mesh.shared(), m,
                     SubMesh{0, static_cast<uint32_t>(filter->mesh->indices.size())}});
  }
  // Sub-mesh i of a skinned renderer draws with its material i; one without a material is not drawn.
  for (SkinnedMeshRenderer* r : engine.find_objects_of_type<SkinnedMeshRenderer>()) {
    if (!r->in_world() || !r->shared_mesh || r->shared_mesh->indices.empty()) continue;
    const Mesh& mesh = *r->shared_mesh;
    for (size_t i = 0; i < mesh.submesh_count() && i < r->materials.size(); ++i) {
      // A slot that exists but is null draws with the fallback, unlike a slot that is absent.
      const Material* m = r->materials[i] ? r->materials[i].get() : &fallback;
      items.push_back({r->transform().local_to_world(), r->shared_mesh.shared(), m, mesh.submesh(i), r});
    }
  }
  // Opaque first, then transparent ones over them.
  std::stable_partition(items.begin(), items.end(), [](const DrawItem& d) { return !d.material->transparent; });
  return items;
}

}  // namespace

// Clears the whole frame to black, gathers lights and items once, then draws every item for each
// camera. Parts of the frame that no camera covers stay black.
void Renderer::draw_scene(Engine& engine, int width, int height) {
  glViewport(0, 0, width, height);
  // A scissor rectangle also limits glClear, so it has to be off for the full clear.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // Static, because the draw items keep plain pointers to it.
  static const Material kFallback;
  const LightUniforms lights = gather_lights(engine);
  const std::vector<DrawItem> items = gather_meshes(engine, kFallback);

  mesh_program_.use();
  glUniform3fv(mesh_program_.uniform("u_ambient"), 1, glm::value_ptr(kAmbient));
  glUniform1i(mesh_program_.uniform("u_light_count"), lights.count);
  glUniform1iv(mesh_program_.uniform("u_light_type"), shaders::kMaxLights, lights.type);
  // The vectors lie next to each other as three floats each, so a pointer to the first one passes
  // the whole array.
  glUniform3fv(mesh_program_.uniform("u_light_color"), shaders::kMaxLights, glm::value_ptr(lights.color[0]));
  glUniform3fv(mesh_program_.uniform("u_light_position"), shaders::kMaxLights, glm::value_ptr(lights.position[0]));
  glUniform3fv(mesh_program_.uniform("u_light_direction"), shaders::kMaxLights, glm::value_ptr(lights.direction[0]));
  glUniform1fv(mesh_program_.uniform("u_light_range"), shaders::kMaxLights, lights.range);
  glUniform1fv(mesh_program_.uniform("u_light_cos_half_angle"), shaders::kMaxLights, lights.cos_half_angle);
  glUniform1i(mesh_program_.uniform("u_texture"), 0);
  const GLint model_at = mesh_program_.uniform("u_model");
  const GLint normal_at = mesh_program_.uniform("u_normal_matrix");
  const GLint view_projection_at = mesh_program_.uniform("u_view_projection");
  const GLint color_at = mesh_program_.uniform("u_color");
  const GLint textured_at = mesh_program_.uniform("u_textured");
  const GLint unlit_at = mesh_program_.uniform("u_unlit");
  const GLint skinned_at = mesh_program_.uniform("u_skinned");
  const GLint bone_count_at = mesh_program_.uniform("u_bone_count");
  const GLint bones_at = mesh_program_.uniform("u_bones");
  std::vector<Mat4> bones;

  // Engine front faces are clockwise; the left-handed projection keeps that on screen.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glEnable(GL_SCISSOR_TEST);
  for (Camera* camera : Camera::all()) {
    const Vec4 v = camera->viewport;
    // Both edges are rounded, rather than an origin and a size, so neighbouring views meet without
    // a gap. At width 1001, two half-width views cover 0 to 501 and 501 to 1001.
    const int x0 = std::clamp(static_cast<int>(std::lround(v.x * width)), 0, width);
    const int y0 = std::clamp(static_cast<int>(std::lround(v.y * height)), 0, height);
    const int x1 = std::clamp(static_cast<int>(std::lround((v.x + v.z) * width)), 0, width);
    const int y1 = std::clamp(static_cast<int>(std::lround((v.y + v.w) * height)), 0, height);
    if (x1 <= x0 || y1 <= y0) continue;
    glViewport(x0, y0, x1 - x0, y1 - y0);
    // The viewport does not limit glClear; without the scissor each camera would wipe the views
    // drawn before it.
    glScissor(x0, y0, x1 - x0, y1 - y0);
    const Color bg = camera->background;
    glClearColor(bg.r, bg.g, bg.b, 1);
    // Clearing depth obeys the depth mask, which a transparent item at the end of the previous
    // camera's pass leaves off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);

    const Mat4 view_projection = camera->projection_matrix() * camera->world_to_camera_matrix();
    glUniformMatrix4fv(view_projection_at, 1, GL_FALSE, glm::value_ptr(view_projection));
    for (const DrawItem& d : items) {
      const Material& m = *d.material;
      // The inverse transpose keeps normals perpendicular to stretched surfaces: a scale of (2, 1,
      // 1) multiplies a normal's x by 0.5. The shader normalises the length afterwards.
      const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(d.model)));
      glUniformMatrix4fv(model_at, 1, GL_FALSE, glm::value_ptr(d.model));
      glUniformMatrix3fv(normal_at, 1, GL_FALSE, glm::value_ptr(normal_matrix));
      // A skinned renderer whose mesh carries no skin data is drawn through its model matrix like
      // a plain mesh.
      const bool skinned = d.skin && d.mesh->skinned();
      glUniform1i(skinned_at, skinned);
      if (skinned) {
        // The shader ignores the model matrix for skinned meshes, so these matrices must lead all
        // the way to world space.
        bone_matrices(*d.skin, bones);
        // Matrices past the shader's array size are not sent, and the shader skips joints at or
        // above this count.
        const GLsizei count = static_cast<GLsizei>(std::min<size_t>(bones.size(), shaders::kMaxBones));
        glUniform1i(bone_count_at, count);
        glUniformMatrix4fv(bones_at, count, GL_FALSE, glm::value_ptr(bones[0]));
      }
      glUniform4f(color_at, m.color.r, m.color.g, m.color.b, m.color.a);
      glUniform1i(unlit_at, m.unlit);
      // A name that finds no texture draws in the material's plain colour.
      std::shared_ptr<const Texture> texture = m.texture.empty() ? nullptr : resources().find<Texture>(m.texture);
      glUniform1i(textured_at, texture != nullptr);
      if (texture) {
        // Unit 0 is the one the sampler reads. It is selected before the cache call because a
        // first upload binds its texture too.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, cache_.texture(texture).id);
      }
      m.double_sided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
      if (m.transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces are still hidden by nearer opaque ones, but write no depth, so they
        // do not block transparent items drawn later.
        glDepthMask(GL_FALSE);
      } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
      }
      // Fetched before the bind below, because a first upload leaves no vertex array bound.
      const GpuMesh& g = cache_.mesh(d.mesh);
      glBindVertexArray(g.vao);
      // Keeps the range inside the uploaded indices: first 30 with count 12 in a buffer of 36 ends
      // at 36 and draws 6.
      const uint32_t end = std::min<uint32_t>(d.range.first_index + d.range.index_count, g.index_count);
      if (d.range.first_index < end)
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - d.range.first_index), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(sizeof(uint32_t) * d.range.first_index));
    }
  }
  glBindVertexArray(0);
  // Leaves depth writes on, since the next frame's opening clear needs them, and turns off the
  // depth, scissor and culling tests for the flat drawing that follows.
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glViewport(0, 0, width, height);
}

}  // namespace eng
