// A seeded sweep of malformed and out-of-range tests through every stones
// program: each run must end by itself, without a crash or a sanitizer
// report; a group build asserts exactly where the test breaks its limit;
// otherwise the program refuses in one line with an empty output, or
// answers the test as it reads it rightly (stones::holds).

#include <tuple>

#include "gen.hpp"
#include "oracle.hpp"

namespace {

struct Case {
  std::string input;
  bool heavy;  // an accepted count above 1000: too slow for the brute force
};

std::string num(long long v) { return std::to_string(v); }

// Fixed cases: empty and blank files, words, lone signs, counts at every
// table end and beyond, numbers at the 32-bit ends and beyond them, and
// coordinates at the brute force's and group 1's range ends.
std::vector<Case> fixed_cases() {
  std::vector<Case> c;
  for (const char* s :
       {"", " ", "\n\n", "abc", "-", "+", "--1\n5\n", "- 1\n5\n", "0", "0 junk", "0\n1 2 3\n",
        "1", "1 ", "1 x", "1 -", "1 - 5", "1 --5", "1 +5", "2 +3 -4", "3 1 2 x 4", "3\n1\n",
        "3 1.5 2", "3 0x10 5", "3\r\n1\r\n2\r\n3\r\n", "5 1 2 3 4 5 6 7", "-1", "-1 5",
        "-2147483648", "-2147483647 1 2", "2147483647 1 2 3", "1000", "1001 1 2",
        "100000001", "2 7 7 extra words", "4\t-3\v-3\f-2 -1"})
    c.push_back({s, false});
  c.push_back({std::string("2\n\0 5\n", 6), false});
  // Numbers beyond 32 bits: as the count, as a coordinate at either end
  // of the list, past every digit a 64-bit read holds, after a coordinate
  // group 1 refuses, and past the n coordinates read (never refused).
  for (const char* s :
       {"2147483648", "-2147483649 1", "4294967296 1 2", "99999999999999999999999 1",
        "2 1 2147483648", "2 -2147483649 5", "3 2147483648 1 2", "3 1 2 -99999999999999999999",
        "3 20000 2147483648 1", "3 1 2147483648 20000", "2 7 7 2147483648",
        "1 00000000000000000002147483647", "1 -0000000000000000002147483648", "2 5 -2147483648",
        "x 2147483648"})
    c.push_back({s, false});
  std::vector<long long> counts;
  for (const auto& p : stones::programs())
    for (long long d : {0, 1}) counts.push_back(programs::limit(p, "STONES") + d);
  std::sort(counts.begin(), counts.end());
  counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
  for (long long n : counts) c.push_back({num(n) + "\n1 2 3\n", true});
  const long long lo = -2147483648LL, hi = 2147483647LL;
  const std::vector<std::vector<long long>> ends = {
      {hi}, {lo}, {hi, lo}, {hi, hi}, {lo, lo}, {hi, hi - 1, hi - 2}, {hi - 1, hi - 2},
      {hi - 2, hi - 3}, {-1, hi - 1}, {-2, hi - 1}, {0, hi}, {lo, -1}, {lo, 0}, {lo, hi, 0},
      {lo + 1, hi}};
  for (const auto& v : ends) c.push_back({stones::input(static_cast<long long>(v.size()), v), false});
  // Coordinates at group 1's range ends and the brute force's starts, and
  // past them (once where both ranges are the same).
  std::vector<std::string> at_ends;
  for (const auto& [p, from, to] : {std::tuple{"stones_brask_subtask1", "MIN_COORD", "MAX_COORD"},
                                    std::tuple{"stones_brute_force", "START_FROM", "START_TO"}}) {
    const long long a = programs::limit(p, from), b = programs::limit(p, to);
    for (const std::vector<long long>& v : std::vector<std::vector<long long>>{
             {a, b}, {a - 1, b}, {a, b + 1}, {b + 1, b + 2}, {b, b + 2}, {a - 2, a - 1}})
      if (std::find(at_ends.begin(), at_ends.end(), stones::input(2, v)) == at_ends.end())
        at_ends.push_back(stones::input(2, v));
  }
  for (const auto& in : at_ends) c.push_back({in, false});
  return c;
}

// Random cases: valid tests cut short or with a character replaced,
// counts that disagree with the coordinates, coordinates near the ends.
std::vector<Case> random_cases(gen::Rng& rng, int count) {
  std::vector<Case> c;
  const std::string junk = "-+x. \n0z";
  for (int t = 0; t < count; ++t) {
    const int n = static_cast<int>(gen::uniform(rng, 1, 30));
    std::string in;
    switch (t % 5) {
      case 0:  // cut short anywhere
        in = gen::stones(rng, n, -50, 50);
        in.resize(gen::uniform(rng, 0, static_cast<long long>(in.size())));
        break;
      case 1:  // one character replaced
        in = gen::stones(rng, n, -1000, 1000);
        in[gen::uniform(rng, 0, static_cast<long long>(in.size()) - 1)] =
            junk[gen::uniform(rng, 0, static_cast<long long>(junk.size()) - 1)];
        break;
      case 2: {  // the count wrong by a little or by a sign
        in = gen::stones(rng, n, -20, 20);
        const long long m = std::vector<long long>{0, n - 1, n + 1, 2 * n, -n, 1000, 1001}
            [gen::uniform(rng, 0, 6)];
        in = num(m) + in.substr(in.find('\n'));
        break;
      }
      case 3:  // near the top end
        in = gen::stones(rng, n, 2147483647LL - 3 * n, 2147483647LL);
        break;
      default:  // near the bottom end, a stone far up now and then
        in = gen::stones(rng, n, -2147483648LL, -2147483648LL + 3 * n);
        if (t % 2) in += " " + num(gen::uniform(rng, 0, 2147483647LL));
        break;
    }
    c.push_back({in, false});
  }
  return c;
}

class StonesSweep : public ::testing::TestWithParam<std::string> {};

TEST_P(StonesSweep, EveryInputEndsAsExpected) {
  const std::string& program = GetParam();
  gen::Rng rng(std::hash<std::string>{}(program) % 1000);
  std::vector<Case> cases = fixed_cases();
  for (auto& c : random_cases(rng, 80)) cases.push_back(c);
  int tried = 0;
  for (const auto& c : cases) {
    if (c.heavy && program == "stones_brute_force") continue;
    if (c.heavy && program == "stones_lower_bound" &&
        stones::read_test(c.input).count == programs::limit(program, "STONES"))
      continue;  // accepted: 400 MB and 10^8 reads, too slow for a sweep
    ++tried;
    const auto r = outcome::run(program, c.input, 20);
    ASSERT_FALSE(r.timed_out) << stones::shown(program, c.input);
    EXPECT_TRUE(stones::holds(program, c.input, r)) << stones::shown(program, c.input);
  }
  RecordProperty("inputs", tried);
}

INSTANTIATE_TEST_SUITE_P(Programs, StonesSweep, ::testing::ValuesIn(stones::programs()),
                         [](const auto& info) { return info.param; });

}  // namespace
