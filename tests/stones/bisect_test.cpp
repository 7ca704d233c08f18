// stones_bisect and stones_first_hundred: one halving-search program,
// with every sorted stone or only the 100 smallest as window starts.

#include <numeric>

#include "gen.hpp"
#include "oracle.hpp"

namespace {

using stones::answers;
using stones::asserts;
using stones::refuses;


const std::vector<std::string> kBoth = {"stones_bisect", "stones_first_hundred"};

TEST(StonesBisect, EdgeCasesByteForByte) {
  const stones::AnswerCase cases[] = {
      {"0\n", 2000000000},   // no start tried: the start value
      {"", 2000000000},      // no count: n stays 0
      {"x\n", 2000000000},
      {"1\n42\n", 0},
      {"6\n-4 -4 -4 -4 -4 -4\n", 0},
      {"3\n5 5 100\n", 1},
      {"3\n100 5 5\n", 1},
      {"4\n-10 -7 -9 30\n", 1},
      {"3\n1\n", 0},                            // missing coordinates read as 0
      {"1\n2147483647\n", 0},                   // n = 1: the search never forms the limit
      {"2\n2147483645 2147483644\n", 0},        // 2147483645 + 2 fits
      {"2\n-2147483648 -2147483647\n", 0},
  };
  for (const auto& p : kBoth)
    for (const auto& c : cases) EXPECT_TRUE(answers(p, c.input, c.expected));
}

// The 100 smallest stones 1000 apart, the other 50 consecutive.
TEST(StonesBisect, FirstHundredMissesALaterBestWindow) {
  std::vector<long long> c;
  for (int i = 0; i < 100; ++i) c.push_back(-500000 + 1000LL * i);
  for (int i = 0; i < 50; ++i) c.push_back(700000 + i);
  std::shuffle(c.begin(), c.end(), gen::Rng(150));
  const std::string in = stones::input(150, c);
  EXPECT_TRUE(answers("stones_bisect", in, 100));
  EXPECT_TRUE(answers("stones_first_hundred", in, 149));
}

// The best window starts at the 100th smallest stone (found) or at the
// 101st (missed): lone stones far apart, then two consecutive ones.
TEST(StonesBisect, FirstHundredTriesExactlyTheHundredSmallest) {
  for (int lone : {99, 100}) {
    std::vector<long long> c;
    for (int i = 0; i < lone; ++i) c.push_back(1000LL * i);
    c.push_back(500000);
    c.push_back(500001);
    std::reverse(c.begin(), c.end());
    const std::string in = stones::input(lone + 2, c);
    EXPECT_TRUE(answers("stones_bisect", in, lone));
    EXPECT_TRUE(answers("stones_first_hundred", in, lone == 99 ? 99 : 101));
  }
}

TEST(StonesBisect, RefusesWhatItCannotAnswer) {
  for (const auto& p : kBoth) {
    EXPECT_TRUE(refuses(p, "-1\n", "n = -1 is a negative count"));
    EXPECT_TRUE(refuses(p, "-2147483648\n", "n = -2147483648 is a negative count"));
    // Refused where read, though a failed read would be let pass.
    for (const char* in : {"2147483648\n", "-2147483649\n", "3\n1 2 4294967296\n"})
      EXPECT_TRUE(refuses(p, in, stones::kWide));
    EXPECT_TRUE(answers(p, "1\n5 99999999999\n", 0));  // never read
    EXPECT_TRUE(
        refuses(p, "100500\n", "n = 100500 lies beyond the table of 100499 stones"));
    EXPECT_TRUE(refuses(p, "2\n2147483647 2147483646\n",
                        "stone 2147483646 + n = 2 lies outside the signed 32-bit range"));
  }
  // 101 stones whose largest only stones_bisect takes as a start.
  std::vector<long long> c(100);
  std::iota(c.begin(), c.end(), 0);
  c.push_back(2147483600);
  const std::string in = stones::input(101, c);
  EXPECT_TRUE(refuses("stones_bisect", in,
                        "stone 2147483600 + n = 101 lies outside the signed 32-bit range"));
  EXPECT_TRUE(answers("stones_first_hundred", in, 1));
}

TEST(StonesBisect, AnswersAFullTable) {
  const int most = static_cast<int>(programs::limit("stones_bisect", "STONES"));
  gen::Rng rng(most);
  const std::string in = gen::stones(rng, most, -100000, 100000);
  const stones::Test t = stones::read_test(in);
  EXPECT_TRUE(answers("stones_bisect", in, stones::rule(t.coords())));
  EXPECT_TRUE(stones::right_answer("stones_first_hundred", t, outcome::run("stones_first_hundred", in)));
}

}  // namespace
