/*
 * Checks that Log folds repeated lines by source and text, even with others in between, and drops
 * the overflow.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, FoldsRepeatsPerSourceAndCapsKeptLines) {
  eng::Log log;
  log.set_echo(false);
  log.info("A", "tick");
  log.info("B", "other");
  log.info("A", "tick");
  log.info("A", "tock");
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(log.lines()[0].repeats, 2);
  EXPECT_EQ(log.lines()[2].text, "tock");

  // Every text differs, so nothing folds; the count still includes dropped lines.
  for (int i = 0; i < 10005; ++i) log.warning("C", fmt::format("line {}", i));
  EXPECT_EQ(log.lines().size(), eng::Log::kKeptLines);
  EXPECT_EQ(log.dropped(), 3 + 10005 - static_cast<int64_t>(eng::Log::kKeptLines));
  EXPECT_EQ(log.count(eng::LogLevel::Warning), 10005);
}

}  // namespace
