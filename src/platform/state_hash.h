#pragma once
// A stable 64-bit hash of simulation state, so that two runs can be compared frame by frame.
//
// FNV-1a (64-bit) over the exact little-endian bytes of each value, in a fixed order. Floats and
// doubles are hashed by their bit patterns with two rules that make equal values hash equal: -0.0
// hashes as +0.0, and every NaN hashes as the one quiet NaN. Strings hash their length, then their
// bytes, so that ("ab", "c") and ("a", "bc") differ. The result is the same on every machine with
// IEEE floats; it depends on nothing but the values added and their order.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "platform/math.h"

namespace eng {

class StateHasher {
 public:
  static constexpr uint64_t kOffsetBasis = 0xcbf29ce484222325ull;
  static constexpr uint64_t kPrime = 0x100000001b3ull;

  void add_bytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      value_ ^= bytes[i];
      value_ *= kPrime;
    }
  }
  void add(uint64_t v) {
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(v >> (8 * i));
    add_bytes(bytes, 8);
  }
  void add(int64_t v) { add(static_cast<uint64_t>(v)); }
  void add(uint32_t v) { add(static_cast<uint64_t>(v)); }
  void add(int v) { add(static_cast<uint64_t>(static_cast<int64_t>(v))); }
  void add(bool v) { add(static_cast<uint64_t>(v)); }
  void add(float v) {
    if (std::isnan(v)) v = std::numeric_limits<float>::quiet_NaN();
    if (v == 0) v = 0;  // -0.0 as +0.0
    add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v)));
  }
  void add(double v) {
    if (std::isnan(v)) v = std::numeric_limits<double>::quiet_NaN();
    if (v == 0) v = 0;
    add(std::bit_cast<uint64_t>(v));
  }
  void add(std::string_view s) {
    add(static_cast<uint64_t>(s.size()));
    add_bytes(s.data(), s.size());
  }
  void add(const char* s) { add(std::string_view(s)); }
  void add(Vec2 v) { add(v.x), add(v.y); }
  void add(Vec3 v) { add(v.x), add(v.y), add(v.z); }
  void add(Vec4 v) { add(v.x), add(v.y), add(v.z), add(v.w); }
  void add(Quat q) { add(q.w), add(q.x), add(q.y), add(q.z); }
  void add(Color c) { add(c.r), add(c.g), add(c.b), add(c.a); }

  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = kOffsetBasis;
};

// A hash as the report writes it: 16 lower-case hex digits.
std::string hash_text(uint64_t hash);

}  // namespace eng
