/*
 * Starts the sniper executable through the shell and hands a test its exit code, its standard
 * error and its parsed JSON report. Each test gets a scratch folder, made before the test body and
 * deleted after it, which holds the files it writes, the report, the error text and, by default,
 * the program's data. The usual path is to write input files, call the run, check the exit code
 * and only then look into the report.
 */
#pragma once
// Runs build/apps/sniper with arguments in a scratch folder and reads its report.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace sniper::test {

// An input script kept in tests/apps/missions/, by file name.
inline std::string mission_input(const std::string& file) {
  return std::string(SNIPER_SOURCE_DIR) + "/tests/apps/missions/" + file;
}

// Whether the run asked the host activity for `method` (its "host_calls").
inline bool host_called(const nlohmann::json& report, std::string_view method) {
  for (const auto& c : report["host_calls"])
    if (c["method"] == method) return true;
  return false;
}

struct RunResult {
  int exit_code = -1;
  std::string err;  // standard error
  nlohmann::json report;
};

class SniperRun : public ::testing::Test {
 protected:
  SniperRun() {
    // The process id and the test name keep test processes that run at the same time out of each
    // other's folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("sniper-run-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~SniperRun() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path path(const std::string& name) const { return dir_ / name; }

  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
  }

  // `data_dir` empty: the scratch folder.
  RunResult run(const std::string& args, const std::string& report = "report.json",
                const std::filesystem::path& data_dir = {}) const {
    const char* build = std::getenv("SNIPER_BUILD_DIR");
    std::string exe = std::string(build ? build : "build") + "/apps/sniper";
    std::string report_arg = report.empty() ? "" : " --report " + path(report).string();
    std::string cmd = exe + " --data-dir " + (data_dir.empty() ? dir_ : data_dir).string() + report_arg + " " + args + " 2>" + path("stderr.txt").string();
    RunResult r;
    int status = std::system(cmd.c_str());
    // A run ended by a signal has no exit code and gives -1.
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(path("stderr.txt"));
    std::stringstream e;
    e << err.rdbuf();
    r.err = e.str();
    std::ifstream in(path(report));
    // Parsing does not throw on broken JSON; with an empty report name the report stays null.
    if (!report.empty() && in) r.report = nlohmann::json::parse(in, nullptr, false);
    return r;
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace sniper::test
