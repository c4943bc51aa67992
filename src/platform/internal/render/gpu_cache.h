#pragma once
// Meshes and textures uploaded to GL once, kept by resource (the cache holds the resource, so its
// address is never reused while the entry lives), and text textures kept while they are drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

#include "platform/material.h"
#include "platform/mesh.h"
#include "platform/internal/render/text_raster.h"

namespace eng {

struct GpuMesh {
  GLuint vao = 0;
  GLuint buffers[2] = {0, 0};  // vertices, indices
  GLsizei index_count = 0;
};

struct GpuTexture {
  GLuint id = 0;
  int width = 0;
  int height = 0;
};

class GpuCache {
 public:
  GpuCache() = default;
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  const GpuMesh& mesh(const std::shared_ptr<const Mesh>& mesh);
  // Rows from the top: texture coordinate t = 0 is the picture's top row.
  const GpuTexture& texture(const std::shared_ptr<const Texture>& texture);
  // A string at a pixel size and wrap width, its lines aligned; empty (id 0) when it renders nothing.
  const GpuTexture& text(TextRaster& raster, const std::string& text, int pixel_size, int wrap_width, LineAlign align);
  // Colour runs of a string, its colours baked in (drawn untinted); uncoloured runs in `base`.
  const GpuTexture& color_text(TextRaster& raster, const std::string& text, const std::vector<ColorRun>& runs,
                               Color base, int pixel_size, int wrap_width);
  // Drops the text textures not drawn for a while (texts that change every frame).
  void end_frame();

 private:
  struct MeshEntry {
    std::shared_ptr<const Mesh> mesh;
    GpuMesh gpu;
  };
  struct TextureEntry {
    std::shared_ptr<const Texture> texture;
    GpuTexture gpu;
  };
  struct TextEntry {
    GpuTexture gpu;
    int64_t last_used = 0;
  };

  std::unordered_map<const Mesh*, MeshEntry> meshes_;
  std::unordered_map<const Texture*, TextureEntry> textures_;
  std::unordered_map<std::string, TextEntry> texts_;
  int64_t frame_ = 0;
};

// A GL texture of RGBA rows from the top, linear filtering, clamped or repeating.
GpuTexture upload_rgba(int width, int height, const uint8_t* rgba, bool repeat);

}  // namespace eng
