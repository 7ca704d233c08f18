// Every program under valgrind's memcheck (MEMCHECK=1, as .ci/run sets
// it) on worked examples and hostile inputs: a file that ends early, a
// token that is not a number, a number beyond the range, no input file.
// Each run must end by itself with valgrind's log empty, and end as the
// same run without valgrind does. Skipped when MEMCHECK is not set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "examples.hpp"
#include "harness.hpp"
#include "programs.hpp"

namespace {

struct Input {
  const char* what;
  const char* bytes;  // nullptr: no input file
};

using Inputs = std::vector<Input>;

const Input kMissing = {"no input file", nullptr};
const Input kEmpty = {"empty file", ""};

const Inputs kTamvire = {
    {"ends early, before q", "4 5\n4 4\n2 2\n2 33333333\n4 2\n3 1\n"},
    {"ends early, in a query", "3 0\n1\n1"},
    {"q is not a number", "3 0\nx\n"},
    {"n is beyond 32 bits", "2147483648 0\n1\n1 3\n"},
    {"a query bound beyond 32 bits", "3 0\n1\n1 99999999999\n"},
    kEmpty,
    kMissing,
};

const Inputs kOstrevin = {
    {"ends early, in the edges", "3\n1 2\n"},
    {"ends early, in the letters", "3\n1 2\n2 3\nab"},
    {"an edge end is not a number", "3\n1 x\n"},
    {"n is beyond 32 bits", "99999999999\n"},
    {"an edge end beyond 32 bits", "3\n1 2\n2 4294967298\nabc\n"},
    kEmpty,
    kMissing,
};

const Inputs kStones = {
    {"ends early, in the stones", "3\n1 2\n"},
    {"a stone is not a number", "2\n1 x\n"},
    {"a stone beyond 32 bits", "2\n1 2147483648\n"},
    kEmpty,
    kMissing,
};

const Inputs kCastle = {
    kEmpty,
    {"white space only", "  \n"},
    {"not a number", "x\n"},
    {"beyond 64 bits", "9223372036854775808\n"},
    {"below 64 bits", "-9223372036854775809\n"},
    kMissing,
};

// The inputs of a program: its task's worked examples, but one small
// answered test for the memo (every answer fills its 265 MB table), then
// its task's hostile inputs.
Inputs inputs_of(const std::string& program) {
  const std::string task = programs::task_of(program);
  Inputs v;
  if (program == "ostrevin_memo")
    v.push_back({"single vertex", "1\na\n"});
  else
    for (const auto& e : examples::of_task(task)) v.push_back({e.what, e.input});
  const Inputs& hostile = task == "tamvire"    ? kTamvire
                          : task == "ostrevin" ? kOstrevin
                          : task == "stones"   ? kStones
                                               : kCastle;
  v.insert(v.end(), hostile.begin(), hostile.end());
  return v;
}

class Memcheck : public testing::TestWithParam<std::string> {};

TEST_P(Memcheck, SilentOnExamplesAndHostileInputs) {
  if (!harness::memcheck()) GTEST_SKIP() << "set MEMCHECK=1 to run the programs under valgrind";
  const std::string p = GetParam(), task = programs::task_of(p);
  for (const Input& in : inputs_of(p)) {
    std::vector<harness::File> files;
    if (in.bytes) files.push_back({task + ".in", in.bytes});
    const auto checked = harness::run(p, task, files, 300, true);
    const auto plain = harness::run(p, task, files, 60, false);
    SCOPED_TRACE(in.what);
    EXPECT_FALSE(checked.timed_out) << harness::describe(checked);
    EXPECT_EQ(checked.memcheck, "");
    EXPECT_EQ(harness::describe(checked), harness::describe(plain));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, Memcheck, testing::ValuesIn(programs::of_task()),
                         [](const auto& info) { return info.param; });

}  // namespace
