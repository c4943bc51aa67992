// The sniper executable's headless runs: options, report, damaged input.
#include <random>

#include <sqlite3.h>

#include "platform/log.h"
#include "platform/settings_store.h"
#include "sniper_run.h"

namespace sniper::test {
namespace {

// The step and frame count are fixed, so the clocks can be checked exactly: 120 frames of 0.05 s
// make 6.0 s. Game time equals real time here because nothing in the run changes the time scale.
TEST_F(SniperRun, ReportHoldsEveryKeyAfterAFixedRun) {
  RunResult r = run("--headless --build 0 --frames 120 --dt 0.05 --store :memory:");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  for (const char* key : {"frames", "build", "scene", "time", "real_time", "clock", "time_scale", "fixed_delta", "store",
                          "texts", "log", "scene_loads", "audio", "host_calls", "state", "state_hash", "watch"})
    EXPECT_TRUE(r.report.contains(key)) << key;
  EXPECT_EQ(r.report["frames"], 120);
  EXPECT_DOUBLE_EQ(r.report["real_time"].get<double>(), 6.0);
  EXPECT_DOUBLE_EQ(r.report["time"].get<double>(), 6.0);
  EXPECT_EQ(r.report["build"], 0);
  EXPECT_EQ(r.report["scene"], "Menu");
  // With no input script nothing leaves the menu, so the launch itself is the one load recorded.
  EXPECT_EQ(r.report["scene_loads"].size(), 1u);
  // Without --hash-every only the final hash, as 16 hex digits.
  EXPECT_EQ(r.report["state_hash"]["final"].get<std::string>().find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(r.report["state_hash"]["final"].get<std::string>().size(), 16u);
  // The key stays present as an empty array when no interval was asked for, so a reader of the
  // report need not test for it.
  EXPECT_EQ(r.report["state_hash"]["every"], nlohmann::json::array());
}

TEST_F(SniperRun, BadOptionsExitWithTwoAndOneLine) {
  // The cases cover an unparsable number, a step below zero, an interval of zero, two options that
  // exclude each other, a bad clock value, an unknown scene and an unknown option.
  const char* cases[] = {"--frames abc", "--dt -1", "--hash-every 0", "--build 1 --scene Menu", "--clock yesterday --headless",
                         "--scene NoSuchScene --headless", "--no-such-option"};
  for (const char* args : cases) {
    RunResult r = run(args, "");
    EXPECT_EQ(r.exit_code, 2) << args;
    // The conditional picks the expected count: 1 when only the runner's own line was printed, 2
    // when the text also holds an "[error]" line from the log.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), r.err.find("[error]") == std::string::npos ? 1 : 2)
        << args << ": " << r.err;
  }
}

TEST_F(SniperRun, ABadInputScriptOrSceneFileExitsWithTwo) {
  // Both files in this test are well-formed JSON, so what is refused is their content: a key name
  // here, a component type below. Events are counted from 0 in the message.
  write("script.json", R"({"events": [{"frame": 1, "key": "NoKey", "down": true}]})");
  RunResult r = run("--headless --frames 1 --input " + path("script.json").string(), "");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("event 0: unknown key \"NoKey\""), std::string::npos) << r.err;
  write("scene.json", R"({"scene": "s", "objects": [{"id": "o", "components": [{"type": "Nope"}]}]})");
  r = run("--headless --frames 1 --scene-file " + path("scene.json").string(), "");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("unknown component type \"Nope\""), std::string::npos) << r.err;
}

TEST_F(SniperRun, ADamagedStoreIsSetAsideAndAFreshOneMade) {
  // The fixed seed gives the same 4096 bytes on each run, so a failure can be repeated.
  std::mt19937 gen(1);
  std::string bytes(4096, '\0');
  for (char& c : bytes) c = static_cast<char>(gen());
  write("settings.db", bytes);
  // No --store is given on purpose: settings.db in the data folder is the store the run opens by
  // itself, and damage there must not stop the game.
  RunResult r = run("--headless --frames 3");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  bool logged = false;
  // Other log lines are allowed; it is enough that one error names the file.
  for (const auto& line : r.report["log"])
    logged = logged || (line["level"] == "error" && line["text"].get<std::string>().find("settings.db") != std::string::npos);
  EXPECT_TRUE(logged) << r.report["log"].dump();
  int aside = 0;
  // rfind with position 0 matches only at the start of the name, which makes it a prefix test. The
  // rest of the name is left open, but there must be exactly one such file.
  for (const auto& entry : std::filesystem::directory_iterator(path("")))
    aside += entry.path().filename().string().rfind("settings.db.damaged-", 0) == 0 ? 1 : 0;
  EXPECT_EQ(aside, 1);
  // The fresh store is valid: a second run opens it without an error.
  RunResult again = run("--headless --frames 1", "again.json");
  for (const auto& line : again.report["log"]) EXPECT_NE(line["level"], "error") << line.dump();
}

TEST_F(SniperRun, InputScriptTestAidsWarnWhenThereIsNothingToActOn) {
  // All three events fall within the 4 frames of the run. The two on frame 2 are expected to act
  // in script order, which lets the warnings below be checked by index.
  write("script.json", R"({"events": [{"frame": 2, "click": "Canvas/Pause"}, {"frame": 2, "aim": "Target"},
                                      {"frame": 3, "call": "Camera.Render"}]})");
  RunResult r = run("--headless --frames 4 --store :memory: --input " + path("script.json").string());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::vector<std::string> warnings;
  for (const auto& line : r.report["log"])
    if (line["level"] == "warning") warnings.push_back(line["text"]);
  // This has to be an ASSERT: with fewer warnings the indexing that follows would read past the
  // end of the vector.
  ASSERT_EQ(warnings.size(), 3u) << r.report["log"].dump();
  EXPECT_NE(warnings[0].find("click Canvas/Pause"), std::string::npos);
  EXPECT_NE(warnings[1].find("aim Target"), std::string::npos);
  EXPECT_NE(warnings[2].find("Camera has no method \"Render\""), std::string::npos) << warnings[2];
}

