/*
 * Feeds read_wav byte arrays built in memory and checks that it returns either a clip with 16-bit
 * samples or an error message. One table covers the accepted formats with their converted samples,
 * another covers damaged or unsupported files with a piece of the expected message. The last test
 * cuts and corrupts a valid file at every position, where only the choice between clip and error
 * is fixed.
 */
#include <gtest/gtest.h>

#include "platform/audio/wav_bytes.h"
#include "platform/audio_clips.h"

namespace eng {
namespace {

using test::spec;
using test::WavSpec;

// The samples are the expected 16-bit values after conversion, interleaved by channel.
struct GoodCase {
  const char* label;
  WavSpec spec;
  int channels;
  std::vector<int16_t> samples;
};

TEST(WavReader, ReadsEachSupportedSampleFormat) {
  const GoodCase cases[] = {
      {"pcm16 mono",
       spec([](WavSpec& s) {
         s.payload = test::pcm16({0, 1000, -32768, 32767});
       }),
       1,
       {0, 1000, -32768, 32767}},
      {"pcm16 stereo",
       spec([](WavSpec& s) {
         s.channels = 2;
         s.payload = test::pcm16({1, -1, 2, -2});
       }),
       2,
       {1, -1, 2, -2}},
      {"pcm8 mono",
       spec([](WavSpec& s) {
         s.bits = 8;
         // 8-bit samples are unsigned with silence at 128, so each becomes (value - 128) x 256: 0
         // gives -32768 and 255 gives 32512.
         s.payload = {0, 128, 255};
       }),
       1,
       {-32768, 0, 127 * 256}},
      {"float stereo",
       spec([](WavSpec& s) {
         s.format = 3;
         s.channels = 2;
         s.bits = 32;
         // Scaled by 32767 and rounded, so 0.5 gives 16384. 2.0 is clamped to full scale and NaN
         // becomes silence.
         s.payload = test::float32({0.5f, -1.0f, 2.0f, NAN});
       }),
       2,
       {16384, -32767, 32767, 0}},
      {"extensible pcm16",
       spec([](WavSpec& s) {
         // The real format is then read from the sub-format field, which the spec leaves at 1,
         // PCM.
         s.format = 0xFFFE;
         s.payload = test::pcm16({7, 8});
       }),
       1,
       {7, 8}},
      {"odd chunk before data",
       spec([](WavSpec& s) {
         s.payload = test::pcm16({5});
         // The added chunk has 3 bytes and a pad byte; a reader that skips only 3 would miss the
         // data chunk's header.
         s.extra_chunk = "LIST";
       }),
       1,
       {5}},
      {"RIFF size left unset by a streaming writer",
       spec([](WavSpec& s) {
         s.riff_size = 0xFFFFFFFF;
         s.payload = test::pcm16({3, 4});
       }),
       1,
       {3, 4}},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.label);
    WavRead read = read_wav(test::wav_bytes(c.spec), "shot");
    ASSERT_TRUE(read.clip) << read.error;
    EXPECT_EQ(read.clip->name, "shot");
    EXPECT_EQ(read.clip->sample_rate, 8000);
    EXPECT_EQ(read.clip->channels, c.channels);
    EXPECT_EQ(read.clip->samples, c.samples);
    // Length counts frames, not samples: four stereo samples are two frames, or 0.00025 s.
    EXPECT_DOUBLE_EQ(read.clip->length(),
                     static_cast<double>(c.samples.size() / c.channels) / 8000);
  }
}

// The error is only a fragment of the message, so wording around it can change freely.
struct BadCase {
  const char* label;
  std::vector<uint8_t> bytes;
  const char* error;
};

// Takes a copy, so the caller's file stays whole. The size must not exceed the original, or zeros
// would be appended.
std::vector<uint8_t> cut(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

TEST(WavReader, DamagedFilesGiveAnErrorNamingTheFault) {
  // The layout the offsets below rely on: RIFF header at 0, fmt chunk at 12 with its size at 16
  // and body at 20, data chunk at 36, samples at 44.
  const auto good = test::wav_bytes(spec([](WavSpec& s) {
    s.payload = test::pcm16({1, 2, 3, 4});
  }));
  // 36 bytes end exactly after the fmt chunk, so nothing is cut off and the data chunk is simply
  // absent.
  std::vector<uint8_t> no_data = cut(good, 36);
  std::vector<uint8_t> no_fmt = test::patched32(good, 12, 0x6B6E756A);  // "fmt " renamed "junk"
  const BadCase cases[] = {
      {"empty", {}, "too short"},
      {"truncated RIFF header", cut(good, 11), "too short"},
      {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "not a RIFF/WAVE"},
      {"cut inside the fmt chunk", cut(good, 30), "'fmt ' declares 16 bytes but only 10 remain"},
      {"cut inside a chunk header", cut(good, 40), "chunk header at byte 36 is cut off"},
      {"fmt chunk too short", test::wav_bytes(spec([](WavSpec& s) { s.fmt_size = 12; })),
       "shorter than 16"},
      {"data larger than the file", test::wav_bytes(spec([](WavSpec& s) {
         s.data_size = 100;
         s.payload = test::pcm16({1});
       })),
       "'data' declares 100 bytes but only 2 remain"},
      {"huge declared data", test::wav_bytes(spec([](WavSpec& s) {
         // Close to 2^32, so a 32-bit sum of offset and size would wrap: 44 + 4294967280 becomes
         // 28 and would seem to fit.
         s.data_size = 0xFFFFFFF0;
         s.payload = test::pcm16({1});
       })),
       "declares 4294967280 bytes"},
      {"huge declared fmt", test::patched32(good, 16, 0xFFFFFFF0),
       "'fmt ' declares 4294967280 bytes"},
      {"no data chunk", no_data, "no data chunk"},
      {"no fmt chunk", no_fmt, "no fmt chunk"},
      {"three channels", test::wav_bytes(spec([](WavSpec& s) {
         s.channels = 3;
         s.payload = test::pcm16({1, 2, 3});
       })),
       "3 channels"},
      {"24-bit PCM", test::wav_bytes(spec([](WavSpec& s) {
         s.bits = 24;
         s.payload = {1, 2, 3};
       })),
       "24-bit PCM"},
      {"64-bit float", test::wav_bytes(spec([](WavSpec& s) {
         s.format = 3;
         s.bits = 64;
       })),
       "64-bit float"},
      {"ADPCM", test::wav_bytes(spec([](WavSpec& s) { s.format = 2; })), "format 2"},
      {"extensible with a float sub-format of 16 bits", test::wav_bytes(spec([](WavSpec& s) {
         s.format = 0xFFFE;
         s.sub_format = 3;
       })),
       "16-bit float"},
      {"short extensible fmt", test::wav_bytes(spec([](WavSpec& s) {
         // 18 bytes would be enough for plain PCM, but the extensible header needs 40.
         s.format = 0xFFFE;
         s.fmt_size = 18;
       })),
       "shorter than 40"},
      {"zero sample rate", test::wav_bytes(spec([](WavSpec& s) { s.sample_rate = 0; })),
       "sample rate 0"},
      {"wrong block align", test::wav_bytes(spec([](WavSpec& s) { s.block_align = 4; })),
       "block align 4"},
      {"partial frame", test::wav_bytes(spec([](WavSpec& s) {
         s.channels = 2;
         // Three 16-bit samples are 6 bytes, one 4-byte stereo frame and half of another.
         s.payload = test::pcm16({1, 2, 3});
       })),
       "not a whole number of 4-byte frames"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.label);
    WavRead read = read_wav(c.bytes, "bad");
    EXPECT_FALSE(read.clip);
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message opens with the clip's name.
    EXPECT_EQ(read.error.rfind("bad: ", 0), 0u) << read.error;
  }
}

// Every prefix and many single-byte corruptions of a valid file: each gives a clip or an error,
// and never reads outside the data (the sanitizer build checks that).
TEST(WavReader, SurvivesEveryTruncationAndByteCorruption) {
  const auto good = test::wav_bytes(spec([](WavSpec& s) {
    s.channels = 2;
    s.payload = test::pcm16({1, 2, 3, 4, 5, 6});
  }));
  for (size_t size = 0; size < good.size(); ++size) {
    WavRead read = read_wav(cut(good, size), "cut");
    // Exactly one of clip and error must be present; both or neither fails.
    EXPECT_NE(static_cast<bool>(read.clip), !read.error.empty()) << size;
  }
  for (size_t at = 0; at < good.size(); ++at)
    for (uint8_t value : {uint8_t{0}, uint8_t{0x7F}, uint8_t{0xFF}}) {
      auto bytes = good;
      // The new value may equal the old one or hit a sample, leaving a valid file, so a clip is as
      // acceptable as an error.
      bytes[at] = value;
      WavRead read = read_wav(bytes, "flip");
      EXPECT_NE(static_cast<bool>(read.clip), !read.error.empty()) << at;
    }
}

}  // namespace
}  // namespace eng
