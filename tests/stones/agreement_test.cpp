// Seeded random tests on which the programs of task stones must agree
// with the answer rule: exactly for the complete ones, within their
// limits for the group builds, and from above for the partial ones.

#include "gen.hpp"
#include "oracle.hpp"

namespace {

struct Answer {
  bool answered = false;
  long long value = 0;
};

// The program's answer, with a failure unless it ran normally.
Answer answer_of(const std::string& program, const std::string& in) {
  const auto r = harness::run_input(program, "stones", in);
  Answer a;
  a.answered = r.exited && r.status == 0 && r.err.empty() && r.out_exists &&
               !r.out.empty() && r.out.back() == '\n';
  if (a.answered) a.value = std::stoll(r.out);
  EXPECT_TRUE(a.answered && r.out == std::to_string(a.value) + "\n")
      << program << ": " << harness::describe(r);
  return a;
}

// Coordinates from a spread around a random centre: narrow spreads give
// full windows and many equal stones, wide ones mostly lone stones.
std::string random_test(gen::Rng& rng, int n, bool small_coords) {
  const long long spread = std::vector<long long>{1, n / 2 + 1, n, 2LL * n, 10LL * n,
                                                  1000000}[gen::uniform(rng, 0, 5)];
  long long lo = small_coords ? -10000 : -2000000000, hi = small_coords ? 10000 : 2000000000;
  const long long centre = gen::uniform(rng, lo, hi);
  return gen::stones(rng, n, std::max(lo, centre - spread), std::min(hi, centre + spread));
}

TEST(StonesAgreement, CompleteProgramsAndGroupBuildsEqualTheReference) {
  gen::Rng rng(3101);
  for (int t = 0; t < 60; ++t) {
    const int n = static_cast<int>(gen::uniform(rng, 1, t < 45 ? 60 : 1000));
    const bool small = t % 2 == 0;
    const std::string in = random_test(rng, n, small);
    const long long expected = stones::rule(stones::coords_of(in));
    std::vector<std::string> programs = {"stones_murdak_ok", "stones_bisect",
                                         "stones_lower_bound", "stones_brask_subtask2"};
    if (small) programs.push_back("stones_brask_subtask1");
    for (const auto& p : programs) {
      const Answer a = answer_of(p, in);
      EXPECT_EQ(a.value, expected) << p << " on [" << in.substr(0, 200) << "]";
    }
  }
}

TEST(StonesAgreement, FirstHundredIsExactUpToAHundredAndNeverBelow) {
  gen::Rng rng(3102);
  for (int t = 0; t < 60; ++t) {
    const int n = static_cast<int>(gen::uniform(rng, 1, t < 30 ? 100 : 400));
    const std::string in = random_test(rng, n, t % 2 == 0);
    const long long expected = stones::rule(stones::coords_of(in));
    const Answer a = answer_of("stones_first_hundred", in);
    if (n <= 100)
      EXPECT_EQ(a.value, expected) << in.substr(0, 200);
    else
      EXPECT_GE(a.value, expected) << in.substr(0, 200);
    EXPECT_EQ(std::to_string(a.value) + "\n", stones::model("stones_first_hundred", in).text)
        << in.substr(0, 200);
  }
}

TEST(StonesAgreement, BruteForceIsExactForSmallCoordinatesAndNeverBelow) {
  gen::Rng rng(3104);
  for (int t = 0; t < 40; ++t) {
    const int n = static_cast<int>(gen::uniform(rng, 1, t < 36 ? 60 : 1000));
    std::string in;
    if (t % 2 == 0) {
      in = random_test(rng, n, true);
    } else {
      // Around one end of the tried starts, partly beyond it.
      const long long edge = t % 4 == 1 ? -10000 : 10000;
      in = gen::stones(rng, n, edge - 2 * n, edge + 2 * n);
    }
    const auto c = stones::coords_of(in);
    const bool inside = std::all_of(c.begin(), c.end(),
                                    [](int x) { return -10000 <= x && x <= 10000; });
    const long long expected = stones::rule(c);
    const Answer a = answer_of("stones_brute_force", in);
    if (inside)
      EXPECT_EQ(a.value, expected) << in.substr(0, 200);
    else
      EXPECT_GE(a.value, expected) << in.substr(0, 200);
    EXPECT_EQ(a.value, stones::rule_in_range(c)) << in.substr(0, 200);
  }
}

}  // namespace
