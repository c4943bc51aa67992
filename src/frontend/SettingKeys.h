#pragma once
// Every key of the settings store, declared once with its type and the value read when it is
// missing. Readers and writers in every folder go through these declarations and spell no key.
// A read may name its own default where a reader's rule says so: read(keys::kSnakeHead, "sh01").
#include <array>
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

// A key of a family spelled as a prefix and a number ("level12"), built in place: making one and
// reading through it allocates nothing, for any number.
class NumberedIntKey {
 public:
  NumberedIntKey(std::string_view prefix, int64_t number, int32_t missing);
  std::string_view name() const { return {text_.data(), size_}; }
  // Valid while this key lives.
  IntKey key() const { return {name(), missing_}; }

 private:
  std::array<char, 32> text_{};
  size_t size_ = 0;
  int32_t missing_ = 0;
};

int32_t read(const IntKey& key);
int32_t read(const IntKey& key, int32_t missing);
int32_t read(const NumberedIntKey& key);
float read(const FloatKey& key);
float read(const FloatKey& key, float missing);
std::string read(const StringKey& key);
std::string read(const StringKey& key, std::string_view missing);
void write(const IntKey& key, int32_t value);
void write(const NumberedIntKey& key, int32_t value);
void write(const FloatKey& key, float value);
void write(const StringKey& key, std::string_view value);

// a + b held to the int range: an edited store can make neither a sum overflow nor a balance wrap.
int32_t saturating_add(int32_t a, int32_t b);
// Adds to a stored int (cash, the rewarded-video tally) through saturating_add.
void add(const IntKey& key, int32_t amount);

// Sniper game and front end.
inline constexpr IntKey kCash{"cash", 0};
inline constexpr IntKey kSelectedGun{"selectedgun", 0};  // 1 to 4
inline constexpr std::array<IntKey, 4> kGunOwned{{{"gun1", 0}, {"gun2", 0}, {"gun3", 0}, {"gun4", 0}}};
inline constexpr IntKey kFreeScore{"FreeScore", 0};
inline constexpr FloatKey kSurvivalTime{"Timer", 0};
inline constexpr IntKey kFirstTimer{"firsttimer", 0};
inline constexpr IntKey kActive{"Active", 0};
inline constexpr FloatKey kStaticTimer{"statictimer", 0};
inline constexpr FloatKey kRewardedTimer{"rewardedtimer", 0};
inline constexpr FloatKey kSpinTimer{"spintimer", 0};
inline constexpr StringKey kPlayDate{"PlayDate", ""};  // date text
inline constexpr StringKey kTime{"time", ""};          // date text
inline constexpr StringKey kTimeHr{"timeHr", ""};      // date text
inline constexpr IntKey kFirst{"first", 0};
inline constexpr IntKey kD{"d", 0};
inline constexpr IntKey kVideoTally{"tc", 0};

inline constexpr int kFirstLockedMission = 2;
inline constexpr int kLastMission = 20;
// "Level2" ... "Level20": 1 once the menu mission of that number is open. Faults outside 2 to 20.
const IntKey& mission_unlock(int mission);

// Level-select template.
inline constexpr StringKey kNowLevel{"nowLevel", ""};
inline constexpr IntKey kTotalStars{"totalNum", 0};
// "level" followed by a level number: the stars earned in that level.
NumberedIntKey level_stars(int64_t level);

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