TEST_F(SniperRun, ReportTextsHoldTheWorldsTextsAndScriptedClicksReachToggles) {
  write("scene.json", R"({"scene": "hud", "objects": [{"id": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"id": "Title", "components": [{"type": "Text", "fields": {"text": "选择水平"}}]},
    {"id": "Off", "active": false, "components": [{"type": "Text", "fields": {"text": "hidden"}}]},
    {"id": "Sound", "components": [{"type": "Image"}, {"type": "Toggle"}]}]}]})");
  write("script.json", R"({"events": [{"frame": 2, "click": "Canvas/Sound"}, {"frame": 2, "click": "Canvas/Title"}]})");
  RunResult r = run("--headless --frames 3 --store :memory: --scene-file " + path("scene.json").string() +
                    " --input " + path("script.json").string());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // The whole object is compared, not just one key, so the text of the inactive "Off" object must
  // also be absent.
  EXPECT_EQ(r.report["texts"], nlohmann::json({{"Canvas/Title", "选择水平"}}));
  std::vector<std::string> warnings;
  for (const auto& line : r.report["log"])
    if (line["level"] == "warning") warnings.push_back(line["text"]);
  // Comparing the full list covers both clicks: Title, which has only a Text, gives the one
  // warning, and the click on Sound, which has a Toggle, must give none.
  EXPECT_EQ(warnings, (std::vector<std::string>{"click Canvas/Title: the object has no button or toggle in the world"}));
}

TEST_F(SniperRun, WatchReportsWorldPoseOrNull) {
  // The inner quotes keep the name, with its space, a single argument.
  RunResult r = run("--headless --frames 1 --store :memory: --watch \"Main Camera\" --watch Nobody");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["watch"]["Nobody"], nullptr);
  EXPECT_EQ(r.report["watch"]["Main Camera"]["active"], true);
  // nlohmann compares numbers by value across integer and floating types, so integer literals
  // match a position reported as floats.
  EXPECT_EQ(r.report["watch"]["Main Camera"]["position"], nlohmann::json::array({0, 1, -10}));
}

// Binary mode keeps each byte as it is on disk, which the before-and-after comparisons rely on. A
// file that can't be opened reads as an empty string.
std::string read_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lines of standard error, with the line count the runner's rule allows: its own line, and the
// error line of the log it points to.
int lines_of(const std::string& err) { return static_cast<int>(std::count(err.begin(), err.end(), '\n')); }

