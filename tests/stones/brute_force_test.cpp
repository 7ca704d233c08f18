// stones_brute_force: every window start from -10000 to 10000, each
// with a pass over all stones.

#include "oracle.hpp"

namespace {

using stones::answers;
using stones::asserts;
using stones::refuses;


const std::string kBrute = "stones_brute_force";

TEST(StonesBruteForce, EdgeCasesByteForByte) {
  const stones::AnswerCase cases[] = {
      {"0\n", 0},                        // every candidate is 0
      {"1\n10000\n", 0},
      {"1\n-10000\n", 0},
      {"1\n10001\n", 1},                 // no tried window holds it
      {"1\n-10001\n", 1},
      {"3\n5 5 100\n", 1},
      {"3\n100 5 5\n", 1},
      {"2\n10001 10002\n", 1},           // only [10000, 10001] holds one (the answer is 0)
      {"3\n-10001 10003 20000\n", 3},    // below -10000 or above 10000 + n - 1: never counted
      {"3\n10002 50000 -50000\n", 2},    // 10002 = 10000 + n - 1 is counted
      {"3\n-2147483648 2147483647 0\n", 2},
      {"4\n7 8\n", 2},                   // the missing two read as 0
  };
  for (const auto& c : cases) EXPECT_TRUE(answers(kBrute, c.input, c.expected));
}

TEST(StonesBruteForce, RefusesWhatItCannotAnswer) {
  EXPECT_TRUE(refuses(kBrute, "", "the test ends early, in n"));
  EXPECT_TRUE(refuses(kBrute, "-5\n1 2\n", "n = -5 is a negative count"));
  for (const char* in : {"4294967297\n", "2\n-2147483649 0\n"})
    EXPECT_TRUE(refuses(kBrute, in, stones::kWide));
  EXPECT_TRUE(refuses(kBrute, "2147483647\n",
                        "n = 2147483647 lies beyond the bound of 100000000 stones"));
}

}  // namespace
