// An answer that cannot be written is a failure: with the output file a
// link to /dev/full, every program ends with exit status 1 and the one
// line "<program>: cannot write <task>.out" on standard error.

#include <gtest/gtest.h>

#include <string>

#include "harness.hpp"
#include "outcome.hpp"
#include "programs.hpp"

namespace {

// Per task a test that every program of the task answers.
std::string answered_input(const std::string& task) {
  if (task == "tamvire") return "3 0\n1\n1 3\n";
  if (task == "ostrevin") return "1\na\n";
  if (task == "stones") return "1\n5\n";
  return "10\n";
}

class FailedWrite : public testing::TestWithParam<std::string> {};

TEST_P(FailedWrite, OutputLinkedToDevFullIsRefused) {
  const std::string p = GetParam(), task = programs::task_of(p), input = answered_input(task);
  // The test itself is answered: any failure below is the write's.
  auto r = outcome::run(p, input);
  ASSERT_TRUE(outcome::answered(r) && !r.out.empty()) << harness::describe(r);

  r = harness::run(p, task, {{task + ".in", input}, {task + ".out@", "/dev/full"}});
  EXPECT_TRUE(r.exited) << harness::describe(r);
  EXPECT_EQ(r.status, 1) << harness::describe(r);
  EXPECT_EQ(r.err, p + ": cannot write " + task + ".out\n");
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, FailedWrite, testing::ValuesIn(programs::of_task()),
                         [](const auto& info) { return info.param; });

}  // namespace
