// Screenshot and text sharing: one share per press while none is under way, the file named by the
// clock and replaced within a second, the intents' calls, and failures that free the button.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ads_fixture.h"
#include "platform/material.h"
#include "services/ShareButtonScript.h"
#include "services/ShareNetwork.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Presses the share buttons of a headless engine and checks the intents recorded by the host
// activity and the files left in a scratch folder. These options fix the clock and the screen
// size, so the picture's name and dimensions are known beforehand. A screenshot share starts with
// the press and is finished by the next frame, so the tests run frames(1) before they look at its
// results. Each test has its own folder, emptied before the engine starts and removed at the end.
eng::EngineOptions share_options(const fs::path& data_dir) {
  eng::EngineOptions o = GameTest::options();
  o.data_dir = data_dir;
  // Gives the picture its name: 14:05:09 on 2024-03-03 becomes 2024-03-03-140509.png, the path
  // held in ShareTest::picture.
  o.clock_start = eng::parse_date("2024-03-03 14:05:09");
  o.screen_width = 64;
  o.screen_height = 32;
  return o;
}

// The process id and the test name keep parallel runs apart. A parameterised test has a slash in
// its name, which adds a folder level, so the path has to be made with create_directories.
fs::path scratch_dir() {
  return fs::temp_directory_path() /
         ("sniper-share-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

struct ShareTest : GameTest {
  // make_scratch runs while the base is being built, before root and data exist. It is therefore
  // static and works the path out again.
  ShareTest() : GameTest(share_options(make_scratch())) {}
  ~ShareTest() override { fs::remove_all(root); }
  static fs::path make_scratch() {
    fs::remove_all(scratch_dir());
    fs::create_directories(scratch_dir());
    // Returns the data folder without creating it, which lets a failure case put a plain file in
    // its place.
    return scratch_dir() / "data";
  }
  ShareButtonScript& button() { return engine.create_object("Sharing").add_component<ShareButtonScript>(); }
  // Holds pointers into the host's call list, not copies, so the tests ask for a new list after
  // each share.
  std::vector<const eng::HostCall*> intents() const {
    std::vector<const eng::HostCall*> out;
    for (const auto& c : eng::host_activity().calls())
      if (c.method == "startActivity") out.push_back(&c);
    return out;
  }
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    // A directory_iterator throws on a missing folder or a plain file; with this check both count
    // as no files.
    if (fs::is_directory(data))
      for (const auto& e : fs::directory_iterator(data)) out.push_back(e.path().filename().string());
    return out;
  }
  fs::path root = scratch_dir();
  // Must stay declared before picture, whose initializer reads it.
  fs::path data = scratch_dir() / "data";
  const fs::path picture = data / "2024-03-03-140509.png";
};

TEST_F(ShareTest, TwoPressesInOneFrameShareOnceAndALaterPressSharesAgain) {
  ShareButtonScript& share = button();
  share.ButtonShare();
  share.ButtonShare();
  EXPECT_TRUE(share.isProcessing);
  frames(1);
  EXPECT_FALSE(share.isProcessing);
  ASSERT_EQ(intents().size(), 1u);
  EXPECT_EQ(files(), std::vector<std::string>{"2024-03-03-140509.png"});
  share.ButtonShare();
  frames(1);
  EXPECT_EQ(intents().size(), 2u);
}

TEST_F(ShareTest, IntentStreamsTheFileAndEndsWithTheJpegType) {
  button().ButtonShare();
  frames(1);
  ASSERT_EQ(intents().size(), 1u);
  // The list is flat: each intent method's name is followed by its arguments. setType appears
  // twice, and the order matters because the later type replaces the earlier one.
  EXPECT_EQ(intents()[0]->args, (std::vector<std::string>{
                                    "setAction", "ACTION_SEND",
                                    "putExtra", "EXTRA_STREAM", "file://" + fs::absolute(picture).string(),
                                    "setType", "text/plain",
                                    "putExtra", "EXTRA_TEXT", "",
                                    "putExtra", "EXTRA_SUBJECT", "SUBJECT",
                                    "setType", "image/jpeg",
                                }));
}

TEST_F(ShareTest, PictureIsThePngOfTheScreenAndASecondShareInTheSameSecondReplacesIt) {
  ShareButtonScript& share = button();
  share.ButtonShare();
  frames(1);
  eng::TextureRead first = eng::read_png_file(picture);
  ASSERT_TRUE(first.texture) << first.error;
  EXPECT_EQ(first.texture->width, 64);
  EXPECT_EQ(first.texture->height, 32);
  EXPECT_EQ(first.texture->rgba[0], 0);  // headless: black

  // Spoils the first picture, so a readable PNG afterwards proves that the second share wrote the
  // file again. The file list then shows that no second name was used.
  std::ofstream(picture, std::ios::trunc) << "not a picture";
  share.ButtonShare();
  frames(1);
  EXPECT_TRUE(eng::read_png_file(picture).texture);
  EXPECT_EQ(files(), std::vector<std::string>{"2024-03-03-140509.png"});
}

// Ways the file cannot be written: each gives one error line naming the step and no intent, and
// leaves the button working.
struct WriteFailure {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // Plain function pointers are enough, since the lambdas passed in capture nothing. mend has to
  // undo spoil completely, because the same button then shares to the same path.
  void (*spoil)(const fs::path& data, const fs::path& picture);
  void (*mend)(const fs::path& data, const fs::path& picture);
};

struct ShareFailures : ShareTest, ::testing::WithParamInterface<WriteFailure> {};

TEST_P(ShareFailures, GiveOneErrorLineNoIntentAndFreeTheButton) {
  GetParam().spoil(data, picture);
  ShareButtonScript& share = button();
  share.ButtonShare();
  frames(1);
  EXPECT_FALSE(share.isProcessing);
  EXPECT_TRUE(intents().empty());
  const auto& lines = engine.log().lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const eng::LogLine& l) { return l.level == eng::LogLevel::Error; }), 1);
  ASSERT_EQ(lines.back().level, eng::LogLevel::Error);
  EXPECT_NE(engine.log().lines().back().text.find("screenshot share failed writing the file"), std::string::npos);
  // No temporary file may stay behind. When the data folder is itself a file, files() is empty and
  // the loop has nothing to check.
  for (const std::string& f : files()) EXPECT_EQ(f.find(".part"), std::string::npos) << f;

  GetParam().mend(data, picture);
  share.ButtonShare();
  frames(1);
  EXPECT_EQ(intents().size(), 1u);
  EXPECT_TRUE(eng::read_png_file(picture).texture);
}