TEST_F(SniperRun, HostileSceneFilesExitWithTwoAndALineNeverBySignal) {
  // Each of the 20000 rounds opens one object and one array, and the second loop closes them in
  // pairs. The last "]}" closes the outer list and scene, so the text is balanced and its depth is
  // what gets tested.
  std::string deep_children = R"({"scene": "s", "objects": [)";
  for (int i = 0; i < 20000; ++i) deep_children += R"({"name": "c", "children": [)";
  for (int i = 0; i < 20000; ++i) deep_children += "]}";
  deep_children += "]}";
  // The files hold a number beyond the range of a double, children nested 20000 deep, a value of
  // 50000 nested arrays, and an object where a name should be a string.
  const std::pair<const char*, std::string> files[] = {
      {"overflow.json", R"({"scene": "s", "objects": [{"id": "o", "position": [1e999, 0, 0]}]})"},
      {"children.json", deep_children},
      {"value.json", R"({"scene": "s", "objects": [{"id": "o", "name": )" + std::string(50000, '[') +
                         std::string(50000, ']') + "}]}"},
      {"name.json", R"({"scene": "s", "objects": [{"id": "o", "name": {"first": 1}}]})"},
  };
  for (const auto& [name, text] : files) write(name, text);
  // Besides the written files, the list has a device that never reaches an end of file and a
  // directory, so the refusal can't depend on reading to the end.
  for (const std::string& file : {path("overflow.json").string(), path("children.json").string(),
                                 path("value.json").string(), path("name.json").string(), std::string("/dev/zero"),
                                 path("").string()}) {
    SCOPED_TRACE(file);
    RunResult r = run("--headless --frames 30 --store :memory: --scene-file " + file, "");
    EXPECT_EQ(r.exit_code, 2) << r.err;
    EXPECT_NE(r.err.find("[error]"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(file), std::string::npos) << r.err;
    EXPECT_EQ(lines_of(r.err), 2) << r.err;
    // The bound keeps the message from echoing its input: the bracket value alone is 100000 bytes
    // long.
    EXPECT_LT(r.err.size(), 1000u);
  }
  RunResult r = run("--headless --frames 1 --store :memory: --input /dev/zero", "");
  EXPECT_EQ(r.exit_code, 2);
  // The input script's refusal is compared whole: one line from the runner, with no "[error]" line
  // beside it.
  EXPECT_EQ(r.err, "sniper: /dev/zero: cannot be read: not a regular file\n");
}

TEST_F(SniperRun, ReportIsValidJsonWhenAWatchedPathIsNotUtf8) {
  // The byte 0xff never occurs in valid UTF-8. The space after it also ends the hex escape in this
  // literal; a hex digit there would be taken into it.
  RunResult r = run("--headless --frames 1 --store :memory: --watch 'Main\xff Camera'");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_FALSE(r.report.is_discarded());
  // The three bytes ef bf bd are U+FFFD, the replacement character, which stands in for the bad
  // byte. The key is tested with contains first because operator[] on a mutable json adds a
  // missing key as null, and the null check alone would then pass.
  ASSERT_TRUE(r.report["watch"].contains("Main\xef\xbf\xbd Camera")) << r.report["watch"].dump();
  EXPECT_EQ(r.report["watch"]["Main\xef\xbf\xbd Camera"], nullptr);
}

// Runs SQL on a file through a connection of the test's own.
void run_sql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(SniperRun, AStoreWithOneBadRowKeepsEveryOtherKey) {
  {
    // The inner block ends the store's life before the raw connection and the run use the same
    // file.
    eng::Log log;
    log.set_echo(false);
    eng::SettingsStore store;
    ASSERT_TRUE(store.open(path("saves.db").string(), log));
    store.set_int("cash", 5000);
    store.set_int("unlock3", 1);
    store.set_string("selectedgun", "gun2");
  }
  // The row keeps its int type while its value becomes text, which SQLite accepts in a column that
  // is not strict.
  run_sql(path("saves.db"), "UPDATE settings SET value = 'lots' WHERE key = 'unlock3'");
  RunResult r = run("--headless --frames 3 --store " + path("saves.db").string());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["store"]["cash"]["value"], 5000);
  EXPECT_EQ(r.report["store"]["selectedgun"]["value"], "gun2");
  // The bad row is left out of the report altogether, not shown as 0 or as the text, while its
  // neighbours keep their values.
  EXPECT_FALSE(r.report["store"].contains("unlock3"));
  EXPECT_NE(r.err.find("key \"unlock3\" has a bad int value"), std::string::npos) << r.err;
}

TEST_F(SniperRun, AStoreOptionNamingAnotherFileLeavesItByteIdentical) {
  write("notes.txt", "cash = 1000000\nthe player's own notes\n");
  const std::string before = read_bytes(path("notes.txt"));
  // A file named by --store is treated differently from a damaged settings.db in the data folder:
  // the run refuses it and stops, and nothing is moved aside or made afresh.
  RunResult r = run("--headless --frames 3 --store " + path("notes.txt").string(), "");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("is not a settings store of this game; it was left untouched"), std::string::npos) << r.err;
  EXPECT_EQ(lines_of(r.err), 2) << r.err;
  EXPECT_EQ(read_bytes(path("notes.txt")), before);
  int files = 0;
  // Counting each entry also rules out a renamed copy or a journal left beside the notes.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path(""))) ++files;
  EXPECT_EQ(files, 2);  // the notes and the captured standard error
}

