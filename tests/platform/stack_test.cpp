#include <gtest/gtest.h>

#include "harness.hpp"

// 200000 frames of over 1000 bytes need about 200 MB of stack, far beyond
// the 8 MiB the harness leaves to the process; main's status comes back.
TEST(StackLayer, DeepRecursionUnderShellLimit) {
  auto r = harness::run(PROBE, "probe", {});
  EXPECT_TRUE(r.exited) << harness::describe(r);
  EXPECT_EQ(r.status, 7);
  EXPECT_EQ(r.err, "");
}
