/*
 * Keeps audio clips in a map by name and fills it from three sides: the .wav files of a folder,
 * clips handed in by the caller, and placeholder sounds synthesized on request. When a name is
 * already taken, loading a folder keeps the earlier clip, while add() replaces it. A synthesized
 * clip is stored too, so later lookups of its name return that same clip.
 */
#include <algorithm>
#include <vector>

#include "platform/audio_clips.h"
#include "platform/log.h"

namespace eng {

namespace {

// FNV-1a of the name: a placeholder's seed, stable across runs and machines.
uint32_t name_seed(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

bool is_wav(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  // Lowering the case lets "HIT.WAV" match as well. The lambda takes an unsigned char because
  // tolower is undefined for negative char values.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return ext == ".wav";
}

}  // namespace

int AudioClipLibrary::load_folder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    log_.warning("Audio", fmt::format("audio folder {} not found", folder.string()));
    return 0;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && is_wav(entry.path())) files.push_back(entry.path());
  if (ec) log_.error("Audio", fmt::format("audio folder {}: {}", folder.string(), ec.message()));
  // Directory order is unspecified, so sorting fixes which clip wins a name clash: of "a.WAV" and
  // "a.wav", both named "a", the first sorts lower and is kept.
  std::sort(files.begin(), files.end());
  int added = 0;
  for (const auto& file : files) {
    WavRead read = read_wav_file(file);
    if (!read.clip) {
      log_.error("Audio", read.error);
      continue;
    }
    if (clips_.contains(read.clip->name)) {
      log_.warning("Audio", fmt::format("{}: a clip named '{}' is already loaded; kept the first",
                                        file.string(), read.clip->name));
      continue;
    }
    clips_.emplace(read.clip->name, read.clip);
    ++added;
  }
  return added;
}

void AudioClipLibrary::add(AudioClipRef clip) {
  if (!clip) return;
  clips_.insert_or_assign(clip->name, std::move(clip));
}

AudioClipRef AudioClipLibrary::find(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

AudioClipRef AudioClipLibrary::find_or_synthesize(const std::string& name, SynthSound kind) {
  // For a name that is already present, kind has no effect: the stored clip is returned whatever
  // it sounds like.
  if (AudioClipRef clip = find(name)) return clip;
  AudioClipRef clip = synthesize_clip(name, kind, name_seed(name));
  clips_.emplace(name, clip);
  return clip;
}

}  // namespace eng
