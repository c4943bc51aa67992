#pragma once
// Every key of the settings store, declared once with its type and the value read when it is
// missing. Readers and writers in every folder go through these declarations and spell no key.
// A read may name its own default where a reader's rule says so: read(keys::kSnakeHead, "sh01").
#include <cstdint>
#include <string>
#include <string_view>

namespace keys {

template <class T>
struct Key {
  std::string_view name;
  T missing;
};
using IntKey = Key<int32_t>;
using FloatKey = Key<float>;
using StringKey = Key<std::string_view>;

int32_t read(const IntKey& key);
int32_t read(const IntKey& key, int32_t missing);
float read(const FloatKey& key);
float read(const FloatKey& key, float missing);
std::string read(const StringKey& key);
std::string read(const StringKey& key, std::string_view missing);
void write(const IntKey& key, int32_t value);
void write(const FloatKey& key, float value);
void write(const StringKey& key, std::string_view value);

// Snake game. "sh" has two readers with their own defaults: the head reads "sh02", the start
// screen "sh01"; each names its default at the read.
inline constexpr StringKey kSnakeHead{"sh", ""};
inline constexpr StringKey kSnakeBody1{"sb01", "sb0201"};
inline constexpr StringKey kSnakeBody2{"sb02", "sb0202"};
inline constexpr IntKey kSnakeBorder{"border", 1};
inline constexpr IntKey kSnakeLastLength{"lastl", 0};
inline constexpr IntKey kSnakeLastScore{"lasts", 0};
inline constexpr IntKey kSnakeBestLength{"bestl", 0};
inline constexpr IntKey kSnakeBestScore{"bests", 0};

}  // namespace keys
