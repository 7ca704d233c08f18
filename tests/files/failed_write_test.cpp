// An answer that cannot be written is a failure: with the output file a
// link to /dev/full, every program ends with exit status 1 and the one
// line "<program>: cannot write <task>.out" on standard error.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "harness.hpp"

namespace {

struct Program {
  const char* name;
  const char* task;
  const char* input;  // a test the program answers
};

const char* const kTamvire = "3 0\n1\n1 3\n";
const char* const kOstrevin = "1\na\n";
const char* const kStones = "1\n5\n";
const char* const kCastle = "10\n";

const std::vector<Program> kPrograms = {
    {"tamvire_murdak_ac", "tamvire", kTamvire},   {"tamvire_perm6", "tamvire", kTamvire},
    {"tamvire_perm5", "tamvire", kTamvire},       {"tamvire_tuples", "tamvire", kTamvire},
    {"tamvire_combos", "tamvire", kTamvire},      {"tamvire_group3", "tamvire", kTamvire},
    {"tamvire_group1", "tamvire", kTamvire},      {"tamvire_group2", "tamvire", kTamvire},
    {"tamvire_window", "tamvire", kTamvire},      {"tamvire_band", "tamvire", kTamvire},
    {"murdak_ok_zol", "ostrevin", kOstrevin},     {"ostrevin_memo", "ostrevin", kOstrevin},
    {"ostrevin_join11", "ostrevin", kOstrevin},   {"ostrevin_brute", "ostrevin", kOstrevin},
    {"stones_murdak_ok", "stones", kStones},      {"stones_bisect", "stones", kStones},
    {"stones_first_hundred", "stones", kStones},  {"stones_lower_bound", "stones", kStones},
    {"stones_brask_subtask2", "stones", kStones}, {"stones_brask_subtask1", "stones", kStones},
    {"stones_brute_force", "stones", kStones},    {"castle_murdak_const", "castle", kCastle},
    {"castle_bsearch", "castle", kCastle},        {"castle_bsearch_wide", "castle", kCastle},
    {"vesk_50", "castle", kCastle},               {"castle_murdak_sqrt", "castle", kCastle},
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

class FailedWrite : public testing::TestWithParam<Program> {};

TEST_P(FailedWrite, OutputLinkedToDevFullIsRefused) {
  const Program& p = GetParam();
  const std::string task = p.task;
  // The test itself is answered: any failure below is the write's.
  auto r = harness::run_input(p.name, task, p.input);
  ASSERT_TRUE(r.exited && r.status == 0 && r.err.empty() && !r.out.empty())
      << harness::describe(r);

  r = harness::run(p.name, task, {{task + ".in", p.input}, {task + ".out@", "/dev/full"}});
  EXPECT_TRUE(r.exited) << harness::describe(r);
  EXPECT_EQ(r.status, 1) << harness::describe(r);
  EXPECT_EQ(r.err, std::string(p.name) + ": cannot write " + task + ".out\n");
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, FailedWrite, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
