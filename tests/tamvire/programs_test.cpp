/*
 * Runs each tamvire program on fixed inputs and checks either its exact output with
 * runs::expect_output or its refusal reason with runs::expect_refusal. The worked examples form a
 * table whose rows hold one input and one expected output per program, indexed in the order of
 * kColumns. The test asserts first that kColumns equals runs::programs(), so no row's outputs can
 * be matched to the wrong program. The remaining tests check that whitespace layout is free, that
 * each refusal carries its stated reason, and that readings which leave values at zero or take
 * values at the range ends still give the listed outputs.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "harness.hpp"
#include "runs.hpp"

namespace {

// The columns of the worked examples: the suite's programs.
const std::vector<std::string> kColumns = {"tamvire_murdak_ac", "tamvire_perm6", "tamvire_perm5",
                                           "tamvire_tuples", "tamvire_combos"};

// One test and what each program writes for it, in the order of kColumns.
struct Example {
  // Label handed to SCOPED_TRACE, so a failing comparison names its row.
  const char* name;
  const char* input;
  // One expected output per program, at the same index as its name in kColumns; an empty string
  // means the program must write nothing.
  std::vector<std::string> out;
};

// Built once, on the first call, as a function-local static and returned by reference.
const std::vector<Example>& examples() {
  // perm6, tuples and combos end each cycle line with a space, and tuples and combos write the
  // greatest cycle, so their vertices come out descending. For range 1 100 with no edges,
  // murdak_ac searches vertices 1..6 and writes 3 1 2 3, tuples takes window 1..8 and its greatest
  // five-cycle 8 7 6 5 4, and combos takes window 1..7, giving 7 6 5 4 3.
  static const std::vector<Example> all = {
      {"short ranges: l > r, l = r, r = l + 1 give -1; three vertices without edges",
       "3 0\n4\n1 3\n2 1\n1 1\n1 2\n",
       {"3 1 2 3\n-1\n-1\n-1\n", "3 1 2 3 \n-1\n-1\n-1\n", "3 1 2 3\n-1\n-1\n-1\n",
        "3 3 2 1 \n-1\n-1\n-1\n", "3 3 2 1 \n-1\n-1\n-1\n"}},
      {"three vertices, all pairs edges", "3 3\n1 2\n2 3\n1 3\n1\n1 3\n",
       {"3 1 2 3\n", "3 1 2 3 \n", "3 1 2 3\n", "3 3 2 1 \n", "3 3 2 1 \n"}},
      {"three vertices with one and with two edges", "6 3\n1 2\n4 5\n5 6\n2\n1 3\n4 6\n",
       {"-1\n-1\n", "-1\n-1\n", "-1\n-1\n", "-1\n-1\n", "-1\n-1\n"}},
      {"edges 1 2 and 3 4: the non-edge cycle 1 3 2 4", "4 2\n1 2\n3 4\n1\n1 4\n",
       {"4 1 3 2 4\n", "4 1 3 2 4 \n", "4 1 3 2 4\n", "4 4 2 3 1 \n", "-1\n"}},
      {"a path through four vertices has no cycle", "4 3\n1 2\n2 3\n3 4\n1\n1 4\n",
       {"-1\n", "-1\n", "-1\n", "-1\n", "-1\n"}},
      {"edges 1 3, 1 4, 1 5: six vertices against five", "6 3\n1 3\n1 4\n1 5\n1\n1 6\n",
       {"6 1 2 3 4 5 6\n", "6 1 2 3 4 5 6 \n", "3 2 3 4\n", "5 6 5 4 3 2 \n",
        "5 6 5 4 3 2 \n"}},
      {"complete on 1..4, vertex 5 alone: phase 4 decides",
       "5 6\n1 2\n1 3\n1 4\n2 3\n2 4\n3 4\n1\n1 5\n",
       {"3 1 2 3\n", "3 1 2 3 \n", "3 1 2 3\n", "4 4 3 2 1 \n", "4 4 3 2 1 \n"}},
      {"the edge cycle 1 3 2 4", "4 4\n1 3\n2 3\n2 4\n1 4\n1\n1 4\n",
       {"4 1 3 2 4\n", "4 1 3 2 4 \n", "4 1 3 2 4\n", "4 4 2 3 1 \n", "-1\n"}},
      {"a five-cycle of each colour and nothing shorter",
       "5 5\n1 2\n2 4\n4 5\n3 5\n1 3\n1\n1 5\n",
       {"5 1 2 4 5 3\n", "5 1 2 4 5 3 \n", "5 1 2 4 5 3\n", "5 5 4 2 1 3 \n", "-1\n"}},
      {"no edges, a long range: only the window counts", "100 0\n1\n1 100\n",
       {"3 1 2 3\n", "3 1 2 3 \n", "3 1 2 3\n", "5 8 7 6 5 4 \n", "5 7 6 5 4 3 \n"}},
      {"repeated, reversed and self edges",
       "6 6\n2 1\n1 2\n3 2\n1 3\n4 4\n5 5\n2\n1 3\n4 6\n",
       {"3 1 2 3\n3 4 5 6\n", "3 1 2 3 \n3 4 5 6 \n", "3 1 2 3\n3 4 5 6\n",
        "3 3 2 1 \n3 6 5 4 \n", "3 3 2 1 \n3 6 5 4 \n"}},
      {"vertices above n are vertices without edges", "2 1\n1 2\n1\n1 3\n",
       {"-1\n", "-1\n", "-1\n", "-1\n", "-1\n"}},
      {"a range beyond n", "2 0\n1\n5 7\n",
       {"3 5 6 7\n", "3 5 6 7 \n", "3 5 6 7\n", "3 7 6 5 \n", "3 7 6 5 \n"}},
      {"q = 0 writes nothing", "5 2\n1 2\n3 4\n0\n", {"", "", "", "", ""}},
      {"a negative q counts as no queries", "5 0\n-3\n1 3\n", {"", "", "", "", ""}},
      {"n = 0", "0 0\n1\n1 3\n",
       {"3 1 2 3\n", "3 1 2 3 \n", "3 1 2 3\n", "3 3 2 1 \n", "3 3 2 1 \n"}},
  };
  return all;
}

// combos accepts only strictly decreasing cycles, so for edges 1 2 and 3 4 no such cycle is of one
// colour and it writes -1 while the others find four vertices; perm5 sees only five vertices from
// l, so for edges 1 3, 1 4, 1 5 it answers 3 2 3 4 where the six-vertex programs use all of 1..6.
TEST(TamvirePrograms, WorkedExamples) {
  // ASSERT ends the test here when the lists differ, since every row's out vector is indexed by
  // kColumns.
  ASSERT_EQ(kColumns, runs::programs()) << "every program of the suite needs its column";
  for (const auto& ex : examples()) {
    SCOPED_TRACE(ex.name);
    // p indexes both the program name and its expected output in the row.
    for (size_t p = 0; p < kColumns.size(); ++p) runs::expect_output(kColumns[p], ex.input, ex.out[p]);
  }
}

// Lines of text: the layout of the input does not matter.
TEST(TamvirePrograms, InputLayoutIsFree) {
  // The input is the row for edges 1 2 and 3 4 spread over tabs and a blank line, with no final
  // line break: n=4, m=2, edges 1 2 and 3 4, q=1, query 1 4; each program must write what that row
  // lists for it.
  for (const auto& p : runs::programs())
    runs::expect_output(p, "  4\t2 1 2\n\n3 4 1 1\n4", p == "tamvire_perm6" ? "4 1 3 2 4 \n"
                                                     : p == "tamvire_tuples" ? "4 4 2 3 1 \n"
                                                     : p == "tamvire_combos" ? "-1\n"
                                                                             : "4 1 3 2 4\n");
}

// Each refusal and what it says; earlier lines of the output are cut away.
TEST(TamvirePrograms, RefusedTests) {
  // Shared reason for every number that does not fit a signed 32-bit int, in any field and for any
  // program.
  const char* const kBeyond = "a number lies outside the signed 32-bit range";
  struct Case {
    const char* program;
    const char* input;
    // Expected reason text. For l = 2147483643, l + 5 = 2147483648 passes INT_MAX, so the
    // six-vertex programs refuse; perm5 cuts the query 100177 100190 to the five vertices 100177
    // .. 100181, which pass its last vertex 100179.
    const char* reason;
  } cases[] = {
      {"tamvire_murdak_ac", "", "the test ends early, in n and m"},
      {"tamvire_murdak_ac", "3 2\n1 2\n", "the test ends early, in edge 2 of 2"},
      {"tamvire_murdak_ac", "3 2\n1 2\nx 3\n1\n1 3\n", "a token in edge 2 of 2 is not a number"},
      {"tamvire_murdak_ac", "3 1\n1 2\n", "the test ends early, in q"},
      {"tamvire_murdak_ac", "3 0\n2\n1 3\n1", "the test ends early, in query 2 of 2"},
      {"tamvire_murdak_ac", "3 1\n5 1073741824\n0\n",
       "vertex 1073741824 in edge 5 1073741824 lies outside 0 .. 1073741823, where keys are unique"},
      {"tamvire_murdak_ac", "3 1\n-1 4\n0\n",
       "vertex -1 in edge -1 4 lies outside 0 .. 1073741823, where keys are unique"},
      {"tamvire_murdak_ac", "3 0\n2\n1 3\n2147483643 2147483647\n",
       "l + 5 overflows for l = 2147483643"},
      {"tamvire_perm6", "3 1\n1 2\n", "the test ends early, in q"},
      // std::cin would keep the nearest end and leave m and the rest out of step.
      {"tamvire_perm6", "99999999999 1\n1 3\n", kBeyond},
      {"tamvire_perm6", "3 -2147483649\n0\n", kBeyond},
      {"tamvire_tuples", "3 0\n4294967296\n1 3\n", kBeyond},
      {"tamvire_combos", "3 2147483648\n", kBeyond},
      {"tamvire_perm6", "3 1\n1 1000001\n0\n",
       "vertex 1000001 in edge 1 1000001 lies outside 1 .. 1000000, where keys are unique"},
      {"tamvire_perm6", "3 0\n2\n1 3\n999998 1000003\n",
       "the searched vertices 999998 .. 1000003 reach outside 1 .. 1000000, where keys are unique"},
      {"tamvire_perm6", "3 0\n1\n0 2\n",
       "the searched vertices 0 .. 2 reach outside 1 .. 1000000, where keys are unique"},
      {"tamvire_perm6", "3 0\n1\n2147483643 2147483647\n", "l + 5 overflows for l = 2147483643"},
      {"tamvire_perm5", "3 1\n100180 1\n0\n",
       "vertex 100180 in edge 100180 1 lies outside the table of vertices 1 .. 100179"},
      {"tamvire_perm5", "3 1\n1 0\n0\n",
       "vertex 0 in edge 1 0 lies outside the table of vertices 1 .. 100179"},
      {"tamvire_perm5", "3 0\n2\n1 3\n100177 100190\n",
       "the searched vertices 100177 .. 100181 reach outside the table of vertices 1 .. 100179"},
      {"tamvire_perm5", "3 0\n1\n2147483645 2147483647\n",
       "the window bounds overflow for l = 2147483645, r = 2147483647"},
      {"tamvire_perm5", "3 0\n1\n5 -2147483648\n",
       "the window bounds overflow for l = 5, r = -2147483648"},
      {"tamvire_perm5", "3 0\n1\n2 -2147483647\n",
       "the window bounds overflow for l = 2, r = -2147483647"},
      {"tamvire_perm5", "3 0\n1\n1 x\n", "a token in query 1 of 1 is not a number"},
      {"tamvire_tuples", "3 1\n-2147483648 3\n0\n", "the 0-based end of edge -2147483648 3 overflows"},
      {"tamvire_tuples", "3 0\n1\n2147483642 2147483647\n",
       "the window bounds overflow for l = 2147483642, r = 2147483647"},
      {"tamvire_tuples", "3 0\n", "the test ends early, in q"},
      // q, a local, is never stored at the end of the file: the stream decides.
      {"tamvire_combos", "4 5\n4 4\n2 2\n2 33333333\n4 2\n3 1\n", "the test ends early, in q"},
      {"tamvire_tuples", "4 5\n4 4\n2 2\n2 33333333\n4 2\n3 1\n", "the test ends early, in q"},
      {"tamvire_tuples", "3 x\n0\n", "a token in n and m is not a number"},
      {"tamvire_combos", "3 0\nq\n", "a token in q is not a number"},
      {"tamvire_combos", "3 2\n1 2\n3", "the test ends early, in edge 2 of 2"},
      {"tamvire_tuples", "3 1\n1 2\n1\n1 x\n", "a token in query 1 of 1 is not a number"},
      {"tamvire_perm6", "x\n", "a token in q is not a number"},
      {"tamvire_perm6", "3 1\n1 2\n2\n1 3\n", "the test ends early, in query 2 of 2"},
      {"tamvire_combos", "3 0\n1\n-2147483648 5\n",
       "the window bounds overflow for l = -2147483648, r = 5"},
      {"tamvire_combos", "3 0\n1\n1 -2147483648\n",
       "the window bounds overflow for l = 1, r = -2147483648"},
      // Numbers beyond 32 bits, several of which "%d" would cut to small ones.
      {"tamvire_murdak_ac", "4294967299 0\n0\n", kBeyond},
      {"tamvire_murdak_ac", "3 1\n1 4294967298\n1\n1 3\n", kBeyond},
      {"tamvire_murdak_ac", "3 0\n1\n1 2147483648\n", kBeyond},
      {"tamvire_perm6", "3 1\n-2147483649 2\n0\n", kBeyond},
      {"tamvire_perm6", "3 0\n4294967297\n1 3\n", kBeyond},
      {"tamvire_perm6", "3 0\n1\n4294967297 3\n", kBeyond},
      {"tamvire_perm5", "4294967299 0\n0\n", kBeyond},
      {"tamvire_perm5", "3 4294967296\n0\n", kBeyond},
      {"tamvire_perm5", "3 1\n1 2\n99999999999999999999\n1 3\n", kBeyond},
      {"tamvire_perm5", "3 1\n1 2\n1\n1 4294967299\n", kBeyond},
      {"tamvire_tuples", "3 1\n4294967297 2\n1\n1 3\n", kBeyond},
      {"tamvire_tuples", "3 0\n1\n1 -4294967293\n", kBeyond},
      {"tamvire_combos", "3 1\n1 9223372036854775807\n0\n", kBeyond},
      {"tamvire_combos", "3 0\n2\n1 3\n4294967297 3\n", kBeyond},
  };
  // Each case runs on its named program only.
  for (const auto& c : cases) runs::expect_refusal(c.program, c.input, c.reason);
}

// What the literal reading leaves in zero-initialised globals is kept; the
// numbers at the ends of the 32-bit range that need no overflow are served.
TEST(TamvirePrograms, ReadingsThatAreKept) {
  // perm5 keeps n, m and q at 0 when they cannot be read.
  runs::expect_output("tamvire_perm5", "", "");
  // The file ends before q, so q stays 0 and no query line is written.
  runs::expect_output("tamvire_perm5", "4 1\n1 2\n", "");
  // The token x fails the read of q, which again stays 0.
  runs::expect_output("tamvire_perm5", "4 1\n1 2\nx\n", "");
  // A window of at most two vertices needs no table entry.
  runs::expect_output("tamvire_perm5", "3 0\n3\n100178 100179\n-5 -4\n7 2\n", "-1\n-1\n-1\n");
  // The window is cut to 100175 .. 100179, five vertices ending exactly at the table's last entry,
  // so it is served; with no edges the first three vertices form the cycle.
  runs::expect_output("tamvire_perm5", "3 0\n1\n100175 100190\n", "3 100175 100176 100177\n");
  // Keys of two-vertex windows may collide without changing the line.
  runs::expect_output("tamvire_perm6", "3 0\n2\n0 1\n1000000 1000001\n", "-1\n-1\n");
  // A self edge beyond the key range names no pair.
  runs::expect_output("tamvire_murdak_ac", "3 1\n-7 -7\n1\n1 3\n", "3 1 2 3\n");
  // Self edges skip the key-range check and are never stored, so vertex 0 passes even though
  // perm6's keys start at 1.
  runs::expect_output("tamvire_perm6", "3 1\n0 0\n1\n1 3\n", "3 1 2 3 \n");
  // Any window of the reference is served once the edges are in range.
  runs::expect_output("tamvire_murdak_ac", "3 1\n1 2\n3\n-3 10\n2147483642 2147483647\n1073741823 1073741830\n",
                      "3 -3 -2 -1\n3 2147483642 2147483643 2147483644\n3 1073741823 1073741824 1073741825\n");
  // The brute forces take any vertex above -2^31.
  runs::expect_output("tamvire_combos", "3 0\n1\n2147483642 2147483647\n",
                      "5 2147483647 2147483646 2147483645 2147483644 2147483643 \n");
  // Edges 0 -1, -1 -2 and 0 -2 make a triangle inside the window -2 .. 0, and its greatest order
  // is 0 -1 -2.
  runs::expect_output("tamvire_tuples", "3 3\n0 -1\n-1 -2\n0 -2\n1\n-2 0\n", "3 0 -1 -2 \n");
  // The window starts at -2147483647, one above INT_MIN, the value the brute forces refuse; its
  // three vertices share no edge, so they form a cycle written descending.
  runs::expect_output("tamvire_combos", "3 3\n0 -1\n-1 -2\n0 -2\n1\n-2147483647 -2147483645\n",
                      "3 -2147483645 -2147483646 -2147483647 \n");
}

}  // namespace
