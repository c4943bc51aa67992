// RIFF/WAVE reader. Every size read from the file is checked against the bytes that are really
// there before it is used, in 64-bit arithmetic, so a damaged or hostile header cannot overflow,
// over-read or make it allocate more than the file holds.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/audio_clips.h"

namespace eng {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint64_t kMaxFileBytes = 512ull << 20;

uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t u32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct Format {
  uint16_t tag = 0;
  int channels = 0;
  int sample_rate = 0;
  int bits = 0;
  int block_align = 0;
};

// Parses a "fmt " chunk; returns an error text or an empty string.
std::string parse_format(std::span<const uint8_t> chunk, Format& f) {
  if (chunk.size() < 16)
    return fmt::format("fmt chunk of {} bytes is shorter than 16", chunk.size());
  const uint8_t* p = chunk.data();
  f.tag = u16(p);
  f.channels = u16(p + 2);
  uint32_t rate = u32(p + 4);
  f.block_align = u16(p + 12);
  f.bits = u16(p + 14);
  if (f.tag == kFormatExtensible) {
    if (chunk.size() < 40) return "extensible fmt chunk is shorter than 40 bytes";
    f.tag = u16(p + 24);  // the first two bytes of the sub-format GUID are the plain format tag
  }
  if (f.tag != kFormatPcm && f.tag != kFormatFloat)
    return fmt::format("format {} is not PCM or IEEE float", f.tag);
  if (f.channels != 1 && f.channels != 2)
    return fmt::format("{} channels (only mono and stereo are read)", f.channels);
  if (rate < 1000 || rate > 384000) return fmt::format("sample rate {} is out of range", rate);
  f.sample_rate = static_cast<int>(rate);
  bool supported = f.tag == kFormatPcm ? (f.bits == 8 || f.bits == 16) : f.bits == 32;
  if (!supported)
    return fmt::format("{}-bit {} samples are not supported", f.bits,
                       f.tag == kFormatPcm ? "PCM" : "float");
  if (f.block_align != f.channels * f.bits / 8)
    return fmt::format("block align {} does not match {} channels of {} bits", f.block_align,
                       f.channels, f.bits);
  return {};
}

int16_t sample16(const uint8_t* p, const Format& f) {
  if (f.bits == 8) return static_cast<int16_t>((static_cast<int>(p[0]) - 128) * 256);
  if (f.bits == 16) return static_cast<int16_t>(u16(p));
  uint32_t raw = u32(p);
  float v;
  std::memcpy(&v, &raw, sizeof v);
  if (!std::isfinite(v)) return 0;
  return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

// A chunk id for an error line, with bytes that are not printable shown as '?'.
std::string chunk_id(const uint8_t* p) {
  std::string id(reinterpret_cast<const char*>(p), 4);
  for (char& c : id)
    if (c < 32 || c > 126) c = '?';
  return id;
}

// Reads the data into the clip; returns why it could not, or an empty string.
std::string parse_wav(std::span<const uint8_t> bytes, AudioClip& clip) {
  if (bytes.size() < 12)
    return fmt::format("{} bytes is too short for a RIFF header", bytes.size());
  if (std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return "not a RIFF/WAVE file";
  // Streaming writers leave the RIFF size too large or unset, so the real size bounds it.
  uint64_t end = std::min<uint64_t>(bytes.size(), 8ull + u32(bytes.data() + 4));
  Format format;
  bool have_format = false;
  std::span<const uint8_t> data;
  bool have_data = false;
  for (uint64_t at = 12; at < end;) {
    if (end - at < 8) return fmt::format("chunk header at byte {} is cut off", at);
    const uint8_t* header = bytes.data() + at;
    uint64_t size = u32(header + 4);
    at += 8;
    if (size > end - at)
      return fmt::format("chunk '{}' declares {} bytes but only {} remain", chunk_id(header), size,
                         end - at);
    std::span<const uint8_t> body = bytes.subspan(at, size);
    if (std::memcmp(header, "fmt ", 4) == 0) {
      if (have_format) return "two fmt chunks";
      if (std::string why = parse_format(body, format); !why.empty()) return why;
      have_format = true;
    } else if (std::memcmp(header, "data", 4) == 0 && !have_data) {
      data = body;
      have_data = true;
    }
    at += size + (size & 1);  // chunks are padded to an even size
  }
  if (!have_format) return "no fmt chunk";
  if (!have_data) return "no data chunk";
  if (data.size() % static_cast<size_t>(format.block_align) != 0)
    return fmt::format("data of {} bytes is not a whole number of {}-byte frames", data.size(),
                       format.block_align);

  clip.sample_rate = format.sample_rate;
  clip.channels = format.channels;
  size_t bytes_per_sample = static_cast<size_t>(format.bits / 8);
  clip.samples.resize(data.size() / bytes_per_sample);
  for (size_t i = 0; i < clip.samples.size(); ++i)
    clip.samples[i] = sample16(data.data() + i * bytes_per_sample, format);
  return {};
}

WavRead read_as(std::span<const uint8_t> bytes, std::string name, const std::string& shown_as) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  if (std::string why = parse_wav(bytes, *clip); !why.empty())
    return {nullptr, fmt::format("{}: {}", shown_as, why)};
  return {std::move(clip), {}};
}

}  // namespace

WavRead read_wav(std::span<const uint8_t> bytes, std::string name) {
  std::string shown_as = name;
  return read_as(bytes, std::move(name), shown_as);
}

WavRead read_wav_file(const std::filesystem::path& path) {
  std::string name = path.stem().string();
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {nullptr, path.string() + ": cannot be opened"};
  std::streamoff size = in.tellg();
  if (size < 0) return {nullptr, path.string() + ": cannot be read"};
  if (static_cast<uint64_t>(size) > kMaxFileBytes)
    return {nullptr,
            fmt::format("{}: {} bytes is larger than a sound should be", path.string(), size)};
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  if (!in) return {nullptr, path.string() + ": cannot be read"};
  return read_as(bytes, std::move(name), path.string());
}

}  // namespace eng
