// Resources by name from files: textures from PNG, meshes from OBJ, materials from materials.json,
// and scenes naming them.
#include <fstream>

#include <png.h>

#include "platform/engine_fixture.h"
#include "platform/material.h"
#include "platform/light.h"
#include "platform/mesh_renderer.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// A 3 x 2 RGBA picture whose pixel (x, y) is (10x, 20y, 7, 255).
std::vector<uint8_t> encode_png() {
  // Rows run top to bottom with 4 bytes per pixel, 24 bytes in all; the last pixel (2, 1) is 20,
  // 20, 7, 255.
  std::vector<uint8_t> pixels;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) pixels.insert(pixels.end(), {uint8_t(10 * x), uint8_t(20 * y), 7, 255});
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 3;
  image.height = 2;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With a null buffer libpng only works out the size needed, which the second call then gets as
  // its capacity. The row stride of 0 means tightly packed rows.
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
  std::vector<uint8_t> out(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) << image.message;
  out.resize(size);
  return out;
}

void write(const fs::path& file, const void* data, size_t size) {
  fs::create_directories(file.parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file can be read as soon as write() returns. Binary mode keeps the PNG bytes from newline
  // translation.
  std::ofstream(file, std::ios::binary).write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}
void write(const fs::path& file, std::string_view text) { write(file, text.data(), text.size()); }

TEST(PngReader, ReadsAGeneratedPictureAndRejectsDamage) {
  std::vector<uint8_t> png = encode_png();
  TextureRead good = read_png(png, "pic");
  ASSERT_TRUE(good.texture) << good.error;
  EXPECT_EQ(good.texture->width, 3);
  EXPECT_EQ(good.texture->height, 2);
  // Pixel (2, 1) starts at byte (1 * 3 + 2) * 4 = 20, the last four of 24, so a wrong row order or
  // stride would show here.
  const uint8_t* last = &good.texture->rgba[(1 * 3 + 2) * 4];
  EXPECT_EQ(std::vector<uint8_t>(last, last + 4), (std::vector<uint8_t>{20, 20, 7, 255}));

  std::vector<uint8_t> cut(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  std::vector<uint8_t> flipped = png;
  flipped[png.size() / 2] ^= 0xff;  // breaks the image data's checksum
  // Empty input, a wrong signature, a truncated file and a corrupted one each have to give no
  // texture and an error that starts with the name passed in.
  for (const auto& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>{'n', 'o', 'p', 'e'}, cut, flipped}) {
    TextureRead bad = read_png(bytes, "pic");
    EXPECT_FALSE(bad.texture);
    EXPECT_EQ(bad.error.rfind("pic: ", 0), 0u) << bad.error;
  }
}

// Builds a small resource tree on disk before each test and removes it afterwards. Each test then
// makes its own Engine from options(root), so the files are in place before the engine starts, and
// the engine is gone before the destructor deletes them.
struct MediaResourcesTest : ::testing::Test {
  MediaResourcesTest() {
    // Clears what an earlier run with the same process id may have left behind.
    fs::remove_all(root);
    std::vector<uint8_t> png = encode_png();
    write(root / "assets/textures/crosshair.png", png.data(), png.size());
    // Half of a valid PNG: the file exists but cannot be decoded, which is a different case from a
    // missing file.
    write(root / "assets/textures/scope.png", png.data(), png.size() / 2);
    write(root / "assets/meshes/wedge.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    write(root / "assets/meshes/broken.obj", "v 0 0 0\nf 1 2 3\n");
    write(root / "scenes/materials.json", R"({"materials": {
      "Brick": {"color": "#FF8000", "texture": "brick", "double_sided": true},
      "Glass": {"color": [0.5, 0.5, 1, 0.25], "transparent": true},
      "Broken": {"color": "red"}}})");
    // The key has to match the program name that options() sets.
    write(root / "scenes/builds.json", R"({"sniper": []})");
  }
  ~MediaResourcesTest() override { fs::remove_all(root); }
  static EngineOptions options(const fs::path& root) {
    EngineOptions o;
    o.program = "sniper";
    o.scenes_dir = root / "scenes";
    o.assets_dir = root / "assets";
    o.echo_log = false;
    return o;
  }
  // The process id keeps test processes that run side by side out of each other's files. As a
  // member initialiser it is set before the constructor body uses it.
  fs::path root = fs::temp_directory_path() / ("media-resources-" + std::to_string(::getpid()));
};

