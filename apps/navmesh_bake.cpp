// navmesh_bake <folder> <scene file>...: writes the navigation mesh of every given scene that has
// navigation geometry into the folder, as the baked meshes the engine reads at load instead of
// building them (EngineOptions::navmesh_dir). The build runs it over every file in scenes/.
//
// Files that are not scenes (templates, clips, lists) are passed over. A scene that cannot be loaded
// or baked is a line on standard error and is skipped, never a failure: the engine then builds its
// mesh at load, as it does for any scene without a matching baked mesh.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/navigation.h"

namespace {

// A scene file names its scene; template files and other data in scenes/ do not.
bool names_a_scene(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  return doc.is_object() && doc.contains("scene");
}

void bake(const std::filesystem::path& dir, const std::filesystem::path& file) {
  eng::Engine engine;
  if (!engine.load_scene_file(file)) {
    std::fprintf(stderr, "navmesh_bake: %s: not baked (see the line above)\n", file.c_str());
    return;
  }
  std::string error;
  if (eng::NavMesh::bake(dir, error) == eng::NavBakeResult::Failed)
    std::fprintf(stderr, "navmesh_bake: %s: not baked: %s\n", file.c_str(), error.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: navmesh_bake <folder> <scene file>...\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  for (int i = 2; i < argc; ++i)
    if (names_a_scene(argv[i])) bake(dir, argv[i]);
  return 0;
}
