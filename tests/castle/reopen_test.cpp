// The reopening of "castle.in" and "castle.out" when it fails: asserted
// (lines 35 and 36) by the scanf programs, not tested by the searches.

#include "oracle.hpp"

namespace {

const std::string kIn = "freopen(TASK\".in\", \"r\", stdin)";
const std::string kOut = "freopen(TASK\".out\", \"w\", stdout)";

TEST(CastleReopen, AssertedAtLines35And36WithNothingWritten) {
  for (const std::string p : {"castle_murdak_const", "castle_murdak_sqrt"}) {
    auto r = harness::run(p, "castle", {});
    EXPECT_TRUE(castle::matches(r, castle::asserted(p, 35, kIn)));
    EXPECT_FALSE(r.out_exists) << p;
    r = harness::run(p, "castle", {{"castle.in", "10\n"}, {"castle.out/", ""}});
    EXPECT_TRUE(castle::matches(r, castle::asserted(p, 36, kOut)));
  }
}

TEST(CastleReopen, SearchesFindNoNumberWithoutTheirInput) {
  for (const std::string p : {"castle_bsearch", "castle_bsearch_wide", "vesk_50"}) {
    auto r = harness::run(p, "castle", {});
    EXPECT_TRUE(castle::matches(r, castle::rejected(p, "the test holds no number")));
    EXPECT_TRUE(r.out_exists) << p;  // reopened before the read
  }
}

TEST(CastleReopen, SearchesRunOnWithoutTheirOutput) {
  // The reopening is not tested: the answer goes nowhere and the run ends
  // normally, unless vesk_50's limit fails first.
  for (const std::string p : {"castle_bsearch", "castle_bsearch_wide", "vesk_50"}) {
    auto r = harness::run(p, "castle", {{"castle.in", "10\n"}, {"castle.out/", ""}});
    EXPECT_TRUE(r.exited && r.status == 0 && r.err.empty() && !r.out_exists)
        << p << ": " << harness::describe(r);
  }
  auto r = harness::run("vesk_50", "castle", {{"castle.in", "0\n"}, {"castle.out/", ""}});
  EXPECT_TRUE(castle::matches(r, castle::asserted("vesk_50", 16, castle::kVeskLimit)));
}

}  // namespace
