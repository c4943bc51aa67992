// The scene reader with includes and templates. An input is a scene file, optionally followed by a
// NUL byte and the text of "fuzz_include.json", which the scene may include; the repo's templates
// and clips are reachable as "templates/..." and "animations/...".
#include <cstring>

#include "fuzz_files.h"
#include "platform/engine.h"

namespace {

const std::filesystem::path& scenes_dir() {
  static const std::filesystem::path dir = [] {
    const auto d = eng::fuzz::scratch_dir() / "scenes";
    std::filesystem::create_directories(d);
    const std::filesystem::path repo = std::filesystem::path(SNIPER_SOURCE_DIR) / "scenes";
    for (const char* folder : {"templates", "animations"}) std::filesystem::create_directory_symlink(repo / folder, d / folder);
    eng::fuzz::write_file(d / "builds.json", R"({"sniper": []})");
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = eng::fuzz::as_text(data, size);
  const size_t split = input.find('\0');
  const std::string_view scene = input.substr(0, split);
  eng::fuzz::write_file(scenes_dir() / "fuzz_include.json",
                        split == std::string_view::npos ? std::string_view() : input.substr(split + 1));
  eng::EngineOptions options;
  options.scenes_dir = scenes_dir();
  options.echo_log = false;
  eng::Engine engine(options);
  if (engine.load_scene_text(scene, "fuzz.json")) engine.run_frame(0.02);
  engine.shutdown();
  return 0;
}
