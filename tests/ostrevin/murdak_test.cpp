// The reference program: its edge cases, the exhaustive answer on random
// small trees, the deepest test under an 8 MiB stack limit, failed
// reopens and refused tests.

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "gen.hpp"
#include "harness.hpp"
#include "oracle.hpp"
#include "outcome.hpp"
#include "programs.hpp"

namespace {

const std::string PROG = "murdak_ok_zol";
// Read once at start-up; the table cases fill the word to exactly V letters and step one past it.
const long long V = programs::limit(PROG, "VERTICES");

struct Case {
  const char* name;
  std::string input;
  std::string out;
};

// Its own cases beside the shared examples (examples_test.cpp).
TEST(MurdakOkZol, EdgeCases) {
  // In "root is a middle vertex" the path 2-1-3 carries b, a, c, all chosen: 3. The reading skips
  // any white space, so "3 1 2\n\n2\t3 abc" is n = 3, edges 1-2 and 2-3, word abc.
  const std::vector<Case> cases = {
      {"single vertex t", "1\nt\n", "1\n"},
      {"all equal", "4\n1 2\n1 3\n3 4\nssss\n", "1\n"},
      {"root is a middle vertex", "3\n2 1\n1 3\nbac\n", "3\n"},
      {"layout of lines does not matter", "3 1 2\n\n2\t3 abc", "3\n"},
      {"letters beyond n are not read", "2\n1 2\nabzz\n", "2\n"},
      {"word filling its table", "1\n" + std::string(V, 'a') + "\n", "1\n"},
      // n <= 0 searches vertex 1 alone, as the passes run on vertex 0.
      {"n = 0 with a letter", "0\nc\n", "1\n"},
      {"negative n with a letter", "-7\nt\n", "1\n"},
  };
  // Each case must exit 0 with nothing on standard error and exactly the expected bytes, here
  // always ending in a line break.
  for (const Case& c : cases)
    EXPECT_TRUE(outcome::answered(outcome::run(PROG, c.input), c.out)) << c.name;
}

// Trees of up to 11 vertices are small enough for oracle::answer to try every path and every
// choice; the last letter, from b up to t, varies how often letters repeat.
TEST(MurdakOkZol, EqualsExhaustiveSearchOnRandomTrees) {
  gen::Rng rng(20261);
  const char lasts[] = {'b', 'c', 'd', 'e', 't'};
  for (int round = 0; round < 120; ++round) {
    const int n = static_cast<int>(gen::uniform(rng, 1, 11));
    const int shape = round % 4;
    const char last = lasts[gen::uniform(rng, 0, 4)];
    const auto edges = gen::tree(rng, n, shape);
    const std::string word = gen::letters(rng, n, last);
    const int expected = oracle::answer(n, edges, word);
    // The first mismatch stops the test and prints n, shape, word and the full input.
    ASSERT_TRUE(outcome::answered(outcome::run(PROG, gen::ostrevin(n, edges, word)),
                                  std::to_string(expected) + "\n"))
        << "n " << n << " shape " << shape << " word " << word << "\n"
        << gen::ostrevin(n, edges, word);
  }
}

// The deepest test: a path of VERTICES vertices rooted at vertex 1.
TEST(MurdakOkZol, DeepestPathUnderSmallStackLimit) {
  const int n = static_cast<int>(V);
  EXPECT_TRUE(outcome::answered(
      outcome::run(PROG, gen::ostrevin(n, oracle::path(n), oracle::cycling(n, "abc"))),
      oracle::printed(PROG, n)));
  // With abab, once a and b are chosen every later letter equals one of the last two, so even the
  // deepest path answers 2.
  EXPECT_TRUE(outcome::answered(
      outcome::run(PROG, gen::ostrevin(n, oracle::path(n), oracle::cycling(n, "abab"))), "2\n"));
}

TEST(MurdakOkZol, RefusesTestsBeyondItsTablesOrRule) {
  // The word is read as one white-space delimited token, so "a b c" yields the word "a" and is
  // refused as one letter short. -2147483648 fits in 32 bits, so it is refused by the vertex range
  // check, not by the number reading. n = 0 still needs a word.
  const std::vector<Case> cases = {
      {"empty file", "", "the test ends early, in n"},
      {"not a number", "x\n", "a token in n is not a number"},
      {"n beyond 32 bits", "2147483648\n", "a number lies outside the signed 32-bit range"},
      {"vertex beyond 32 bits", "2\n1 4294967297\nab\n", "a number lies outside the signed 32-bit range"},
      {"n beyond the tables", std::to_string(V + 1) + "\n",
       "n = " + std::to_string(V + 1) + " lies beyond the table of " + std::to_string(V) + " vertices"},
      {"edges end early", "3\n1 2\n", "the test ends early, in edge 2 of 2"},
      {"edge with a word", "3\n1 2\n2 x\nabc\n", "a token in edge 2 of 2 is not a number"},
      {"vertex n + 1", "3\n1 2\n2 4\nabc\n", "vertex 4 in edge 2 4 lies outside 1 .. 3"},
      {"vertex 0", "3\n0 2\n2 3\nabc\n", "vertex 0 in edge 0 2 lies outside 1 .. 3"},
      {"vertex at the 32-bit end", "2\n-2147483648 1\nab\n",
       "vertex -2147483648 in edge -2147483648 1 lies outside 1 .. 2"},
      {"repeated edge", "3\n1 2\n2 1\nabc\n", "edge 2 1 closes a cycle: the edges do not form a tree"},
      {"self loop", "2\n2 2\nab\n", "edge 2 2 closes a cycle: the edges do not form a tree"},
      {"no letters", "3\n1 2\n2 3\n", "the test ends early, in the letters"},
      {"n = 0 without a letter", "0\n", "the test ends early, in the letters"},
      {"short word", "3\n1 2\n2 3\nab\n", "the letters word has 2 letters, fewer than the 3 vertices"},
      {"letters separated by blanks", "3\n1 2\n2 3\na b c\n",
       "the letters word has 1 letters, fewer than the 3 vertices"},
      {"letter beyond t", "3\n1 2\n2 3\nabu\n", "letter 'u' of vertex 3 lies outside a .. t"},
      {"capital letter", "2\n1 2\nBa\n", "letter 'B' of vertex 1 lies outside a .. t"},
      {"byte beyond ASCII", "2\n1 2\na\xc3\n", "letter code 195 of vertex 2 lies outside a .. t"},
      {"n = 0 with a letter beyond t", "0\nz\n", "letter 'z' of vertex 1 lies outside a .. t"},
      {"word longer than its table", "1\n" + std::string(V + 1, 'a') + "\n",
       "the letters word lies beyond the table of " + std::to_string(V) + " letters"},
  };
  // Each case must exit with status 1, write "murdak_ok_zol: " and the exact reason as one line,
  // and leave an empty output file.
  for (const Case& c : cases)
    EXPECT_TRUE(outcome::refused(outcome::run(PROG, c.input), PROG, c.out)) << c.name;
}

}  // namespace
