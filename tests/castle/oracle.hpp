#pragma once
// What each castle program is to print for a number it reads, from an
// exact integer oracle of the answer rule, and the runs that check it.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "castle_rule.hpp"  // castle::tri, castle::rule
#include "harness.hpp"

namespace castle {

// T(a) as a signed 64-bit value (a up to 2^32 - 1).
inline long long T(long long a) { return (long long)tri(a); }

// One run as the test sees it.
struct Outcome {
  enum Kind { kAnswer, kReject, kAssert } kind;
  std::string text;  // the output file (answer), or standard error
};

inline Outcome answer(long long k) { return {Outcome::kAnswer, std::to_string(k) + "\n"}; }
inline Outcome rejected(const std::string& program, const std::string& why) {
  return {Outcome::kReject, program + ": " + why + "\n"};
}
inline Outcome asserted(const std::string& program, int line, const std::string& expr) {
  return {Outcome::kAssert, harness::assert_report(program, line, expr)};
}

const long long kMaxConst = (1LL << 62) - 1;
const long long kMax = 9223372036854775807LL;
const long long kMin = -kMax - 1;

// The sanitizer build runs every program several times slower: the long
// seeded sweeps then take fewer cases.
#if defined(__SANITIZE_ADDRESS__)
const bool kSanitized = true;
#else
const bool kSanitized = false;
#endif

// Whether a program answers n by the answer rule (not by a start value,
// a bound of its search or a rejection).
inline bool by_rule(const std::string& program, long long n) {
  if (n < 1) return false;
  if (program == "castle_murdak_const") return n <= kMaxConst;
  if (program == "castle_bsearch") return n < T(2000000000);
  if (program == "vesk_50") return n <= 1000000000;
  return true;
}

const char* const kPrograms[] = {"castle_murdak_const", "castle_bsearch", "castle_bsearch_wide",
                                 "vesk_50", "castle_murdak_sqrt"};
const std::string kVeskLimit = "x >= 1 && x <= (long long)1e9";

// The expected outcome of each program for the number n it has read.
inline Outcome expected(const std::string& program, long long n) {
  if (program == "castle_murdak_const") {
    if (n < 0 || n > kMaxConst)
      return rejected(program, "n = " + std::to_string(n) + " lies outside 0 .. 2^62 - 1");
    return answer(n == 0 ? 1 : rule(n));
  }
  if (program == "castle_bsearch") return answer(n <= 0 ? 1 : std::min(rule(n), 1999999999LL));
  if (program == "castle_bsearch_wide") return answer(n <= 0 ? 0 : rule(n));
  if (program == "vesk_50") {
    if (n < 1 || n > 1000000000) return asserted(program, 16, kVeskLimit);
    return answer(rule(n));
  }
  if (program == "castle_murdak_sqrt") return answer(n <= 0 ? 1 : rule(n));
  throw std::logic_error("no castle program " + program);
}

// Checks a run against an outcome: an answer exits 0 with nothing on
// standard error; a rejection exits 1 with an empty output file; an
// assertion ends by SIGABRT with nothing written.
inline ::testing::AssertionResult matches(const harness::Result& r, const Outcome& want) {
  bool ok = false;
  switch (want.kind) {
    case Outcome::kAnswer:
      ok = r.exited && r.status == 0 && r.err.empty() && r.out_exists && r.out == want.text;
      break;
    case Outcome::kReject:
      ok = r.exited && r.status == 1 && r.err == want.text && (!r.out_exists || r.out.empty());
      break;
    case Outcome::kAssert:
      ok = !r.exited && r.signal == SIGABRT && r.err == want.text &&
           (!r.out_exists || r.out.empty());
      break;
  }
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "want [" << want.text << "], got " << harness::describe(r);
}

inline ::testing::AssertionResult runs_as(const std::string& program, const std::string& input,
                                          const Outcome& want, double timeout_s = 60) {
  auto r = harness::run_input(program, "castle", input, timeout_s);
  auto m = matches(r, want);
  if (!m) m << " (input [" << input << "])";
  return m;
}

inline ::testing::AssertionResult runs_as(const std::string& program, long long n,
                                          double timeout_s = 60) {
  return runs_as(program, std::to_string(n) + "\n", expected(program, n), timeout_s);
}

}  // namespace castle
