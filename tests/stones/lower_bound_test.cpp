// stones_lower_bound and its test-group builds stones_brask_subtask2
// (1 <= n <= 1000) and stones_brask_subtask1 (also every coordinate in
// -10000 .. 10000).

#include "gen.hpp"
#include "oracle.hpp"

namespace {

using stones::answer;
using stones::asserted;
using stones::kLimitCoord;
using stones::kLimitN;
using stones::rejected;
using stones::runs_to;

const std::string kFull = "stones_lower_bound";
const std::string kGroup2 = "stones_brask_subtask2";
const std::string kGroup1 = "stones_brask_subtask1";
const std::vector<std::string> kAll = {kFull, kGroup2, kGroup1};
const std::vector<std::string> kGroups = {kGroup2, kGroup1};

TEST(StonesLowerBound, EdgeCasesByteForByte) {
  EXPECT_TRUE(runs_to(kFull, "0\n", answer(2147483647)));
  const stones::AnswerCase cases[] = {
      {"1\n7\n", 0},
      {"5\n3 3 3 3 3\n", 0},
      {"3\n5 5 100\n", 1},
      {"3\n100 5 5\n", 1},
      {"4\n-10000 10000 -9998 -9999\n", 1},
      {"3\n10000 -10000\n", 2},  // the missing one reads as 0 and passes
      {"5\n", 0},                // five zeros
  };
  for (const auto& p : kAll)
    for (const auto& c : cases) EXPECT_TRUE(runs_to(p, c.input, answer(c.expected)));
}

TEST(StonesLowerBound, GroupBuildsAssertTheCount) {
  for (const auto& p : kGroups) {
    for (const char* in : {"0\n", "-1\n", "1001\n", "-2147483648\n", "2147483647\n"})
      EXPECT_TRUE(runs_to(p, in, asserted(p, 8, kLimitN)));
    EXPECT_TRUE(runs_to(p, "1\n-3\n", answer(0)));
    EXPECT_TRUE(runs_to(p, "1000\n", answer(0)));
  }
}

TEST(StonesLowerBound, Group1AssertsEachCoordinateRange) {
  EXPECT_TRUE(runs_to(kGroup1, "2\n-10000 10000\n", answer(1)));
  for (const char* in : {"2\n-10001 10000\n", "2\n-10000 10001\n", "3\n5 10001 oops\n",
                         "1\n-2147483648\n"})
    EXPECT_TRUE(runs_to(kGroup1, in, asserted(kGroup1, 12, kLimitCoord)));
  // The group 2 build takes any coordinates.
  EXPECT_TRUE(runs_to(kGroup2, "3\n-10001 -10002 10001\n", answer(1)));
  EXPECT_TRUE(runs_to(kGroup2, "2\n-2147483648 2147483645\n", answer(1)));
}

TEST(StonesLowerBound, RefusesWhatItCannotAnswer) {
  for (const auto& p : kAll) {
    EXPECT_TRUE(runs_to(p, "", rejected(p, "the test ends early, in n")));
    EXPECT_TRUE(runs_to(p, "n\n", rejected(p, "a token in n is not a number")));
    // Refused at the read, before the group builds' assertions.
    for (const char* in : {"2147483648\n", "-2147483649\n", "2\n5 2147483648\n"})
      EXPECT_TRUE(runs_to(p, in, rejected(p, stones::kWide)));
  }
  // A coordinate out of group 1's range stops the reading before a wide one.
  EXPECT_TRUE(runs_to(kGroup1, "2\n10001 2147483648\n", asserted(kGroup1, 12, kLimitCoord)));
  for (const auto& p : {kFull, kGroup2}) {
    EXPECT_TRUE(runs_to(p, "1\n2147483647\n",
                        rejected(p, "stone 2147483647 + n = 1 lies outside the signed 32-bit range")));
    EXPECT_TRUE(runs_to(p, "3\n2147483645 0 2147483644\n",
                        rejected(p, "stone 2147483645 + n = 3 lies outside the signed 32-bit range")));
    EXPECT_TRUE(runs_to(p, "2\n2147483645 2147483644\n", answer(0)));
  }
  EXPECT_TRUE(runs_to(kFull, "-1\n", rejected(kFull, "n = -1 is a negative count")));
  EXPECT_TRUE(runs_to(kFull, "100000001\n",
                      rejected(kFull, "n = 100000001 lies beyond the bound of 100000000 stones")));
  EXPECT_TRUE(runs_to(kFull, "2147483647\n",
                      rejected(kFull, "n = 2147483647 lies beyond the bound of 100000000 stones")));
}

TEST(StonesLowerBound, AnswersALargeTest) {
  gen::Rng rng(100000);
  const std::string in = gen::stones(rng, 100000, -1000000, 1000000);
  EXPECT_TRUE(runs_to(kFull, in, answer(stones::rule(stones::coords_of(in)))));
  // A short file: the array of a million stones still takes the zeros.
  EXPECT_TRUE(runs_to(kFull, "1000000\n1 2 3\n", answer(0)));
}

}  // namespace
