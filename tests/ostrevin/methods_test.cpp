// The other three ostrevin programs: their own reading, letters and
// separators, their agreement with the reference on seeded random trees,
// their largest trees under an 8 MiB stack limit, and the tests they
// refuse.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gen.hpp"
#include "harness.hpp"
#include "oracle.hpp"
#include "outcome.hpp"
#include "programs.hpp"

namespace {

const std::string REF = "murdak_ok_zol";
const std::string MEMO = "ostrevin_memo";
const std::string JOIN = "ostrevin_join11";
const std::string BRUTE = "ostrevin_brute";

// Shortens the lookups of a program's limits; callers cast the result to int where it becomes a
// vertex count.
long long limit(const std::string& program, const char* key) { return programs::limit(program, key); }

struct Case {
  const char* name;
  std::string input;
  // Holds the expected output bytes for an answer case, or only the reason text for a refusal
  // case, since expect_refusals supplies the "program: " prefix and the line break.
  std::string out;  // the answer's bytes, or the reason of a refusal
};

// A case passes only when the program exits with status 0, writes nothing to standard error and
// leaves an output file equal to c.out byte for byte; EXPECT lets the remaining cases run after a
// failure.
void expect_answers(const std::string& program, const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_TRUE(outcome::answered(outcome::run(program, c.input), c.out)) << program << ": " << c.name;
}

// A case passes only on exit status 1, standard error exactly "program: reason\n" and an output
// file that exists but is empty.
void expect_refusals(const std::string& program, const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_TRUE(outcome::refused(outcome::run(program, c.input), program, c.out))
        << program << ": " << c.name;
}

// n is taken from the word's length, so the word must carry exactly one letter per vertex and the
// edges must be 1-based over 1 .. n.
std::string test_of(const oracle::Edges& edges, const std::string& word) {
  return gen::ostrevin(static_cast<int>(word.size()), edges, word);
}

std::string str(long long v) { return std::to_string(v); }

// Each program's own cases beside the shared examples (examples_test.cpp).
TEST(OstrevinMemo, EdgeCases) {
  // The memo reads one word, so "a b c" gives vertex 1 the letter a and leaves vertices 2 and 3
  // past the word's end, never chosen: 1. "stu" chooses s and t and passes over u: 2.
  expect_answers(MEMO, {
      {"single letter beyond t", "1\nu\n", "0\n"},
      {"letters beyond t are never chosen", "3\n1 2\n2 3\nauv\n", "1\n"},
      {"all letters beyond t", "3\n1 2\n2 3\nzyx\n", "0\n"},
      {"letter t is chosen", "3\n1 2\n2 3\nstu\n", "2\n"},
      {"capitals are never chosen", "3\n1 2\n2 3\naBc\n", "2\n"},
      {"bytes beyond ASCII are never chosen", "3\n1 2\n2 3\na\xe1" "b\n", "2\n"},
      {"letters separated by blanks", "3\n1 2\n2 3\na b c\n", "1\n"},
      {"separated, first beyond t", "3\n1 2\n2 3\nu b c\n", "0\n"},
      {"short word: the rest never chosen", "3\n1 2\n2 3\nab\n", "2\n"},
      {"no letters at all", "2\n1 2\n", "0\n"},
      // n <= 0: one node, letter index 0 from the zero table.
      {"n = 0", "0\n", "1\n"},
      {"n = 0 with a word", "0\nzz\n", "1\n"},
      {"negative n", "-2147483648\n", "1\n"},
      {"empty file leaves n = 0", "", "1\n"},
      {"no number leaves n = 0", "x\n", "1\n"},
      {"path of ten", test_of(oracle::path(10), "abcdefghij"), "10\n"},
  });
}

TEST(OstrevinMemo, RefusesTestsBeyondItsTables) {
  // v is the memo's own vertex table size; both the n and the word cases step one past it.
  const long long v = limit(MEMO, "VERTICES");
  expect_refusals(MEMO, {
      {"n beyond the tables", str(v + 1) + "\n",
       "n = " + str(v + 1) + " lies beyond the table of " + str(v) + " vertices"},
      {"n beyond 32 bits", "-2147483649\n", "a number lies outside the signed 32-bit range"},
      {"vertex beyond 32 bits", "2\n4294967298 1\nab\n", "a number lies outside the signed 32-bit range"},
      {"edges end early", "3\n1 2\n", "the test ends early, in edge 2 of 2"},
      {"vertex n + 1", "3\n1 2\n2 4\nabc\n", "vertex 4 in edge 2 4 lies outside 1 .. 3"},
      {"cycle", "3\n1 2\n2 1\nabc\n", "edge 2 1 closes a cycle: the edges do not form a tree"},
      {"word longer than its table", "1\n" + std::string(v + 1, 'a') + "\n",
       "the letters word lies beyond the table of " + str(v) + " letters"},
  });
}

// The split tree of a star with centre 1 has 2n - 3 nodes: n = (NODES + 3) / 2
// fills the tables, n + 1 gives NODES + 2 nodes, two too many.
TEST(OstrevinMemo, StarAtTheSplitTreeLimit) {
  const long long nodes = limit(MEMO, "NODES");
  const int n = static_cast<int>((nodes + 3) / 2);
  // Guards the arithmetic: for NODES = 7, n = 5 and 2 * 5 - 3 = 7, but an even NODES rounds down
  // and leaves the tables short of full.
  ASSERT_EQ(2 * n - 3, nodes) << "a star fills the split tree only for an odd NODES";
  // The centre has letter a and the leaves cycle through b, c, d, so a leaf, the centre and a leaf
  // of another letter give 3, the longest path a star has.
  EXPECT_TRUE(outcome::answered(
      outcome::run(MEMO, test_of(oracle::star(n), "a" + oracle::cycling(n - 1, "bcd"))), "3\n"));
  // Star n + 1 needs 2(n + 1) - 3 = NODES + 2 split nodes, which the message must name together
  // with the table size.
  EXPECT_TRUE(outcome::refused(
      outcome::run(MEMO, test_of(oracle::star(n + 1), oracle::cycling(n + 1, "ab"))), MEMO,
      "the split tree of " + str(nodes + 2) + " nodes lies beyond the table of " + str(nodes) +
          " nodes"));
}

// A path as long as the reference's deepest, rooted at vertex 1: the
// search recurses along it.
TEST(OstrevinMemo, DeepPathUnderSmallStackLimit) {
  // The length comes from the reference's limit, not the memo's; cycling a, b, c lets every vertex
  // be chosen, so the answer is n.
  const int n = static_cast<int>(limit(REF, "VERTICES"));
  EXPECT_TRUE(outcome::answered(
      outcome::run(MEMO, test_of(oracle::path(n), oracle::cycling(n, "abc"))),
      oracle::printed(MEMO, n)));
}

// RESULT letters fit the memo, one more would read as the mark 0xFFFF.
TEST(OstrevinMemo, ResultsBeyondSixteenBitsAreRefused) {
  const int most = static_cast<int>(limit(MEMO, "RESULT"));
  // With the letters cycling a, b, c, every vertex of the path is chosen, so the answer equals the
  // path length: most fits, and most + 1 must be refused.
  EXPECT_TRUE(outcome::answered(
      outcome::run(MEMO, test_of(oracle::path(most), oracle::cycling(most, "abc"))),
      oracle::printed(MEMO, most)));
  EXPECT_TRUE(outcome::refused(
      outcome::run(MEMO, test_of(oracle::path(most + 1), oracle::cycling(most + 1, "abc"))), MEMO,
      "a chain of " + str(most + 1) + " letters does not fit the 16-bit memo (at most " +
          str(most) + ")"));
}

TEST(OstrevinJoin11, EdgeCases) {
  // join11 prints the number with no line break. It reads the letters one at a time, skipping
  // white space, so separated letters and letters on lines of their own both give the star b-a-c
  // its 3.
  expect_answers(JOIN, {
      {"worked example, letters separated", "3\n1 2\n1 3\na b c\n", "3"},
      {"letters on lines of their own", "3\n1 2\n1 3\na\nb\nc\n", "3"},
      {"path of ten a to j", test_of(oracle::path(10), "abcdefghij"), "10"},
      // k takes the index that stands for no letter.
      {"letters a k", "2\n1 2\na k\n", "1"},
      {"letter k alone", "1\nk\n", "1"},
  });
}

TEST(OstrevinJoin11, RefusesTestsBeyondItsTables) {
  const long long v = limit(JOIN, "VERTICES");
  // Unlike the memo, join11 refuses n <= 0 and any letter outside a .. k, naming the letter, or
  // its code when the byte is not printable ASCII (195 for 0xC3).
  expect_refusals(JOIN, {
      {"empty file", "", "the test ends early, in n"},
      {"n = 0", "0\n", "n = 0: the tree has no vertex 1 to start from"},
      {"negative n", "-1\na\n", "n = -1: the tree has no vertex 1 to start from"},
      {"n beyond 32 bits", "4294967296\n", "a number lies outside the signed 32-bit range"},
      {"vertex beyond 32 bits", "2\n1 -4294967295\nab\n", "a number lies outside the signed 32-bit range"},
      {"n beyond the tables", str(v + 1) + "\n",
       "n = " + str(v + 1) + " lies beyond the table of " + str(v) + " vertices"},
      {"edges end early", "3\n1 2\n", "the test ends early, in edge 2 of 2"},
      {"vertex 0", "2\n0 1\nab\n", "vertex 0 in edge 0 1 lies outside 1 .. 2"},
      {"cycle", "3\n1 2\n1 2\nabc\n", "edge 1 2 closes a cycle: the edges do not form a tree"},
      {"fewer letters", "3\n1 2\n2 3\na b\n", "the test ends early, in letter 3 of 3"},
      {"letter l", "2\n1 2\nal\n", "letter 'l' of vertex 2 lies outside a .. k"},
      {"capital", "2\n1 2\nAb\n", "letter 'A' of vertex 1 lies outside a .. k"},
      {"byte beyond ASCII", "2\n1 2\na\xc3\n", "letter code 195 of vertex 2 lies outside a .. k"},
  });
}

TEST(OstrevinBrute, EdgeCases) {
  // Every byte counts as a letter: "Z9Z" chooses Z and 9, then passes over Z as equal to the
  // letter before last, giving 2, and the two bytes 0xC3 around 0xA9 give 2 the same way.
  expect_answers(BRUTE, {
      {"n = 0", "0\n", "0"},
      {"empty file leaves n = 0", "", "0"},
      {"letters beyond t", "3\n1 2\n2 3\nxyz\n", "3"},
      {"capitals, digits and signs are letters", "3\n1 2\n2 3\nZ9Z\n", "2"},
      {"bytes beyond ASCII are letters", "3\n1 2\n2 3\n\xc3\xa9\xc3\n", "2"},
      {"letters separated by blanks", "5\n1 2\n2 3\n3 4\n4 5\na b c a b\n", "5"},
      {"letters on lines of their own", "3\n1 2\n2 3\nx\ny\nz\n", "3"},
  });
}

TEST(OstrevinBrute, RefusesTestsBeyondItsSearch) {
  const long long v = limit(BRUTE, "VERTICES");
  // PATH bounds the subset search; one vertex more makes the smallest path it must refuse.
  const int longest = static_cast<int>(limit(BRUTE, "PATH"));
  const int n = longest + 1;
  expect_refusals(BRUTE, {
      {"negative n", "-3\n", "n = -3 is a negative count"},
      {"n beyond 32 bits", "2147483648\n", "a number lies outside the signed 32-bit range"},
      {"vertex beyond 32 bits", "2\n2147483649 1\nab\n", "a number lies outside the signed 32-bit range"},
      {"n beyond the table", str(v + 1) + "\n",
       "n = " + str(v + 1) + " lies beyond the table of " + str(v) + " vertices"},
      {"edges end early", "3\n1 2\n", "the test ends early, in edge 2 of 2"},
      {"vertex n + 1", "2\n1 3\nab\n", "vertex 3 in edge 1 3 lies outside 1 .. 2"},
      {"fewer letters", "3\n1 2\n2 3\nab\n", "the test ends early, in letter 3 of 3"},
      {"path of 31 vertices", test_of(oracle::path(n), oracle::cycling(n, "ab")),
       "a path of " + str(n) + " vertices lies beyond the subset search (at most " + str(longest) +
           ")"},
  });
}

// Seeded random trees of every shape, each letters word drawn from a .. c
// every third round and from a .. `last` otherwise: the program must
// print the reference's answer in its own bytes.
void agree_with_reference(const std::string& program, char last, int rounds, int max_n,
                          unsigned seed) {
  // A fixed seed makes every round's tree and word the same on every run, so a failure can be
  // replayed.
  gen::Rng rng(seed);
  for (int round = 0; round < rounds; ++round) {
    const int n = static_cast<int>(gen::uniform(rng, 1, max_n));
    // The four tree shapes take turns by round number.
    const int shape = round % 4;
    const std::string input = gen::ostrevin(n, gen::tree(rng, n, shape),
                                            gen::letters(rng, n, round % 3 == 0 ? 'c' : last));
    const harness::Result ref = outcome::run(REF, input);
    // The reference must answer first; std::stoll reads its number and stops at the trailing line
    // break, and the program must print that number in its own format.
    ASSERT_TRUE(outcome::answered(ref));
    // ASSERT stops at the first disagreement and prints the whole input for replay.
    ASSERT_TRUE(outcome::answered(outcome::run(program, input),
                                  oracle::printed(program, std::stoll(ref.out))))
        << program << " shape " << shape << "\n" << input;
  }
}

TEST(OstrevinMemo, AgreesWithTheReferenceOnLettersAToT) {
  agree_with_reference(MEMO, 't', 16, 300, 7117);
}

TEST(OstrevinJoin11, AgreesWithTheReferenceOnLettersAToJ) {
  agree_with_reference(JOIN, 'j', 60, 300, 7118);
}

TEST(OstrevinBrute, AgreesWithTheReferenceOnTinyTrees) {
  // Trees of at most 9 vertices keep the brute within its search.
  agree_with_reference(BRUTE, 't', 40, 9, 7119);
}

// The largest trees, under the 8 MiB stack limit of the harness: a path
// rooted at vertex 1 (deepest recursion) and a star whose centre is
// vertex 1.
TEST(OstrevinJoin11, LargestPathAndStarUnderSmallStackLimit) {
  // The path's letters cycle through ten distinct letters, so every vertex is chosen and the
  // answer is n.
  const int n = static_cast<int>(limit(JOIN, "VERTICES"));
  EXPECT_TRUE(outcome::answered(
      outcome::run(JOIN, test_of(oracle::path(n), oracle::cycling(n, "abcdefghij"))),
      oracle::printed(JOIN, n)));
  // Any path in a star holds at most three vertices, two leaves and the centre, so with centre a
  // and leaves cycling b .. j the answer is 3.
  EXPECT_TRUE(outcome::answered(
      outcome::run(JOIN, test_of(oracle::star(n), "a" + oracle::cycling(n - 1, "bcdefghij"))),
      "3"));
}

}  // namespace
