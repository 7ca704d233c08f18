// The reopening of "stones.in" and "stones.out" when it fails: asserted
// (lines 36 and 37) by the reference, not tested by the others.

#include "oracle.hpp"

namespace {

const std::string kRef = "stones_murdak_ok";

TEST(StonesReopen, ReferenceAssertsBothWithNothingWritten) {
  auto r = harness::run(kRef, "stones", {});
  EXPECT_TRUE(stones::matches(
      r, stones::asserted(kRef, 36, "freopen(\"stones.in\", \"r\", stdin)")));
  EXPECT_FALSE(r.out_exists);
  r = harness::run(kRef, "stones", {{"stones.in", "1\n5\n"}, {"stones.out/", ""}});
  EXPECT_TRUE(stones::matches(
      r, stones::asserted(kRef, 37, "freopen(\"stones.out\", \"w\", stdout)")));
}

TEST(StonesReopen, OthersReadNothingWithoutTheirInput) {
  // n stays 0 in the halving-search programs; the others find no count.
  for (const auto& p : stones::kPrograms) {
    if (p == kRef) continue;
    const auto r = harness::run(p, "stones", {});
    const bool bisect = p == "stones_bisect" || p == "stones_first_hundred";
    EXPECT_TRUE(stones::matches(r, bisect ? stones::answer(2000000000)
                                          : stones::rejected(p, "the test holds no count of stones")));
  }
}

TEST(StonesReopen, OthersRunOnWithoutTheirOutput) {
  for (const auto& p : stones::kPrograms) {
    if (p == kRef) continue;
    auto r = harness::run(p, "stones", {{"stones.in", "3\n5 5 100\n"}, {"stones.out/", ""}});
    EXPECT_TRUE(r.exited && r.status == 0 && r.err.empty() && !r.out_exists)
        << p << ": " << harness::describe(r);
    if (p == "stones_bisect" || p == "stones_first_hundred") continue;
    r = harness::run(p, "stones", {{"stones.in", "-"}, {"stones.out/", ""}});
    EXPECT_TRUE(r.exited && r.status == 1 && !r.out_exists &&
                r.err == p + ": the test holds no count of stones\n")
        << p << ": " << harness::describe(r);
  }
}

}  // namespace