TEST_F(MediaResourcesTest, TexturesAndSpritesComeFromPngFilesOrACheckerStandsIn) {
  Engine engine(options(root));
  ResourceLibrary& r = resources();
  auto crosshair = r.find<Texture>("crosshair");
  ASSERT_TRUE(crosshair);
  EXPECT_FALSE(crosshair->placeholder);
  EXPECT_EQ(crosshair->width, 3);
  auto sprite = r.find<Sprite>("crosshair");
  ASSERT_TRUE(sprite);
  // The sprite shares the texture found above, and its rect covers the whole 3 x 2 picture.
  EXPECT_EQ(sprite->texture, crosshair);
  EXPECT_EQ(sprite->rect, Vec4(0, 0, 3, 2));

  auto scope = r.find<Texture>("scope");  // damaged
  ASSERT_TRUE(scope);
  EXPECT_TRUE(scope->placeholder);
  EXPECT_TRUE(engine.log().contains("scope.png: scope: not a readable PNG"));
  EXPECT_TRUE(r.find<Texture>("missing")->placeholder);
  EXPECT_TRUE(engine.log().contains("no texture file"));
  EXPECT_FALSE(r.find<Texture>("../scenes/x"));
}

TEST_F(MediaResourcesTest, MeshesAreBuiltInOrReadFromObjFiles) {
  Engine engine(options(root));
  ResourceLibrary& r = resources();
  EXPECT_EQ(r.find<Mesh>("Capsule")->name, "Capsule");
  ASSERT_TRUE(r.find<Mesh>("wedge"));
  EXPECT_EQ(r.find<Mesh>("wedge")->triangle_count(), 1u);
  EXPECT_FALSE(r.find<Mesh>("broken"));
  EXPECT_TRUE(engine.log().contains("broken.obj: broken: line 2: bad or out-of-range index"));
  EXPECT_FALSE(r.find<Mesh>("nowhere"));
}

TEST_F(MediaResourcesTest, MaterialsComeFromTheirFileAndBadEntriesAreSkipped) {
  Engine engine(options(root));
  ResourceLibrary& r = resources();
  auto brick = r.find<Material>("Brick");
  ASSERT_TRUE(brick);
  // #FF8000 splits into 255, 128 and 0, each divided by 255; with no alpha digits the alpha is 1.
  EXPECT_EQ(brick->color, (Color{1, 128 / 255.f, 0, 1}));
  // The texture is kept as a name: no brick.png exists here, yet the material loads.
  EXPECT_EQ(brick->texture, "brick");
  EXPECT_TRUE(brick->double_sided);
  EXPECT_TRUE(r.find<Material>("Glass")->transparent);
  EXPECT_FLOAT_EQ(r.find<Material>("Glass")->color.a, 0.25f);
  // One bad colour drops its own entry; Brick and Glass from the same file were found above.
  EXPECT_FALSE(r.find<Material>("Broken"));
  EXPECT_TRUE(engine.log().contains("material 'Broken': color: expected"));
  // This name is not in materials.json, so it has to come from the library itself.
  EXPECT_TRUE(r.find<Material>("Default"));
}

TEST_F(MediaResourcesTest, ScenesDescribeVisibleObjectsByName) {
  Engine engine(options(root));
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "s", "objects": [
    {"id": "wall", "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                                  {"type": "MeshRenderer", "fields": {"materials": ["Brick", "Glass"]}}]},
    {"id": "lamp", "components": [{"type": "Light", "fields": {"light_type": 1, "spot_angle": 45, "color": "#FFEEDD"}}]}]})"));
  GameObject* wall = engine.find("wall");
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->require_component<MeshFilter>().mesh->triangle_count(), 12u);
  const auto& materials = wall->require_component<MeshRenderer>().materials;
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[1].name(), "Glass");
  // Brick exists but Marble does not, and one unknown name in the list is enough to fail the load.
  // The log has to name the object, the field and the missing resource.
  EXPECT_FALSE(engine.load_scene_text(R"({"scene": "t", "objects": [
    {"id": "o", "components": [{"type": "MeshRenderer", "fields": {"materials": ["Brick", "Marble"]}}]}]})"));
  EXPECT_TRUE(engine.log().contains("object 'o', MeshRenderer.materials"));
  EXPECT_TRUE(engine.log().contains("no resource named \"Marble\""));
}

}  // namespace
}  // namespace eng::test
