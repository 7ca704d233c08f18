// stones_murdak_ok: sorting and two forward-moving indices; the
// reference answer of task stones.

#include "gen.hpp"
#include "oracle.hpp"

namespace {

using stones::answers;
using stones::asserts;
using stones::refuses;


// Each call below passes this name, so all four tests run the one program.
const std::string kRef = "stones_murdak_ok";

// Each input is paired with the count it must produce; a difference of exactly 2147483647, as
// between -1 and 2147483646, is the widest accepted, and one more is refused in the next test.
TEST(StonesReference, EdgeCasesByteForByte) {
  const stones::AnswerCase cases[] = {
      {"3\n100 7 7\n", 1},             // the worked example: equal stones count twice
      {"0\n", 0},                      // nothing read, sorted or scanned
      {"1\n-5\n", 0},
      {"4\n9 9 9 9\n", 0},
      {"2\n1 2\n", 0},                 // both ends of the window inside
      {"2\n1 3\n", 1},                 // 3 - 1 = 2 is not below 2
      {"2\n3 1\n", 1},
      {"3\n\n7\t7 \n 100", 1},         // layout and a missing final line break
      {"5\n-3 -7 -1 -100 -5\n", 2},    // window [-7, -3]
      {"3\n1\n", 0},                   // the missing two read as 0: [0, 2] holds all
      {"3\n100\n", 1},                 // 100, 0, 0
      {"2\n-1 2147483646\n", 1},       // the widest difference that fits
      {"2\n-2147483648 -1\n", 1},
      {"3\n2147483647 2147483645 2147483600\n", 1},
  };
  for (const auto& c : cases) EXPECT_TRUE(answers(kRef, c.input, c.expected));
}

// Each input is paired with the one-line reason its refusal must give: negative counts, counts
// above the 100010-stone table, numbers outside 32 bits, and pairs whose difference leaves 32
// bits, such as 2147483646 - (-2) = 2147483648.
TEST(StonesReference, RefusesWhatItCannotAnswer) {
  const struct {
    const char* input;
    const char* reason;
  } cases[] = {
      {"", "the test ends early, in n"},
      {"  \n", "the test ends early, in n"},
      {"three\n1 2 3\n", "a token in n is not a number"},
      {"-1\n", "n = -1 is a negative count"},
      {"-2147483648\n", "n = -2147483648 is a negative count"},
      {"2147483648\n1\n", "a number lies outside the signed 32-bit range"},
      {"3\n1 -2147483649 2\n", "a number lies outside the signed 32-bit range"},
      {"100011\n", "n = 100011 lies beyond the table of 100010 stones"},
      {"2147483647\n1\n", "n = 2147483647 lies beyond the table of 100010 stones"},
      {"2\n-2147483648 2147483647\n", "stone 2147483647 - stone -2147483648 lies outside the signed 32-bit range"},
      {"3\n2147483647 -2147483648 0\n", "stone 0 - stone -2147483648 lies outside the signed 32-bit range"},
      {"2\n-2 2147483646\n", "stone 2147483646 - stone -2 lies outside the signed 32-bit range"},
  };
  for (const auto& c : cases) EXPECT_TRUE(refuses(kRef, c.input, c.reason));
}

TEST(StonesReference, EqualsTheAnswerRuleOnRandomTests) {
  // The seed is fixed, so every run draws the same 100 tests; the expected answer is stones::rule
  // applied to the coordinates read back from each input.
  gen::Rng rng(20261215);
  for (int t = 0; t < 100; ++t) {
    const int n = static_cast<int>(gen::uniform(rng, 1, 40));
    // With a spread of n or 3n, up to 40 stones fall into 2n+1 or 6n+1 values, so many lie close
    // together; 10^9 gives wide differences that still fit 32 bits.
    const long long spread = t % 3 == 0 ? n : t % 3 == 1 ? 3 * n : 1000000000;
    const std::string in = gen::stones(rng, n, -spread, spread);
    EXPECT_TRUE(answers(kRef, in, stones::rule(stones::coords_of(in))));
  }
}

TEST(StonesReference, AnswersAFullTable) {
  const int most = static_cast<int>(programs::limit(kRef, "STONES"));
  gen::Rng rng(most);
  // 150000 packs the full count into -75000 .. 75000, so neighbours crowd; 2000000000 gives -10^9
  // .. 10^9, whose widest difference, 2·10^9, stays below 2147483647.
  for (long long spread : {150000LL, 2000000000LL}) {
    const std::string in = gen::stones(rng, most, -spread / 2, spread / 2);
    EXPECT_TRUE(answers(kRef, in, stones::rule(stones::coords_of(in))));
  }
}

}  // namespace
