// The avatar viewer's costs, each beside a plain baseline in the same run: its start (four archive
// loads, the gathering of both models and twelve ChangeMesh) against reading the same four files and
// checking their CRC; one frame's bone matrices of the shown avatar against a plain glm loop over
// the same matrices.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/skinned_mesh_renderer.h"

namespace {

const std::filesystem::path kData = std::filesystem::path(SNIPER_SOURCE_DIR) / "data/sample";

eng::EngineOptions viewer_options() {
  eng::EngineOptions o;
  o.program = "avatar";
  o.echo_log = false;
  o.data_dir = kData;
  return o;
}

void BM_ViewerStart(benchmark::State& state) {
  for (auto _ : state) {
    eng::Engine engine(viewer_options());
    engine.load_scene_now(0);
    engine.run_frame(1.0 / 60);
    if (engine.log().count(eng::LogLevel::Error) != 0) state.SkipWithError("the viewer's start failed");
  }
}
BENCHMARK(BM_ViewerStart)->Unit(benchmark::kMillisecond);

void BM_RawReadAndCrcOfTheFourArchives(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* name : {"femalemodel.ab", "femaletarget.ab", "malemodel.ab", "maletarget.ab"}) {
      std::ifstream in(kData / "Quillmoor/abassets" / name, std::ios::binary);
      std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      benchmark::DoNotOptimize(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
    }
  }
}
BENCHMARK(BM_RawReadAndCrcOfTheFourArchives)->Unit(benchmark::kMillisecond);

// The girl's six part renderers after the viewer's start.
struct ShownAvatar {
  ShownAvatar() : engine(viewer_options()) {
    engine.load_scene_now(0);
    engine.run_frame(1.0 / 60);
    for (auto* r : engine.find_objects_of_type<eng::SkinnedMeshRenderer>())
      if (r->in_world()) renderers.push_back(r);
  }
  eng::Engine engine;
  std::vector<eng::SkinnedMeshRenderer*> renderers;
};

void BM_BoneMatricesOfTheShownAvatar(benchmark::State& state) {
  ShownAvatar avatar;
  std::vector<eng::Mat4> out;
  for (auto _ : state)
    for (auto* r : avatar.renderers) {
      eng::bone_matrices(*r, out);
      benchmark::DoNotOptimize(out.data());
    }
  state.counters["renderers"] = static_cast<double>(avatar.renderers.size());
}
BENCHMARK(BM_BoneMatricesOfTheShownAvatar)->Unit(benchmark::kNanosecond);

// The same products from world matrices and bind poses already at hand.
void BM_PlainGlmBoneLoop(benchmark::State& state) {
  ShownAvatar avatar;
  std::vector<std::vector<eng::Mat4>> worlds, binds;
  for (auto* r : avatar.renderers) {
    worlds.emplace_back();
    for (const auto& b : r->bones) worlds.back().push_back(b->local_to_world());
    binds.push_back(r->shared_mesh->bind_poses);
  }
  std::vector<eng::Mat4> out;
  for (auto _ : state)
    for (size_t r = 0; r < worlds.size(); ++r) {
      out.resize(worlds[r].size());
      for (size_t i = 0; i < worlds[r].size(); ++i) out[i] = worlds[r][i] * binds[r][i];
      benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_PlainGlmBoneLoop)->Unit(benchmark::kNanosecond);

}  // namespace