// The first case blocks the folder and the second the final name, so both the start and the end of
// the path are covered. fs::remove is enough to mend the second, as the folder standing in the
// picture's place is empty.
INSTANTIATE_TEST_SUITE_P(
    Share, ShareFailures,
    ::testing::Values(
        WriteFailure{"DataFolderIsAFile", [](const fs::path& d, const fs::path&) { std::ofstream(d) << "x"; },
                     [](const fs::path& d, const fs::path&) { fs::remove(d); }},
        WriteFailure{"PictureNameIsAFolder", [](const fs::path&, const fs::path& p) { fs::create_directories(p); },
                     [](const fs::path&, const fs::path& p) { fs::remove(p); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShareTest, TextShareSendsTheTitleAsPlainTextAndWritesNoFile) {
  ShareNetwork& text = engine.create_object("Sharing").add_component<ShareNetwork>();
  text.shareText();
  // Checked before any frame has run: unlike the screenshot, the text goes out within the call
  // itself.
  ASSERT_EQ(intents().size(), 1u);
  EXPECT_EQ(intents()[0]->args, (std::vector<std::string>{"setAction", "ACTION_SEND", "setType", "text/plain",
                                                          "putExtra", "EXTRA_TEXT", "Velmorax"}));
  frames(1);
  EXPECT_TRUE(files().empty());
}

}  // namespace
}  // namespace game::test
