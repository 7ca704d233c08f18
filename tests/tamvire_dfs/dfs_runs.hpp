#pragma once
// The depth-first tamvire programs, the limits the group builds assert,
// and the checks of one run.

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "harness.hpp"

namespace dfs {

const std::vector<std::string> kWindowBuilds = {"tamvire_group1", "tamvire_group2",
                                                "tamvire_group3", "tamvire_window"};
const std::vector<std::string> kPrograms = {"tamvire_group1", "tamvire_group2",
                                            "tamvire_group3", "tamvire_window",
                                            "tamvire_band"};

const int kMaxn = 100179;

#if defined(__SANITIZE_ADDRESS__)
const bool kSanitized = true;
#else
const bool kSanitized = false;
#endif

// The assertion a group build makes on n and m (right after reading them)
// or on q (right after reading it); line 0 when it passes.
struct Limit {
  int line = 0;
  std::string expr;
};

inline bool group_build(const std::string& p) {
  return p == "tamvire_group1" || p == "tamvire_group2" || p == "tamvire_group3";
}

inline long long cap(const std::string& p) { return p == "tamvire_group1" ? 1000 : 100000; }

inline Limit nm_limit(const std::string& p, long long n, long long m) {
  if (!group_build(p)) return {};
  const std::string c = std::to_string(cap(p));
  if (n > cap(p)) return {68, "n <= " + c};
  if (m > cap(p)) return {69, "m <= " + c};
  return {};
}

inline Limit q_limit(const std::string& p, long long q) {
  if (!group_build(p)) return {};
  if (p == "tamvire_group2") return q != 1 ? Limit{83, "q == 1"} : Limit{};
  return q > cap(p) ? Limit{83, "q <= " + std::to_string(cap(p))} : Limit{};
}

inline Limit failed_limit(const std::string& p, long long n, long long m, long long q) {
  const Limit first = nm_limit(p, n, m);
  return first.line ? first : q_limit(p, q);
}

inline bool fits(const std::string& p, long long n, long long m, long long q) {
  return failed_limit(p, n, m, q).line == 0;
}

inline ::testing::AssertionResult answers(const harness::Result& r) {
  if (r.exited && r.status == 0 && r.err.empty() && r.out_exists)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << harness::describe(r);
}

// A normal run that wrote exactly `out`.
inline void expect_output(const std::string& p, const std::string& input,
                          const std::string& out) {
  const auto r = harness::run_input(p, "tamvire", input);
  EXPECT_TRUE(answers(r)) << p << "\ninput:\n" << input.substr(0, 300);
  EXPECT_EQ(r.out, out) << p << "\ninput:\n" << input.substr(0, 300);
}

// The assertion report at `line` for `expr`, an abnormal end, an empty
// output file.
inline ::testing::AssertionResult asserted(const harness::Result& r, const std::string& p,
                                           const Limit& limit) {
  if (!r.exited && r.signal == SIGABRT && r.out_exists && r.out.empty() &&
      r.err == harness::assert_report(p, limit.line, limit.expr))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "expected " << harness::assert_report(p, limit.line, limit.expr)
         << "got " << harness::describe(r);
}

// A refusal: exactly "<program>: <reason>\n" on standard error, status 1,
// an empty output file.
inline ::testing::AssertionResult refused(const harness::Result& r, const std::string& p,
                                          const std::string& reason) {
  if (r.exited && r.status == 1 && r.out_exists && r.out.empty() &&
      r.err == p + ": " + reason + "\n")
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected refusal [" << reason << "], got "
                                       << harness::describe(r);
}

}  // namespace dfs
