#include "platform/log.h"

#include <cstdio>

namespace eng {

const char* to_string(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::write(LogLevel level, std::string_view source, std::string_view text) {
  ++counts_[static_cast<int>(level)];
  if (echo_ && (level != LogLevel::Info || verbose_)) {
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    std::fprintf(out, "[%s] frame %lld %.*s: %.*s\n", to_string(level), static_cast<long long>(frame_),
                 static_cast<int>(source.size()), source.data(), static_cast<int>(text.size()), text.data());
  }
  // A line equal to the one before it from the same source is kept once with a count.
  // A line equal to the last one from the same source is kept once, with a repeat count, even when
  // other sources wrote in between: per-frame loggers would otherwise flood the report.
  for (auto& [src, index] : last_by_source_) {
    if (src != source) continue;
    LogLine& last = lines_[index];
    if (last.level == level && last.text == text) {
      ++last.repeats;
      return;
    }
    break;
  }
  if (lines_.size() >= kKeptLines) {
    ++dropped_;
    return;
  }
  lines_.push_back(LogLine{frame_, level, std::string(source), std::string(text), 1});
  for (auto& entry : last_by_source_) {
    if (entry.first == source) {
      entry.second = lines_.size() - 1;
      return;
    }
  }
  last_by_source_.emplace_back(std::string(source), lines_.size() - 1);
}

bool Log::contains(std::string_view fragment) const {
  for (const LogLine& line : lines_) {
    if (line.text.find(fragment) != std::string::npos || line.source.find(fragment) != std::string::npos)
      return true;
  }
  return false;
}

}  // namespace eng
