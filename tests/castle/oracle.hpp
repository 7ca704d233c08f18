#pragma once
// What each castle program is to print for a number it reads, from an
// exact integer oracle of the answer rule (castle_rule.hpp), its start
// values and its search bounds (programs.cmake), and the runs that check it.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "castle_rule.hpp"  // castle::tri, castle::rule
#include "outcome.hpp"
#include "programs.hpp"
#include "reading.hpp"

namespace castle {

// T(a) as a signed 64-bit value (a up to 2^32 - 1).
inline long long T(long long a) { return (long long)tri(a); }

inline const std::vector<std::string>& programs() {
  static const std::vector<std::string> v = programs::of_task("castle");
  return v;
}

// An expected run: an answer, a refusal (any reason when `text` is
// empty) or an assertion report at `line`.
struct Outcome {
  enum Kind { kAnswer, kReject, kAssert } kind;
  std::string text;  // the output line, the reason, or the asserted expression
  int line = 0;
};

inline Outcome answer(long long k) { return {Outcome::kAnswer, std::to_string(k) + "\n"}; }
inline Outcome rejected(const std::string& why = "") { return {Outcome::kReject, why}; }
inline Outcome asserted(int line, const std::string& expr) { return {Outcome::kAssert, expr, line}; }

inline ::testing::AssertionResult matches(const harness::Result& r, const std::string& program,
                                          const Outcome& want) {
  switch (want.kind) {
    case Outcome::kAnswer: return outcome::answered(r, want.text);
    case Outcome::kReject: return outcome::refused(r, program, want.text);
    default: return outcome::asserted(r, program, want.line, want.text);
  }
}

// vesk_50's assertion, at line 16 of its source.
const int kVeskLine = 16;
inline std::string vesk_limit() {
  return "x >= " + programs::limit_text("vesk_50", "MIN_X") +
         " && x <= (long long)" + programs::limit_text("vesk_50", "MAX_X");
}

// Whether a program answers n by the answer rule (not by a start value,
// a bound of its search, a refusal or an assertion).
inline bool by_rule(const std::string& p, long long n) {
  if (n < 1) return false;
  if (programs::has_limit(p, "N_TO")) return n <= programs::limit(p, "N_TO");
  if (programs::has_limit(p, "MAX_X")) return n <= programs::limit(p, "MAX_X");
  if (programs::has_limit(p, "HI")) return rule(n) < programs::limit(p, "HI");
  return true;
}

// The expected outcome of each program for the number n it has read.
inline Outcome expected(const std::string& p, long long n) {
  if (p == "castle_murdak_const") {
    if (n < programs::limit(p, "N_FROM") || n > programs::limit(p, "N_TO"))
      return rejected("n = " + std::to_string(n) + " lies outside 0 .. 2^62 - 1");
    return answer(n == 0 ? 1 : rule(n));  // the start value k = 1
  }
  if (p == "vesk_50" && (n < programs::limit(p, "MIN_X") || n > programs::limit(p, "MAX_X")))
    return asserted(kVeskLine, vesk_limit());
  if (programs::has_limit(p, "HI")) {
    // The searches keep lo in LO .. HI - 1.
    const long long lo = programs::limit(p, "LO"), hi = programs::limit(p, "HI");
    return answer(n < 0 ? lo : std::clamp(rule(n), lo, hi - 1));
  }
  if (p == "castle_murdak_sqrt") return answer(n <= 0 ? 1 : rule(n));
  throw std::logic_error("no castle program " + p);
}

// The number a program reads from `input`, as its reading call takes it:
// scanf "%lld" (castle/scanf_number.hpp) refuses what it cannot store;
// std::cin (castle/cin_number.hpp) refuses a file of white space only,
// and stores 0 for no number, the nearest end for one beyond 64 bits.
// Empty where the program is to refuse; `above` marks a number beyond
// 2^63 - 1 that std::cin stored as its top.
inline std::optional<long long> number_read(const std::string& p, const std::string& input,
                                            bool* above = nullptr) {
  reading::Input in(input);
  if (p == "castle_murdak_const" || p == "castle_murdak_sqrt") {
    const reading::Number v = in.scan_number();
    if (v.got != 1 || v.beyond) return std::nullopt;
    return v.value;
  }
  long long stored = 0;
  bool blank = true;
  for (unsigned char c : input) blank = blank && (c == ' ' || (c >= '\t' && c <= '\r'));
  if (blank) return std::nullopt;
  const bool ok = in.stream_number(64, &stored).has_value();
  if (above) *above = !ok && stored == 9223372036854775807LL;
  return stored;
}

// The expected outcome of `p` on `input`: castle_bsearch_wide refuses a
// number above the 64-bit range (vesk_50 asserts its limit before that).
inline Outcome expected_on(const std::string& p, const std::string& input) {
  bool above = false;
  const auto n = number_read(p, input, &above);
  if (!n) return rejected();
  if (above && p == "castle_bsearch_wide") return rejected();
  return expected(p, *n);
}

inline ::testing::AssertionResult runs_as(const std::string& program, const std::string& input,
                                          const Outcome& want, double timeout_s = 60) {
  auto m = matches(outcome::run(program, input, timeout_s), program, want);
  if (!m) m << " (" << program << ", input [" << input.substr(0, 100) << "])";
  return m;
}

inline ::testing::AssertionResult runs_as(const std::string& program, long long n,
                                          double timeout_s = 60) {
  return runs_as(program, std::to_string(n) + "\n", expected(program, n), timeout_s);
}

// Runs `program` on T(a) + d for each a and offset d.
inline void around_triangular(const std::string& program, const std::vector<long long>& as,
                              const std::vector<long long>& offsets = {-1, 0, 1}) {
  for (long long a : as)
    for (long long d : offsets) EXPECT_TRUE(runs_as(program, T(a) + d)) << "a = " << a;
}

}  // namespace castle
