// Every program under valgrind's memcheck (MEMCHECK=1, as .ci/run sets
// it) on worked examples and hostile inputs: a file that ends early, a
// token that is not a number, a number beyond the range, no input file.
// Each run must end by itself with valgrind's log empty, and end as the
// same run without valgrind does. Skipped when MEMCHECK is not set.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "harness.hpp"

namespace {

struct Input {
  const char* what;
  const char* bytes;  // nullptr: no input file
};

using Inputs = std::vector<Input>;

const Input kMissing = {"no input file", nullptr};
const Input kEmpty = {"empty file", ""};

const Inputs kTamvire = {
    {"worked example, a triangle", "3 3\n1 2\n2 3\n1 3\n1\n1 3\n"},
    {"worked example, edges 1 2 and 3 4", "4 2\n1 2\n3 4\n1\n1 4\n"},
    {"ends early, before q", "4 5\n4 4\n2 2\n2 33333333\n4 2\n3 1\n"},
    {"ends early, in a query", "3 0\n1\n1"},
    {"q is not a number", "3 0\nx\n"},
    {"n is beyond 32 bits", "2147483648 0\n1\n1 3\n"},
    {"a query bound beyond 32 bits", "3 0\n1\n1 99999999999\n"},
    kEmpty,
    kMissing,
};

const Input kOstrevinExample = {"worked example, star abac", "4\n1 2\n1 3\n1 4\nabac\n"};
const Input kOstrevinEndsEarly = {"ends early, in the edges", "3\n1 2\n"};
const Input kOstrevinNotNumber = {"an edge end is not a number", "3\n1 x\n"};
const Input kOstrevinBeyond = {"n is beyond 32 bits", "99999999999\n"};

const Inputs kOstrevin = {
    kOstrevinExample,
    {"worked example, path abc", "3\n1 2\n2 3\nabc\n"},
    kOstrevinEndsEarly,
    {"ends early, in the letters", "3\n1 2\n2 3\nab"},
    kOstrevinNotNumber,
    kOstrevinBeyond,
    {"an edge end beyond 32 bits", "3\n1 2\n2 4294967298\nabc\n"},
    kEmpty,
    kMissing,
};

// Every answered test fills the 265 MB memo: one small example only.
const Inputs kOstrevinMemo = {
    {"single vertex", "1\na\n"}, kOstrevinEndsEarly, kOstrevinNotNumber, kOstrevinBeyond,
    kEmpty,                      kMissing,
};

const Inputs kStones = {
    {"worked example", "3\n100 7 7\n"},
    {"two windows", "4\n1 2 9 10\n"},
    {"ends early, in the stones", "3\n1 2\n"},
    {"a stone is not a number", "2\n1 x\n"},
    {"a stone beyond 32 bits", "2\n1 2147483648\n"},
    kEmpty,
    kMissing,
};

const Inputs kCastle = {
    {"worked example", "10\n"},
    {"a triangular number", "6\n"},
    kEmpty,
    {"white space only", "  \n"},
    {"not a number", "x\n"},
    {"beyond 64 bits", "9223372036854775808\n"},
    {"below 64 bits", "-9223372036854775809\n"},
    kMissing,
};

struct Program {
  const char* name;
  const char* task;
  const Inputs* inputs;
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

const std::vector<Program> kPrograms = {
    {"tamvire_murdak_ac", "tamvire", &kTamvire},  {"tamvire_perm6", "tamvire", &kTamvire},
    {"tamvire_perm5", "tamvire", &kTamvire},      {"tamvire_tuples", "tamvire", &kTamvire},
    {"tamvire_combos", "tamvire", &kTamvire},     {"tamvire_group3", "tamvire", &kTamvire},
    {"tamvire_group1", "tamvire", &kTamvire},     {"tamvire_group2", "tamvire", &kTamvire},
    {"tamvire_window", "tamvire", &kTamvire},     {"tamvire_band", "tamvire", &kTamvire},
    {"murdak_ok_zol", "ostrevin", &kOstrevin},    {"ostrevin_memo", "ostrevin", &kOstrevinMemo},
    {"ostrevin_join11", "ostrevin", &kOstrevin},  {"ostrevin_brute", "ostrevin", &kOstrevin},
    {"stones_murdak_ok", "stones", &kStones},     {"stones_bisect", "stones", &kStones},
    {"stones_first_hundred", "stones", &kStones}, {"stones_lower_bound", "stones", &kStones},
    {"stones_brask_subtask2", "stones", &kStones}, {"stones_brask_subtask1", "stones", &kStones},
    {"stones_brute_force", "stones", &kStones},   {"castle_murdak_const", "castle", &kCastle},
    {"castle_bsearch", "castle", &kCastle},       {"castle_bsearch_wide", "castle", &kCastle},
    {"vesk_50", "castle", &kCastle},              {"castle_murdak_sqrt", "castle", &kCastle},
};

class Memcheck : public testing::TestWithParam<Program> {};

TEST_P(Memcheck, SilentOnExamplesAndHostileInputs) {
  if (!harness::memcheck()) GTEST_SKIP() << "set MEMCHECK=1 to run the programs under valgrind";
  const Program& p = GetParam();
  const std::string task = p.task;
  for (const Input& in : *p.inputs) {
    std::vector<harness::File> files;
    if (in.bytes) files.push_back({task + ".in", in.bytes});
    const auto checked = harness::run(p.name, task, files, 300, true);
    const auto plain = harness::run(p.name, task, files, 60, false);
    SCOPED_TRACE(in.what);
    EXPECT_FALSE(checked.timed_out) << harness::describe(checked);
    EXPECT_EQ(checked.memcheck, "");
    EXPECT_EQ(harness::describe(checked), harness::describe(plain));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, Memcheck, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
