// castle_murdak_sqrt: the subtraction loop and its stop rule, on moderate n
// (the loop runs about sqrt(2n) rounds).

#include <cstdlib>
#include <vector>

#include "gen.hpp"
#include "oracle.hpp"

namespace {

using castle::answer;
using castle::rejected;

const std::string kSqrt = "castle_murdak_sqrt";

TEST(CastleSqrt, StopRuleByteForByte) {
  const std::vector<std::pair<std::string, long long>> cases = {
      {"0\n", 1},  {"-1\n", 1}, {"-9223372036854775808\n", 1},  // no subtraction
      {"1\n", 1},  {"2\n", 1},  {"3\n", 2},                     // one subtraction
      {"5\n", 2},                                                // 4 = 2i stops it
      {"6\n", 3},  {"1000000000\n", 44720},
  };
  for (const auto& [in, k] : cases) EXPECT_TRUE(castle::runs_as(kSqrt, in, answer(k))) << in;
}

TEST(CastleSqrt, TriangularNeighboursMatchTheOracle) {
  std::vector<long long> as = {2, 3, 4, 5, 6, 7, 44720, 44721, 100000};
  gen::Rng rng(404);
  for (int i = 0; i < 12; ++i) as.push_back(gen::uniform(rng, 8, 100000));
  castle::around_triangular(kSqrt, as);
}

TEST(CastleSqrt, UnreadableNumbersAreRefused) {
  for (const std::string in : {"", " \n"})
    EXPECT_TRUE(castle::runs_as(kSqrt, in, rejected("the test ends early, in n")));
  for (const std::string in : {"abc\n", "+\n"})
    EXPECT_TRUE(castle::runs_as(kSqrt, in, rejected("a token in n is not a number")));
  for (const std::string in : {"9223372036854775808\n", "-9223372036854775809\n"}) {
    EXPECT_TRUE(castle::runs_as(
        kSqrt, in, rejected("a number lies outside the signed 64-bit range")));
  }
}

// 2^32 - 2 rounds (a second or two, a few under the sanitizers, which
// show that no value leaves the signed 64-bit range).
TEST(CastleSqrt, LargestNumberPrints2To32Minus1) {
  EXPECT_TRUE(castle::runs_as(kSqrt, "9223372036854775807\n", answer(4294967295), 120));
}

}  // namespace
