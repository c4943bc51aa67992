// The build bakes the range's navigation mesh, and the sniper executable starts the range from it.
#include "sniper_run.h"

namespace sniper::test {
namespace {

TEST_F(SniperRun, TheRangeStartsFromItsBakedNavigationMesh) {
  RunResult r = run("--headless --scene range --frames 2 --store :memory:");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // A baked mesh that fits is read without a word; any other start says why it builds the mesh.
  for (const auto& line : r.report["log"]) EXPECT_NE(line["source"], "NavMesh") << line["text"];
}

}  // namespace
}  // namespace sniper::test
