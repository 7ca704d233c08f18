// Seeded random tests on which the programs of task stones must agree
// with the answer rule: exactly for the complete ones, within their
// limits for the group builds, and by what their method is meant to find
// for the partial and slow ones.

#include "gen.hpp"
#include "oracle.hpp"

namespace {

const std::string kGroup1 = "stones_brask_subtask1";
const std::string kBrute = "stones_brute_force";

// The program's run on `in`, checked against what it is to answer.
void check_answer(const std::string& program, const std::string& in) {
  const stones::Test t = stones::read_test(in);
  EXPECT_TRUE(stones::right_answer(program, t, outcome::run(program, in)))
      << stones::shown(program, in);
}

// Coordinates from a spread around a random centre: narrow spreads give
// full windows and many equal stones, wide ones mostly lone stones. Small
// coordinates stay within group 1's range.
std::string random_test(gen::Rng& rng, int n, bool small_coords) {
  const long long spread = std::vector<long long>{1, n / 2 + 1, n, 2LL * n, 10LL * n,
                                                  1000000}[gen::uniform(rng, 0, 5)];
  const long long lo = small_coords ? programs::limit(kGroup1, "MIN_COORD") : -2000000000;
  const long long hi = small_coords ? programs::limit(kGroup1, "MAX_COORD") : 2000000000;
  const long long centre = gen::uniform(rng, lo, hi);
  return gen::stones(rng, n, std::max(lo, centre - spread), std::min(hi, centre + spread));
}

TEST(StonesAgreement, CompleteProgramsAndGroupBuildsEqualTheRule) {
  gen::Rng rng(3101);
  for (int t = 0; t < 60; ++t) {
    const int n = static_cast<int>(gen::uniform(rng, 1, t < 45 ? 60 : 1000));
    const std::string in = random_test(rng, n, t % 2 == 0);
    for (const auto& p : stones::programs()) {
      const std::string role = programs::role_of(p);
      if (role != "reference" && role != "complete" && role != "group") continue;
      if (stones::broken_limit(p, stones::read_test(in))) continue;
      check_answer(p, in);
    }
  }
}

TEST(StonesAgreement, FirstHundredFindsWhatItsStartsHold) {
  gen::Rng rng(3102);
  const long long starts = programs::limit("stones_first_hundred", "STARTS");
  for (int t = 0; t < 60; ++t) {
    const int n = static_cast<int>(gen::uniform(rng, 1, t < 30 ? starts : 4 * starts));
    check_answer("stones_first_hundred", random_test(rng, n, t % 2 == 0));
  }
}

TEST(StonesAgreement, BruteForceIsExactOverItsStarts) {
  gen::Rng rng(3104);
  const long long from = programs::limit(kBrute, "START_FROM"), to = programs::limit(kBrute, "START_TO");
  for (int t = 0; t < 40; ++t) {
    const int n = static_cast<int>(gen::uniform(rng, 1, t < 36 ? 60 : 1000));
    std::string in;
    if (t % 2 == 0) {
      in = random_test(rng, n, true);
    } else {
      // Around one end of the tried starts, partly beyond it.
      const long long edge = t % 4 == 1 ? from : to;
      in = gen::stones(rng, n, edge - 2 * n, edge + 2 * n);
    }
    check_answer(kBrute, in);
    // With every stone among the starts the brute force's rule is the rule.
    const auto c = stones::coords_of(in);
    if (std::all_of(c.begin(), c.end(), [&](int x) { return from <= x && x <= to; })) {
      EXPECT_EQ(stones::rule_over_starts(c, from, to), stones::rule(c)) << in.substr(0, 200);
    }
  }
}

}  // namespace
