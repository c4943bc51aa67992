// Placeholder sounds made from a seeded generator of our own (the standard distributions differ
// between library versions), so a clip is the same on every machine.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio_clips.h"

namespace eng {

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2 * std::numbers::pi;

// xorshift32; a zero state is replaced because it would stay zero.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
  // A value in [-1, 1).
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  uint32_t state_;
};

// Samples of `seconds` of sound; `wave(t, noise)` gives the value in -1..1 at time t.
template <class Wave>
std::vector<int16_t> render(double seconds, Noise& noise, Wave wave) {
  std::vector<int16_t> out(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < out.size(); ++i) {
    double v = std::clamp(wave(static_cast<double>(i) / kRate, noise), -1.0, 1.0);
    out[i] = static_cast<int16_t>(std::lround(v * 32767.0));
  }
  return out;
}

std::vector<int16_t> click(Noise& noise) {
  return render(0.015, noise, [](double t, Noise& n) {
    return std::exp(-t * 400) * (0.6 * std::sin(kTwoPi * 2200 * t) + 0.4 * n.next());
  });
}

std::vector<int16_t> gunshot(Noise& noise) {
  double low = 0;  // one-pole low-pass of the noise: a dull crack rather than hiss
  return render(0.45, noise, [&low](double t, Noise& n) {
    low += 0.35 * (n.next() - low);
    double crack = low * std::exp(-t * 14);
    double thump = std::sin(kTwoPi * 70 * t) * std::exp(-t * 22);
    return 0.9 * crack + 0.6 * thump;
  });
}

std::vector<int16_t> tink(Noise& noise) {
  // Inharmonic partials, each decaying at its own rate, with a tiny noise strike at the start.
  return render(0.3, noise, [](double t, Noise& n) {
    double ring = 0.5 * std::sin(kTwoPi * 3150 * t) * std::exp(-t * 18) +
                  0.3 * std::sin(kTwoPi * 5420 * t) * std::exp(-t * 26) +
                  0.2 * std::sin(kTwoPi * 7930 * t) * std::exp(-t * 35);
    return ring + 0.3 * n.next() * std::exp(-t * 600);
  });
}

}  // namespace

AudioClipRef synthesize_clip(std::string name, SynthSound kind, uint32_t seed) {
  Noise noise(seed);
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sample_rate = kRate;
  clip->channels = 1;
  switch (kind) {
    case SynthSound::Click:
      clip->samples = click(noise);
      break;
    case SynthSound::Gunshot:
      clip->samples = gunshot(noise);
      break;
    case SynthSound::Tink:
      clip->samples = tink(noise);
      break;
  }
  return clip;
}

}  // namespace eng
