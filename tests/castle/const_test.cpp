// castle_murdak_const against the exact oracle: every small n, the
// neighbourhood of triangular numbers up to 2^62, the ends of its range,
// what it refuses, and its asserted reopens.

#include <vector>

#include "gen.hpp"
#include "oracle.hpp"

namespace {

const std::string kConst = "castle_murdak_const";

TEST(CastleConst, EverySmallNMatchesTheOracle) {
  // Covers the start from k = 1 (n <= 24), the first start values d - 5,
  // and every triangular number up to T(70).
  const long long last = outcome::kSanitized ? 500 : 2500;
  for (long long n = 0; n <= last; ++n) EXPECT_TRUE(castle::runs_as(kConst, n)) << "n = " << n;
}

TEST(CastleConst, AroundTriangularNumbersUpTo2To62) {
  std::vector<long long> as;
  for (int j = 6; j <= 31; ++j)
    for (long long d : {-1, 0, 1}) as.push_back((1LL << j) + d);
  for (long long a = 3037000499; a >= 3037000495; --a) as.push_back(a);  // T(a) <= 2^62 - 1
  for (long long a : {44720LL, 44721LL, 1414213562LL, 2000000000LL}) as.push_back(a);
  gen::Rng rng(401);
  for (int i = 0; i < 30; ++i) as.push_back(gen::uniform(rng, 70, 3037000499));
  castle::around_triangular(kConst, as);
}

TEST(CastleConst, NamedValuesByteForByte) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0\n", "1\n"},          {"1\n", "1\n"},
      {"2\n", "1\n"},          {"3\n", "2\n"},
      {"5\n", "2\n"},          {"6\n", "3\n"},
      {"10\n", "4\n"},         {"24\n", "6\n"},  // five correction rounds
      {"25\n", "6\n"},         {"1000000000\n", "44720\n"},
      {"1000000000000000000\n", "1414213561\n"},
      {"4611686018427387903\n", "3037000499\n"},  // 2^62 - 1
      {"4611686016981624750\n", "3037000499\n"},  // T(3037000499)
      {"4611686016981624749\n", "3037000498\n"},
      {"  +17 trailing words\n", "5\n"},          // scanf takes the leading number
  };
  for (const auto& [in, out] : cases)
    EXPECT_TRUE(castle::runs_as(kConst, in, castle::answer(std::stoll(out)))) << in;
}

TEST(CastleConst, RefusesWhatTheEstimateCannotTake) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"-1\n", "n = -1 lies outside 0 .. 2^62 - 1"},
      {"-4611686018427387905\n", "n = -4611686018427387905 lies outside 0 .. 2^62 - 1"},
      {"-9223372036854775808\n", "n = -9223372036854775808 lies outside 0 .. 2^62 - 1"},
      {"4611686018427387904\n", "n = 4611686018427387904 lies outside 0 .. 2^62 - 1"},
      {"9223372036854775807\n", "n = 9223372036854775807 lies outside 0 .. 2^62 - 1"},
      {"9223372036854775808\n", "a number lies outside the signed 64-bit range"},
      {"-9223372036854775809\n", "a number lies outside the signed 64-bit range"},
      {"", "the test ends early, in n"},
      {" \n\t\n", "the test ends early, in n"},
      {"abc\n", "a token in n is not a number"},
      {"-\n", "a token in n is not a number"},
  };
  for (const auto& [in, why] : cases)
    EXPECT_TRUE(castle::runs_as(kConst, in, castle::rejected(why)));
}

}  // namespace