TEST_F(SniperRun, AReportOverTheStoreOrTheScriptIsRefused) {
  write("script.json", R"({"events": []})");
  // A hard link is a second name for the same file, so comparing path strings would not show that
  // link.json and script.json are one.
  std::filesystem::create_hard_link(path("script.json"), path("link.json"));
  const std::string script = read_bytes(path("script.json"));
  // Each pair is the other options and the report path that collides with them. In the first,
  // "./s.db" spells the store's path differently and the file does not exist yet.
  const std::pair<std::string, std::string> cases[] = {
      {"--store " + path("s.db").string(), path("./s.db").string()},
      {"--input " + path("script.json").string(), path("link.json").string()},
      {"", path("settings.db").string()},  // the data folder's own store
  };
  for (const auto& [args, report] : cases) {
    SCOPED_TRACE(report);
    const std::string cmd = "--headless --frames 1 --report " + report + " " + args;
    RunResult r = run(cmd, "");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(lines_of(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("--report " + report + " is the"), std::string::npos) << r.err;
  }
  // The script is unchanged and s.db was never created, so the refusal comes before the report is
  // written or the store is made.
  EXPECT_EQ(read_bytes(path("script.json")), script);
  EXPECT_FALSE(std::filesystem::exists(path("s.db")));
}

// The host activity's ad callback, sent by the input script as the host sends it, with ids that
// are empty, huge, negative, not numbers or carry a forged line: each is one short error line, the
// run goes on and the report stays valid.
TEST_F(SniperRun, HostCallbackWithBadIdsIsOneShortLineEach) {
  write("host.json", R"({"scene": "host", "objects": [{"id": "AndroidObj", "components": [{"type": "AndroidTool"}]}]})");
  const std::string huge(100000, '7');
  nlohmann::json events = nlohmann::json::array();
  // Seven ids are sent to the real object and one more message goes to a missing one. That makes
  // the seven errors, the single warning and the 8 lines of standard error counted below.
  for (const std::string& id : {std::string(), huge, std::string("99999999999999999999"), std::string("-1"),
                               std::string("abc"), std::string("1\n[error] frame 0 Store: forged"), std::string("0")})
    events.push_back({{"frame", 2}, {"message", {{"to", "AndroidObj"}, {"method", "AdSuccessCallBack"}, {"arg", id}}}});
  events.push_back({{"frame", 2}, {"message", {{"to", "Nobody"}, {"method", "AdSuccessCallBack"}, {"arg", "1"}}}});
  write("script.json", nlohmann::json({{"events", events}}).dump());
  RunResult r = run("--headless --frames 3 --store :memory: --scene-file " + path("host.json").string() +
                    " --input " + path("script.json").string());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::vector<std::string> errors, warnings;
  for (const auto& line : r.report["log"]) {
    if (line["level"] == "error") errors.push_back(line["text"]);
    if (line["level"] == "warning") warnings.push_back(line["text"]);
  }
  ASSERT_EQ(errors.size(), 7u) << r.report["log"].dump();
  // Both limits hold for all seven, including the 100000-digit id and the one with a line break in
  // it.
  for (const std::string& e : errors) {
    EXPECT_LT(e.size(), 300u);
    EXPECT_EQ(e.find('\n'), std::string::npos) << e;
  }
  EXPECT_NE(errors[0].find("the ad callback id \"\" is not a decimal number"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("(100000 bytes)"), std::string::npos) << errors[1];
  // "-1" does parse as a decimal number, so it gets the message for an unknown id and not the one
  // that the empty id gets.
  EXPECT_NE(errors[3].find("the ad callback id \"-1\" is not known"), std::string::npos) << errors[3];
  // The line break is printed as a backslash and an n, which keeps the forged text inside its own
  // log line.
  EXPECT_NE(errors[5].find("\"1\\n[error] frame 0 Store: forged\""), std::string::npos) << errors[5];
  EXPECT_NE(errors[6].find("此委托没有数据None"), std::string::npos) << errors[6];
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 8) << r.err;  // the seven errors and the warning
  EXPECT_EQ(warnings, (std::vector<std::string>{"message \"Nobody\": no active object at that path"}));

  // JSON has no way to spell bytes that are not UTF-8: such a script is refused with its position.
  write("bytes.json", "{\"events\": [{\"frame\": 1, \"message\": {\"to\": \"AndroidObj\", \"method\": "
                      "\"AdSuccessCallBack\", \"arg\": \"\xff\"}}]}");
  // The script above is written as raw text because nlohmann's dump() throws by default on a
  // string that is not UTF-8.
  RunResult bytes = run("--headless --frames 3 --store :memory: --input " + path("bytes.json").string(), "");
  EXPECT_EQ(bytes.exit_code, 2);
  EXPECT_NE(bytes.err.find("bytes.json: not valid JSON (line 1, column"), std::string::npos) << bytes.err;
  EXPECT_NE(bytes.err.find("invalid string: ill-formed UTF-8 byte"), std::string::npos) << bytes.err;
}

}  // namespace
}  // namespace sniper::test
