#pragma once
// Audio clips by name: WAV files read from a folder, and short synthetic placeholders for named
// sounds that have no file yet.
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>

#include "platform/audio_types.h"

namespace eng {

class Log;

// The result of reading a WAV: a clip, or a one-line reason it could not be read.
struct WavRead {
  AudioClipRef clip;
  std::string error;
};

// Reads RIFF/WAVE data: PCM 8 or 16 bit, or IEEE float 32 bit (plain or extensible format), mono or
// stereo. Samples become 16-bit. Damaged data gives an error, never a crash.
WavRead read_wav(std::span<const uint8_t> bytes, std::string name);
// Reads a file; the clip's name is the file's stem.
WavRead read_wav_file(const std::filesystem::path& path);

enum class SynthSound {
  Click,    // a 15 ms tick, for buttons
  Gunshot,  // a noise burst with a low thump and a fast decay
  Tink,     // a bright metallic ring, for an ejected shell landing
};

// A short mono clip at 22050 Hz; the same kind and seed give the same samples everywhere.
AudioClipRef synthesize_clip(std::string name, SynthSound kind, uint32_t seed);

class AudioClipLibrary {
 public:
  explicit AudioClipLibrary(Log& log) : log_(log) {}

  // Adds every *.wav file of the folder (not its subfolders), named by the file stem, in name
  // order. A file that cannot be read is an error line and is skipped; a name already present is a
  // warning and keeps the first. A missing folder is a warning. Returns the number of clips added.
  int load_folder(const std::filesystem::path& folder);
  // Adds a clip under its own name, replacing one of the same name.
  void add(AudioClipRef clip);
  // The clip of that name, or nullptr.
  AudioClipRef find(const std::string& name) const;
  // The clip of that name; when there is none, a synthetic placeholder of the kind is made (seeded
  // by the name, so it is the same on every run), kept under the name, and returned.
  AudioClipRef find_or_synthesize(const std::string& name, SynthSound kind);
  size_t size() const { return clips_.size(); }

 private:
  Log& log_;
  std::map<std::string, AudioClipRef, std::less<>> clips_;
};

}  // namespace eng
