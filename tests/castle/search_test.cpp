// The binary searches: castle_bsearch (1 .. 2000000000, '\n'),
// castle_bsearch_wide (0 .. 10^10, std::endl) and vesk_50 (the wide search
// behind the assertion of 1 <= x <= 10^9 at line 16).

#include <vector>

#include "gen.hpp"
#include "oracle.hpp"

namespace {

using castle::answer;
using castle::asserted;
using castle::Outcome;
using castle::rejected;
using castle::T;

const std::string kNarrow = "castle_bsearch";
const std::string kWide = "castle_bsearch_wide";
const std::string kVesk = "vesk_50";

// One expected run: the program's name, the exact bytes of castle.in, and the outcome
// castle::runs_as compares the run against.
struct Case {
  std::string program, input;
  Outcome want;
};

// EXPECT_TRUE is not fatal, so every case runs even after one fails; the message names the
// program.
void check(const std::vector<Case>& cases) {
  for (const auto& c : cases) EXPECT_TRUE(castle::runs_as(c.program, c.input, c.want)) << c.program;
}

// The decimal form of n with one line break, e.g. line(999961560) is "999961560\n".
std::string line(long long n) { return std::to_string(n) + "\n"; }

TEST(CastleSearch, SmallValuesAndTriangularNeighbours) {
  // 44720 and 44721 straddle 10^9: T(44720) = 999961560 <= 10^9 < T(44721) = 1000006281.
  std::vector<long long> as = {2, 3, 4, 10, 44720, 44721};
  gen::Rng rng(402);
  for (int i = 0; i < 8; ++i) as.push_back(gen::uniform(rng, 5, 44720));
  for (const std::string& p : {kNarrow, kWide, kVesk}) {
    for (long long n : {1, 2, 3, 5, 6, 10, 1000000000}) EXPECT_TRUE(castle::runs_as(p, n)) << p;
    // The offsets 0 and -1 take T(a) and T(a) - 1, the two sides of the step where the answer
    // rises to a.
    castle::around_triangular(p, as, {0, -1});
  }
  check({{kNarrow, "1000000000\n", answer(44720)},
         {kWide, "1000000000\n", answer(44720)},
         {kVesk, "1000000000\n", answer(44720)}});
}

TEST(CastleSearch, LargeTriangularNeighbours) {
  // Far beyond vesk_50's limit; T(a) - 1 and T(a) for a up to 2^32 - 1.
  std::vector<long long> as = {1999999998, 1999999999, 2500000000, 3037000499, 4294967294,
                               4294967295};
  gen::Rng rng(403);
  // Random a run up to 2^32 - 1, whose T(a) = 9223372034707292160 still fits in a signed 64-bit n.
  for (int i = 0; i < 10; ++i) as.push_back(gen::uniform(rng, 44721, 4294967295));
  for (const std::string& p : {kNarrow, kWide}) castle::around_triangular(p, as, {0, -1});
}

TEST(CastleSearch, NarrowBoundsByteForByte) {
  // HI is 2000000000, and T(HI) = 10^9 * (2 * 10^9 + 1). Inputs at T(HI) and beyond all get
  // 1999999999, the most the narrow search returns; n <= 0 gets 1, its least.
  const long long top = T(programs::limit(kNarrow, "HI"));  // 2000000001000000000
  check({
      {kNarrow, "0\n", answer(1)},
      {kNarrow, "-1\n", answer(1)},
      {kNarrow, "-9223372036854775808\n", answer(1)},
      {kNarrow, line(top - 1), answer(1999999999)},  // the largest n by the rule
      {kNarrow, line(top), answer(1999999999)},      // the rule says 2000000000
      {kNarrow, line(top + 1), answer(1999999999)},
      {kNarrow, "9223372036854775807\n", answer(1999999999)},
  });
}

TEST(CastleSearch, WideBoundsByteForByte) {
  // The wide search answers 0 for n <= 0. Every n from T(2^32 - 1) to 2^63 - 1 gets 4294967295,
  // since T(2^32) = 2^63 + 2^31 is out of range. 2^63 itself is refused when read.
  check({
      {kWide, "0\n", answer(0)},
      {kWide, "-1\n", answer(0)},
      {kWide, "-9223372036854775808\n", answer(0)},
      {kWide, "3125000001250000000\n", answer(2500000000)},  // T(2.5 * 10^9)
      {kWide, "9223372034707292160\n", answer(4294967295)},  // T(2^32 - 1)
      {kWide, "9223372034707292159\n", answer(4294967294)},
      {kWide, "9223372036854775807\n", answer(4294967295)},  // 2^63 - 1
      {kWide, "9223372036854775808\n", rejected("a number lies outside the signed 64-bit range")},
  });
}

TEST(CastleSearch, VeskAssertsItsLimitWithAnEmptyOutput) {
  // Inside MIN_X .. MAX_X, vesk_50 answers as the rule does. One step outside, and any far value,
  // must end in the assertion report of castle::vesk_limit().
  const Outcome fails = asserted(castle::kVeskLine, castle::vesk_limit());
  const long long lo = programs::limit(kVesk, "MIN_X"), hi = programs::limit(kVesk, "MAX_X");
  check({
      {kVesk, line(lo), answer(1)},
      {kVesk, line(hi), answer(44720)},
      {kVesk, "999961560\n", answer(44720)},  // T(44720)
      {kVesk, "999961559\n", answer(44719)},
      {kVesk, line(lo - 1), fails},
      {kVesk, line(hi + 1), fails},
      {kVesk, "-1\n", fails},
      {kVesk, "-9223372036854775808\n", fails},
      {kVesk, "9223372036854775807\n", fails},
  });
  // The output file is reopened before the assertion.
  auto r = outcome::run(kVesk, "0\n");
  // The run must leave an existing but empty castle.out, unlike the scanf programs, which assert
  // before any output file exists.
  EXPECT_TRUE(r.out_exists && r.out.empty()) << harness::describe(r);
}

TEST(CastleSearch, UnreadableNumbers) {
  // std::cin stores 0 for a word that is no number, the nearest end of the
  // range for a number beyond it; white space alone leaves nothing read.
  const Outcome none_n = rejected("the test ends early, in n");
  const Outcome fails = asserted(castle::kVeskLine, castle::vesk_limit());
  // Traced through the stored value: "abc" reads as 0, so the narrow search gives 1, the wide one
  // 0, and vesk_50 asserts. Twenty nines read as 2^63 - 1, so narrow gives 1999999999, wide
  // refuses it, and vesk_50 asserts.
  check({
      {kNarrow, "", none_n},
      {kNarrow, " \n", none_n},
      {kNarrow, "abc\n", answer(1)},
      {kNarrow, "99999999999999999999\n", answer(1999999999)},
      {kNarrow, "-99999999999999999999\n", answer(1)},
      {kWide, "", rejected("the test ends early, in n")},
      {kWide, "abc\n", answer(0)},
      {kWide, "99999999999999999999\n", rejected("a number lies outside the signed 64-bit range")},
      {kWide, "-99999999999999999999\n", answer(0)},
      {kVesk, "\n\n", rejected("the test ends early, in n")},
      {kVesk, "abc\n", fails},
      {kVesk, "99999999999999999999\n", fails},
      {kVesk, "-99999999999999999999\n", fails},
  });
}

}  // namespace
