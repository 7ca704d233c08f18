/*
 * Runs castle_murdak_const on the input 10, expecting 4 since T(4) = 10, and then without files,
 * expecting the input assertion and SIGABRT.
 */
#include <gtest/gtest.h>
#include "harness.hpp"
TEST(CastleSmoke, Ten) {
  auto r = harness::run_input("castle_murdak_const", "castle", "10\n");
  EXPECT_EQ(r.out, "4\n") << harness::describe(r);
  auto a = harness::run("castle_murdak_const", "castle", {});
  EXPECT_EQ(a.err, harness::assert_report("castle_murdak_const", 35, "freopen(TASK\".in\", \"r\", stdin)"));
  EXPECT_EQ(a.signal, SIGABRT);
}
