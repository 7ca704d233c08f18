// stones_lower_bound and its test-group builds stones_brask_subtask2
// (1 <= n <= 1000) and stones_brask_subtask1 (also every coordinate in
// -10000 .. 10000).

#include "gen.hpp"
#include "oracle.hpp"

namespace {

using stones::answers;
using stones::asserts;
using stones::refuses;


const std::string kFull = "stones_lower_bound";
const std::string kGroup2 = "stones_brask_subtask2";
const std::string kGroup1 = "stones_brask_subtask1";
const std::vector<std::string> kAll = {kFull, kGroup2, kGroup1};
const std::vector<std::string> kGroups = {kGroup2, kGroup1};

TEST(StonesLowerBound, EdgeCasesByteForByte) {
  EXPECT_TRUE(answers(kFull, "0\n", 2147483647));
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
    for (const auto& c : cases) EXPECT_TRUE(answers(p, c.input, c.expected));
}

TEST(StonesLowerBound, GroupBuildsAssertTheCount) {
  for (const auto& p : kGroups) {
    for (const char* in : {"0\n", "-1\n", "1001\n", "-2147483648\n", "2147483647\n"})
      EXPECT_TRUE(asserts(p, in, stones::kLimitNLine, stones::limit_n_text(p)));
    EXPECT_TRUE(answers(p, "1\n-3\n", 0));
    EXPECT_TRUE(answers(p, "1000\n", 0));
  }
}

TEST(StonesLowerBound, Group1AssertsEachCoordinateRange) {
  EXPECT_TRUE(answers(kGroup1, "2\n-10000 10000\n", 1));
  for (const char* in : {"2\n-10001 10000\n", "2\n-10000 10001\n", "3\n5 10001 oops\n",
                         "1\n-2147483648\n"})
    EXPECT_TRUE(asserts(kGroup1, in, stones::kLimitCoordLine, stones::limit_coord_text(kGroup1)));
  // The group 2 build takes any coordinates.
  EXPECT_TRUE(answers(kGroup2, "3\n-10001 -10002 10001\n", 1));
  EXPECT_TRUE(answers(kGroup2, "2\n-2147483648 2147483645\n", 1));
}

TEST(StonesLowerBound, RefusesWhatItCannotAnswer) {
  for (const auto& p : kAll) {
    EXPECT_TRUE(refuses(p, "", "the test ends early, in n"));
    EXPECT_TRUE(refuses(p, "n\n", "a token in n is not a number"));
    // Refused at the read, before the group builds' assertions.
    for (const char* in : {"2147483648\n", "-2147483649\n", "2\n5 2147483648\n"})
      EXPECT_TRUE(refuses(p, in, stones::kWide));
  }
  // A coordinate out of group 1's range stops the reading before a wide one.
  EXPECT_TRUE(asserts(kGroup1, "2\n10001 2147483648\n", stones::kLimitCoordLine, stones::limit_coord_text(kGroup1)));
  for (const auto& p : {kFull, kGroup2}) {
    EXPECT_TRUE(refuses(p, "1\n2147483647\n",
                        "stone 2147483647 + n = 1 lies outside the signed 32-bit range"));
    EXPECT_TRUE(refuses(p, "3\n2147483645 0 2147483644\n",
                        "stone 2147483645 + n = 3 lies outside the signed 32-bit range"));
    EXPECT_TRUE(answers(p, "2\n2147483645 2147483644\n", 0));
  }
  EXPECT_TRUE(refuses(kFull, "-1\n", "n = -1 is a negative count"));
  EXPECT_TRUE(refuses(kFull, "100000001\n",
                        "n = 100000001 lies beyond the bound of 100000000 stones"));
  EXPECT_TRUE(refuses(kFull, "2147483647\n",
                        "n = 2147483647 lies beyond the bound of 100000000 stones"));
}

TEST(StonesLowerBound, AnswersALargeTest) {
  gen::Rng rng(100000);
  const std::string in = gen::stones(rng, 100000, -1000000, 1000000);
  EXPECT_TRUE(answers(kFull, in, stones::rule(stones::coords_of(in))));
  // A short file: the array of a million stones still takes the zeros.
  EXPECT_TRUE(answers(kFull, "1000000\n1 2 3\n", 0));
}

}  // namespace
