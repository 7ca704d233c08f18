// The worked examples that every ostrevin program answers alike, each
// program writing the answer in its own bytes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oracle.hpp"
#include "outcome.hpp"
#include "programs.hpp"

namespace {

// One worked example: the test's bytes and the number every ostrevin program must print for it,
// written in each program's own format by oracle::printed.
struct Example {
  const char* name;
  const char* input;
  int answer;
};

// Traced by the rule, "path abac skips" chooses a, then b, passes over the second a because it
// equals the letter before last, then takes c: 3. In "path ababa", after a and b every later
// letter equals one of the last two chosen, so the answer stays 2.
const std::vector<Example> kExamples = {
    {"single vertex", "1\na\n", 1},
    {"two equal", "2\n1 2\naa\n", 1},
    {"two different", "2\n2 1\nab\n", 2},
    {"path aba", "3\n1 2\n2 3\naba\n", 2},
    {"path abc", "3\n1 2\n2 3\nabc\n", 3},
    {"path abac skips", "4\n1 2\n2 3\n3 4\nabac\n", 3},
    {"path abcab", "5\n1 2\n2 3\n3 4\n4 5\nabcab\n", 5},
    {"path ababa", "5\n1 2\n2 3\n3 4\n4 5\nababa\n", 2},
    {"worked example, star abac", "4\n1 2\n1 3\n1 4\nabac\n", 3},
    {"star a with five b", "6\n1 2\n1 3\n1 4\n1 5\n1 6\nabbbbb\n", 2},
    {"star a with bcdef", "6\n1 2\n1 3\n1 4\n1 5\n1 6\nabcdef\n", 3},
    {"edge order and orientation", "6\n6 1\n3 1\n1 4\n5 1\n2 1\nabcdef\n", 3},
};

// Every program of the task meets every example, and the failure message names both so one bad run
// does not hide the others.
TEST(OstrevinExamples, EveryProgramAnswersThemInItsOwnBytes) {
  for (const std::string& program : programs::of_task("ostrevin"))
    for (const Example& e : kExamples)
      EXPECT_TRUE(outcome::answered(outcome::run(program, e.input),
                                    oracle::printed(program, e.answer)))
          << program << ": " << e.name;
}

}  // namespace
