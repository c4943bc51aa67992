// What the copied snake state costs a carrier: copies of a template with the impact-sound carrier
// AS_SoundOnHit, beside the same template with a stand-in of the same own fields and no copy; and
// the allocations of a steady frame of the range, whose rig, rifles and targets all carry copies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "allocation_counter.h"
#include "sniper_engine.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/reflect.h"
#include "player/AS_SoundOnHit.h"

namespace {

// AS_SoundOnHit's own fields and hooks, without the copied state and routines.
class SoundOnHitStandIn : public eng::Behaviour {
 public:
  eng::Ref<eng::AudioSource> audiosource;
  std::vector<eng::ResourceRef<eng::AudioClip>> Sounds;

  void awake() override {
    if (!game_object().get_component<eng::AudioSource>()) game_object().add_component<eng::AudioSource>();
  }
  void start() override {
    auto* source = game_object().get_component<eng::AudioSource>();
    if (!source || Sounds.empty()) return;
    audiosource = source;
    source->pitch = pitch();
    source->play_one_shot(Sounds[static_cast<size_t>(eng::Rand::range(0, static_cast<int>(Sounds.size())))]);
  }
  void update() override {
    if (audiosource && !Sounds.empty()) audiosource->pitch = pitch();
  }

 private:
  static float pitch() { return std::max(eng::Time::time_scale(), 0.5f); }
};

constexpr int kCopies = 100;

const char* const kScene = R"({"scene": "Copies", "templates": [
  {"id": "carrier", "name": "Carrier", "components": [{"type": "AudioSource"},
    {"type": "AS_SoundOnHit", "fields": {"audiosource": {"ref": "carrier"}, "Sounds": ["hit_body", "hit_metal"]}}]},
  {"id": "stand_in", "name": "StandIn", "components": [{"type": "AudioSource"},
    {"type": "SoundOnHitStandIn", "fields": {"audiosource": {"ref": "stand_in"}, "Sounds": ["hit_body", "hit_metal"]}}]}],
  "objects": [{"name": "Camera", "components": [{"type": "Camera"}]}]})";

// kCopies copies of the template made and destroyed, then the frame that ends them.
void copies_of(benchmark::State& state, const char* name) {
  eng::EngineOptions options;
  options.echo_log = false;
  eng::Engine engine(options);
  engine.load_scene_text(kScene, "copies.json");
  const eng::GameObject& original = *engine.find_template(name);
  std::vector<eng::GameObject*> made(kCopies);
  for (auto _ : state) {
    for (auto& o : made) o = &engine.instantiate(original);
    for (eng::GameObject* o : made) engine.destroy(*o);
    engine.run_frame(0.02);
  }
  state.SetItemsProcessed(state.iterations() * kCopies);
}

void BM_CopiesOfTheImpactSoundCarrier(benchmark::State& state) { copies_of(state, "Carrier"); }
BENCHMARK(BM_CopiesOfTheImpactSoundCarrier)->Unit(benchmark::kMicrosecond);

void BM_CopiesOfTheStandInWithoutTheCopiedState(benchmark::State& state) { copies_of(state, "StandIn"); }
BENCHMARK(BM_CopiesOfTheStandInWithoutTheCopiedState)->Unit(benchmark::kMicrosecond);

// A steady frame of the range played as build 3: the copies add nothing to it.
void BM_SteadyRangeFrameWithTheCopies(benchmark::State& state) {
  eng::Engine engine(bench::sniper_options());
  engine.load_scene_file(std::filesystem::path(SNIPER_SOURCE_DIR) / "scenes/range.json", 3);
  for (int i = 0; i < 300; ++i) engine.run_frame(1.0 / 300);
  const int64_t before = bench::g_allocations.load();
  for (auto _ : state) engine.run_frame(1.0 / 300);
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SteadyRangeFrameWithTheCopies)->Unit(benchmark::kMicrosecond);

}  // namespace

ENG_REGISTER_TYPE(SoundOnHitStandIn, eng::Behaviour) {
  ENG_FIELD(audiosource);
  ENG_FIELD(Sounds);
}
