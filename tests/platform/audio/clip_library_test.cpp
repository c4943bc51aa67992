/*
 * Checks how clips get into an AudioClipLibrary: read from a folder of WAV files, or synthesized
 * under a name when no file supplied one. The folder tests write real files into a temporary
 * directory, load it, then look clips up by file stem and count what was logged. The synthesis
 * test needs no files and compares samples across seeds, names and libraries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/audio/wav_bytes.h"
#include "platform/audio_clips.h"
#include "platform/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Gives each test a directory named after itself, so files written by one are not loaded by
// another.
class ClipFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    log.set_echo(false);
    folder = fs::path(::testing::TempDir()) /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what an interrupted run may have left behind, since TearDown would not have run then.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  void write(const std::string& file, const std::vector<uint8_t>& bytes) {
    // Binary mode keeps bytes equal to a newline from being translated on Windows. The stream
    // closes on return, so the file is complete before a library reads it.
    std::ofstream out(folder / file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  Log log;
  fs::path folder;
};

TEST_F(ClipFolder, LoadsWavFilesByStemAndReportsDamagedOnes) {
  write("fire.wav", test::wav_bytes(test::spec([](test::WavSpec& s) {
          s.payload = test::pcm16({1, 2});
        })));
  write("Bolt.WAV",
        test::wav_bytes(test::spec([](test::WavSpec& s) { s.payload = test::pcm16({3}); })));
  write("broken.wav", {'R', 'I', 'F', 'F', 1, 0});
  write("notes.txt", {'x'});
  // A directory with a matching extension must be passed over without an error; the single error
  // counted below belongs to broken.wav.
  fs::create_directories(folder / "nested.wav");

  AudioClipLibrary library(log);
  EXPECT_EQ(library.load_folder(folder), 2);
  ASSERT_TRUE(library.find("fire"));
  EXPECT_EQ(library.find("fire")->samples, (std::vector<int16_t>{1, 2}));
  EXPECT_TRUE(library.find("Bolt"));
  EXPECT_EQ(library.find("broken"), nullptr);
  EXPECT_EQ(library.find("notes"), nullptr);
  EXPECT_EQ(log.count(LogLevel::Error), 1);
  EXPECT_TRUE(log.contains("broken.wav: 6 bytes is too short"));
}

TEST_F(ClipFolder, MissingFolderIsAWarningAndLoadsNothing) {
  AudioClipLibrary library(log);
  EXPECT_EQ(library.load_folder(folder / "absent"), 0);
  EXPECT_EQ(library.size(), 0u);
  EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

TEST_F(ClipFolder, AFileClipIsPreferredToAPlaceholder) {
  write("SoundGunFire.wav",
        test::wav_bytes(test::spec([](test::WavSpec& s) { s.payload = test::pcm16({9}); })));
  AudioClipLibrary library(log);
  library.load_folder(folder);
  EXPECT_EQ(library.find_or_synthesize("SoundGunFire", SynthSound::Gunshot)->samples,
            std::vector<int16_t>{9});
}

TEST(ClipSynth, PlaceholdersAreAudibleDeterministicAndKeptByName) {
  // Equal seeds must give equal samples even under different names, and seed 43 must differ from
  // 42.
  for (SynthSound kind : {SynthSound::Click, SynthSound::Gunshot, SynthSound::Tink}) {
    AudioClipRef a = synthesize_clip("a", kind, 42);
    AudioClipRef b = synthesize_clip("b", kind, 42);
    AudioClipRef c = synthesize_clip("c", kind, 43);
    EXPECT_EQ(a->samples, b->samples);
    EXPECT_NE(a->samples, c->samples);
    EXPECT_EQ(a->channels, 1);
    EXPECT_GT(a->length(), 0.01);
    EXPECT_LT(a->length(), 0.5);
    // Compares magnitudes, as the peak may be negative. std::abs works on int here, so -32768 does
    // not overflow.
    auto peak = std::max_element(a->samples.begin(), a->samples.end(),
                                 [](int16_t x, int16_t y) { return std::abs(x) < std::abs(y); });
    EXPECT_GT(std::abs(*peak), 8000);
    // The sound decays: its last tenth is far quieter than its peak.
    auto tail = a->samples.end() - static_cast<long>(a->samples.size() / 10);
    for (auto it = tail; it != a->samples.end(); ++it)
      ASSERT_LT(std::abs(*it), std::abs(*peak) / 4);
  }
  Log log;
  AudioClipLibrary library(log);
  AudioClipRef first = library.find_or_synthesize("tink", SynthSound::Tink);
  EXPECT_EQ(library.find("tink"), first);
  // The name decides: asking for "tink" as a Click returns the Tink clip already kept.
  EXPECT_EQ(library.find_or_synthesize("tink", SynthSound::Click), first);
  Log other_log;
  AudioClipLibrary other(other_log);
  EXPECT_EQ(other.find_or_synthesize("tink", SynthSound::Tink)->samples, first->samples);
  EXPECT_EQ(library.find("unknown"), nullptr);
}

}  // namespace
}  // namespace eng
