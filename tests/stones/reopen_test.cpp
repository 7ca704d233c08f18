// The reopening of "stones.in" and "stones.out" when it fails: asserted
// (lines 36 and 37) by the reference, refused by the others before they
// read anything.

#include "oracle.hpp"

namespace {

const std::string kRef = "stones_murdak_ok";

TEST(StonesReopen, ReferenceAssertsBothWithNothingWritten) {
  auto r = harness::run(kRef, "stones", {});
  EXPECT_TRUE(outcome::asserted(r, kRef, 36, "freopen(\"stones.in\", \"r\", stdin)"));
  EXPECT_FALSE(r.out_exists);
  r = harness::run(kRef, "stones", {{"stones.in", "1\n5\n"}, {"stones.out/", ""}});
  EXPECT_TRUE(outcome::asserted(r, kRef, 37, "freopen(\"stones.out\", \"w\", stdout)"));
}

TEST(StonesReopen, OthersRefuseAMissingInput) {
  // The output was created and stays empty.
  for (const auto& p : stones::programs()) {
    if (p == kRef) continue;
    EXPECT_TRUE(outcome::refused(harness::run(p, "stones", {}), p, "cannot open stones.in"));
  }
}

TEST(StonesReopen, OthersRefuseAnOutputThatCannotBeCreated) {
  // Also where the input alone would be refused or asserted on: the
  // reopenings are checked before anything is read.
  for (const auto& p : stones::programs()) {
    if (p == kRef) continue;
    for (const char* in : {"3\n5 5 100\n", "-", "0\n"}) {
      const auto r = harness::run(p, "stones", {{"stones.in", in}, {"stones.out/", ""}});
      EXPECT_TRUE(r.exited && r.status == 1 && !r.out_exists &&
                  r.err == p + ": cannot create stones.out\n")
          << p << " on [" << in << "]: " << harness::describe(r);
    }
    // Neither file: the input is named.
    const auto r = harness::run(p, "stones", {{"stones.out/", ""}});
    EXPECT_TRUE(r.exited && r.status == 1 && r.err == p + ": cannot open stones.in\n")
        << p << ": " << harness::describe(r);
  }
}

}  // namespace
