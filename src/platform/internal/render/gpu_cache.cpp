/*
 * Uploads meshes, pictures and rendered text on first request and returns the stored GL names
 * afterwards. Each lookup inserts a map entry and does the expensive work only if the entry is
 * new. Meshes and pictures stay until the cache is destroyed, while text entries are stamped with
 * the current frame and end_frame deletes the stale ones. The GL context must be current for
 * uploads, for end_frame and for destruction.
 */
#include "platform/internal/render/gpu_cache.h"

#include <vector>

namespace eng {

namespace {

// Text textures not drawn for this many frames are dropped.
constexpr int64_t kTextFrames = 120;

// Position, normal, uv, then for skinned meshes four joints (as floats) and four weights.
GpuMesh upload_mesh(const Mesh& m) {
  // Without one weight per vertex the mesh is uploaded in the plain layout, and its joints are
  // ignored.
  const bool skinned = m.skinned() && m.weights.size() == m.vertices.size();
  const GLsizei floats = skinned ? 16 : 8;
  std::vector<float> vertices;
  vertices.reserve(m.vertices.size() * floats);
  for (size_t i = 0; i < m.vertices.size(); ++i) {
    const Vec3 p = m.vertices[i];
    // Vertices beyond the end of the normals or uvs get an upward normal and a zero uv, so every
    // vertex has the same size in the buffer.
    const Vec3 n = i < m.normals.size() ? m.normals[i] : Vec3(0, 1, 0);
    const Vec2 uv = i < m.uvs.size() ? m.uvs[i] : Vec2(0, 0);
    vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    if (!skinned) continue;
    const auto& j = m.joints[i];
    const Vec4 w = m.weights[i];
    vertices.insert(vertices.end(), {float(j[0]), float(j[1]), float(j[2]), float(j[3]), w.x, w.y, w.z, w.w});
  }
  GpuMesh g;
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(2, g.buffers);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
  // The vertex array records this index buffer binding, so it must be made while the vertex array
  // is bound; drawing later binds only the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)), m.indices.data(),
               GL_STATIC_DRAW);
  const GLsizei stride = floats * sizeof(float);
  const GLint sizes[5] = {3, 3, 2, 4, 4};
  size_t offset = 0;
  // Attribute numbers match the locations in the mesh vertex shader. The byte offsets come out as
  // 0, 12, 24, 32 and 48, with a stride of 64 when skinned; a plain mesh stops after the first
  // three, with a stride of 32.
  for (GLuint a = 0; a < (skinned ? 5u : 3u); ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    offset += sizeof(float) * sizes[a];
  }
  glBindVertexArray(0);
  g.index_count = static_cast<GLsizei>(m.indices.size());
  return g;
}

}  // namespace

GpuTexture upload_rgba(int width, int height, const uint8_t* rgba, bool repeat) {
  GpuTexture t{0, width, height};
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // GL's default minifying filter expects mipmaps. Only level 0 is uploaded, so without this line
  // the texture would be incomplete and could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return t;
}

GpuCache::~GpuCache() {
  for (auto& [key, e] : meshes_) {
    glDeleteBuffers(2, e.gpu.buffers);
    glDeleteVertexArrays(1, &e.gpu.vao);
  }
  for (auto& [key, e] : textures_) glDeleteTextures(1, &e.gpu.id);
  for (auto& [key, e] : texts_) glDeleteTextures(1, &e.gpu.id);
}

const GpuMesh& GpuCache::mesh(const std::shared_ptr<const Mesh>& mesh) {
  // References into an unordered_map survive rehashing, so a returned mesh stays valid while other
  // meshes are added.
  auto [it, added] = meshes_.try_emplace(mesh.get());
  // The upload happens once per address; later changes to the mesh's contents do not reach the
  // GPU.
  if (added) it->second = {mesh, upload_mesh(*mesh)};
  return it->second.gpu;
}

const GpuTexture& GpuCache::texture(const std::shared_ptr<const Texture>& texture) {
  auto [it, added] = textures_.try_emplace(texture.get());
  if (added) it->second = {texture, upload_rgba(texture->width, texture->height, texture->rgba.data(), true)};
  return it->second.gpu;
}

const GpuTexture& GpuCache::text(TextRaster& raster, const std::string& text, int pixel_size, int wrap_width,
                                 LineAlign align) {
  // The separators keep size 1 with width 23 ("1:23") apart from size 12 with width 3 ("12:3").
  // The text comes last, so colons inside it cannot be mistaken for separators.
  std::string key = std::to_string(pixel_size) + ":" + std::to_string(wrap_width) + ":" +
                    std::to_string(static_cast<int>(align)) + ":" + text;
  auto [it, added] = texts_.try_emplace(std::move(key));
  if (added) {
    TextBitmap b = raster.render(text, pixel_size, wrap_width, align);
    // Text that renders to nothing still keeps its entry, with id 0, so it is not rendered again
    // on each request.
    if (b.width > 0 && b.height > 0) it->second.gpu = upload_rgba(b.width, b.height, b.rgba.data(), false);
  }
  it->second.last_used = frame_;
  return it->second.gpu;
}

const GpuTexture& GpuCache::color_text(TextRaster& raster, const std::string& text, const std::vector<ColorRun>& runs,
                                       Color base, int pixel_size, int wrap_width) {
  // Both kinds of text share one map; the prefix keeps these keys apart from the plain ones, which
  // begin with a number.
  std::string key = "runs:" + std::to_string(pixel_size) + ":" + std::to_string(wrap_width) + ":" +
                    std::to_string(base.r) + "," + std::to_string(base.g) + "," + std::to_string(base.b) + "," +
                    std::to_string(base.a) + ":" + text;
  auto [it, added] = texts_.try_emplace(std::move(key));
  if (added) {
    TextBitmap b = raster.render_runs(runs, base, pixel_size, wrap_width);
    if (b.width > 0 && b.height > 0) it->second.gpu = upload_rgba(b.width, b.height, b.rgba.data(), false);
  }
  it->second.last_used = frame_;
  return it->second.gpu;
}

void GpuCache::end_frame() {
  ++frame_;
  std::erase_if(texts_, [this](auto& entry) {
    // Text last used in frame 10 is kept while frame_ is at most 130 and dropped when it reaches
    // 131. References to a dropped entry die with it, so callers should not hold them across
    // end_frame.
    if (frame_ - entry.second.last_used <= kTextFrames) return false;
    glDeleteTextures(1, &entry.second.gpu.id);
    return true;
  });
}

}  // namespace eng
