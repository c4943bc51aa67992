#pragma once
// The engine log: one line per event, with its level, the frame and the source that wrote it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace eng {

enum class LogLevel { Info, Warning, Error };

const char* to_string(LogLevel level);

struct LogLine {
  int64_t frame = 0;
  LogLevel level = LogLevel::Info;
  std::string source;
  std::string text;
  int repeats = 1;  // how many times this line came in a row from the same source
};

class Log {
 public:
  static constexpr size_t kKeptLines = 10000;

  void write(LogLevel level, std::string_view source, std::string_view text);
  void info(std::string_view source, std::string_view text) { write(LogLevel::Info, source, text); }
  void warning(std::string_view source, std::string_view text) { write(LogLevel::Warning, source, text); }
  void error(std::string_view source, std::string_view text) { write(LogLevel::Error, source, text); }

  void set_frame(int64_t frame) { frame_ = frame; }
  void set_verbose(bool verbose) { verbose_ = verbose; }
  // Lines are also echoed to standard error (warnings, errors) and standard output (info when
  // verbose). Tests switch the echo off to keep their output readable.
  void set_echo(bool echo) { echo_ = echo; }

  const std::vector<LogLine>& lines() const { return lines_; }
  // Lines that arrived after the first kKeptLines were kept.
  int64_t dropped() const { return dropped_; }
  // Number of lines (repeats included) at a level, for tests and the report.
  int64_t count(LogLevel level) const { return counts_[static_cast<int>(level)]; }
  bool contains(std::string_view fragment) const;

 private:
  std::vector<LogLine> lines_;
  int64_t dropped_ = 0;
  int64_t counts_[3] = {0, 0, 0};
  int64_t frame_ = 0;
  bool verbose_ = false;
  bool echo_ = true;
  // Last line per source, to fold repeats: index into lines_.
  std::vector<std::pair<std::string, size_t>> last_by_source_;
};

}  // namespace eng
