// What every program does when its files cannot be reopened: a missing
// <task>.in, a <task>.out that cannot be created (a directory stands in its
// place), and both. The programs that assert their reopening end with the
// assertion report at their fixed lines; the others refuse the run before
// reading anything, so an input that would be refused or would break a
// test group's limit makes no difference.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.hpp"
#include "outcome.hpp"
#include "programs.hpp"

namespace {

// The reopen assertions of a program: line and expression for the input
// file, then for the output file. Programs without a row refuse instead.
struct Asserts {
  const char* program;
  int in_line;
  const char* in_expr;
  int out_line;
  const char* out_expr;
};

const Asserts kAsserts[] = {
    {"tamvire_murdak_ac", 49, "freopen(\"tamvire.in\", \"r\", stdin)", 50,
     "freopen(\"tamvire.out\", \"w\", stdout)"},
    {"murdak_ok_zol", 138, "freopen(\"ostrevin.in\", \"r\", stdin)", 139,
     "freopen(\"ostrevin.out\", \"w\", stdout)"},
    {"stones_murdak_ok", 36, "freopen(\"stones.in\", \"r\", stdin)", 37,
     "freopen(\"stones.out\", \"w\", stdout)"},
    {"castle_murdak_const", 35, "freopen(TASK\".in\", \"r\", stdin)", 36,
     "freopen(TASK\".out\", \"w\", stdout)"},
    {"castle_murdak_sqrt", 35, "freopen(TASK\".in\", \"r\", stdin)", 36,
     "freopen(TASK\".out\", \"w\", stdout)"},
};

const Asserts* asserts_of(const std::string& program) {
  for (const Asserts& a : kAsserts)
    if (program == a.program) return &a;
  return nullptr;
}

// Per task an input that some program refuses or asserts on by itself.
std::string awkward_input(const std::string& task) {
  if (task == "tamvire") return "1001 0\n0\n";  // beyond group 1, no query for group 2
  if (task == "ostrevin") return "0\n";
  if (task == "stones") return "0\n";           // below the groups' count
  return "0\n";                                 // castle: below vesk_50's range
}

class Reopen : public ::testing::TestWithParam<std::string> {};

TEST_P(Reopen, MissingInput) {
  const std::string p = GetParam(), task = programs::task_of(p);
  const harness::Result r = harness::run(p, task, {});
  if (const Asserts* a = asserts_of(p)) {
    EXPECT_TRUE(outcome::asserted(r, p, a->in_line, a->in_expr));
    EXPECT_FALSE(r.out_exists) << "the output is reopened after the input";
  } else {
    EXPECT_TRUE(outcome::refused(r, p, "cannot open " + task + ".in"));
  }
}

TEST_P(Reopen, OutputThatCannotBeCreated) {
  const std::string p = GetParam(), task = programs::task_of(p);
  const harness::Result r =
      harness::run(p, task, {{task + ".in", awkward_input(task)}, {task + ".out/", ""}});
  if (const Asserts* a = asserts_of(p)) {
    EXPECT_TRUE(outcome::asserted(r, p, a->out_line, a->out_expr));
  } else {
    EXPECT_TRUE(r.exited && r.status == 1 && r.err == p + ": cannot create " + task + ".out\n")
        << harness::describe(r);
  }
}

TEST_P(Reopen, NeitherFile) {
  const std::string p = GetParam(), task = programs::task_of(p);
  const harness::Result r = harness::run(p, task, {{task + ".out/", ""}});
  if (const Asserts* a = asserts_of(p)) {
    EXPECT_TRUE(outcome::asserted(r, p, a->in_line, a->in_expr));
  } else {
    EXPECT_TRUE(r.exited && r.status == 1 && r.err == p + ": cannot open " + task + ".in\n")
        << harness::describe(r);
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, Reopen, ::testing::ValuesIn(programs::of_task()),
                         [](const auto& info) { return info.param; });

}  // namespace
