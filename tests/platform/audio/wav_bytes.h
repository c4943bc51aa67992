#pragma once
// Builds WAV files byte by byte for the reader's tests, with every header field open to damage.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace eng::test {

struct WavSpec {
  uint16_t format = 1;  // 1 PCM, 3 float, 0xFFFE extensible
  uint16_t sub_format = 1;
  uint16_t channels = 1;
  uint32_t sample_rate = 8000;
  uint16_t bits = 16;
  int block_align = -1;    // -1: channels x bits / 8
  int fmt_size = -1;       // -1: 16, or 40 for extensible
  int64_t data_size = -1;  // -1: the payload's size
  int64_t riff_size = -1;  // -1: the real size
  std::vector<uint8_t> payload;
  std::string extra_chunk;  // an id, to add a chunk of odd size before the data
};

// A default spec changed by `edit`, for tables of cases.
template <class Edit>
WavSpec spec(Edit edit) {
  WavSpec s;
  edit(s);
  return s;
}

// Overwrites the 32-bit little-endian field at `offset`.
inline std::vector<uint8_t> patched32(std::vector<uint8_t> bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
  return bytes;
}

inline void put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void put_id(std::vector<uint8_t>& out, const char* id) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(id[i]));
}

inline std::vector<uint8_t> pcm16(std::initializer_list<int16_t> samples) {
  std::vector<uint8_t> out;
  for (int16_t s : samples) put16(out, static_cast<uint16_t>(s));
  return out;
}
inline std::vector<uint8_t> float32(std::initializer_list<float> samples) {
  std::vector<uint8_t> out;
  for (float s : samples) {
    uint32_t raw;
    std::memcpy(&raw, &s, 4);
    put32(out, raw);
  }
  return out;
}

inline std::vector<uint8_t> wav_bytes(const WavSpec& spec) {
  bool extensible = spec.format == 0xFFFE;
  std::vector<uint8_t> out;
  put_id(out, "RIFF");
  put32(out, 0);  // patched below
  put_id(out, "WAVE");
  put_id(out, "fmt ");
  uint32_t fmt_size = spec.fmt_size >= 0 ? static_cast<uint32_t>(spec.fmt_size)
                      : extensible       ? 40
                                         : 16;
  put32(out, fmt_size);
  std::vector<uint8_t> fmt;
  put16(fmt, spec.format);
  put16(fmt, spec.channels);
  put32(fmt, spec.sample_rate);
  int align = spec.block_align >= 0 ? spec.block_align : spec.channels * spec.bits / 8;
  put32(fmt, spec.sample_rate * static_cast<uint32_t>(align));
  put16(fmt, static_cast<uint16_t>(align));
  put16(fmt, spec.bits);
  if (extensible) {
    put16(fmt, 22);
    put16(fmt, spec.bits);
    put32(fmt, spec.channels == 2 ? 3 : 4);
    put16(fmt, spec.sub_format);
    fmt.insert(fmt.end(), 14, 0);
  }
  fmt.resize(fmt_size, 0);
  out.insert(out.end(), fmt.begin(), fmt.end());
  if (fmt_size & 1) out.push_back(0);
  if (!spec.extra_chunk.empty()) {
    put_id(out, spec.extra_chunk.c_str());
    put32(out, 3);
    out.insert(out.end(), {'a', 'b', 'c', 0});
  }
  put_id(out, "data");
  put32(out, static_cast<uint32_t>(
                 spec.data_size >= 0 ? spec.data_size : static_cast<int64_t>(spec.payload.size())));
  out.insert(out.end(), spec.payload.begin(), spec.payload.end());
  uint32_t riff = static_cast<uint32_t>(spec.riff_size >= 0 ? spec.riff_size
                                                            : static_cast<int64_t>(out.size() - 8));
  for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
  return out;
}

}  // namespace eng::test
