// The reopening of "castle.in" and "castle.out" when it fails: asserted
// (lines 35 and 36) by the scanf programs, refused by the searches.

#include "oracle.hpp"

namespace {

const std::string kIn = "freopen(TASK\".in\", \"r\", stdin)";
const std::string kOut = "freopen(TASK\".out\", \"w\", stdout)";

// With no files at all, opening castle.in fails, so both scanf programs must abort with the report
// for the input's reopening and must leave no castle.out behind.
TEST(CastleReopen, AssertedAtLines35And36WithNothingWritten) {
  for (const std::string p : {"castle_murdak_const", "castle_murdak_sqrt"}) {
    auto r = harness::run(p, "castle", {});
    EXPECT_TRUE(castle::matches(r, p, castle::asserted(35, kIn)));
    EXPECT_FALSE(r.out_exists) << p;
    // A file name ending in '/' makes castle.out a directory: the input then opens, but the
    // output's reopening fails and must abort with the second report.
    r = harness::run(p, "castle", {{"castle.in", "10\n"}, {"castle.out/", ""}});
    EXPECT_TRUE(castle::matches(r, p, castle::asserted(36, kOut)));
  }
}

TEST(CastleReopen, SearchesRefuseWithoutTheirFiles) {
  for (const std::string p : {"castle_bsearch", "castle_bsearch_wide", "vesk_50"}) {
    auto r = harness::run(p, "castle", {});
    EXPECT_TRUE(castle::matches(r, p, castle::rejected("cannot open castle.in")));
    r = harness::run(p, "castle", {{"castle.in", "10\n"}, {"castle.out/", ""}});
    // castle.out is a directory here, so out_exists must stay false; the run needs status 1 and
    // exactly this one line on standard error.
    EXPECT_TRUE(r.exited && r.status == 1 && !r.out_exists &&
                r.err == p + ": cannot create castle.out\n")
        << p << ": " << harness::describe(r);
  }
}

}  // namespace
