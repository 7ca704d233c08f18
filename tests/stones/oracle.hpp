#pragma once
// Task stones in the tests: a test as the programs' read_int calls take it
// (tests/common/reading.hpp), the answer each program is expected to give
// for it by the answer rule (tests/common/stones_rule.hpp) or, for the
// partial programs, by what their method is meant to find, and the check
// that holds for any run whatever the program's refusals are.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "outcome.hpp"
#include "programs.hpp"
#include "reading.hpp"
#include "stones_rule.hpp"  // stones::rule

namespace stones {

inline const std::vector<std::string>& programs() {
  static const std::vector<std::string> v = programs::of_task("stones");
  return v;
}

// A stones test as read_int reads it: scanf "%lld", a number beyond the
// signed 32-bit range refused where it is read, a failed read leaving its
// place as it was (0 for the coordinates, the count unset).
struct Test {
  std::optional<long long> count;  // empty when no number stood first
  std::vector<int> read;           // the coordinates up to the last number that can be read
  long long zeros = 0;             // the rest of the n, read as 0
  int wide_at = -2;                // the first read beyond 32 bits: -1 the count, i coordinate i
  std::vector<int> coords() const {
    std::vector<int> c = read;
    c.resize(read.size() + zeros, 0);
    return c;
  }
};

inline Test read_test(const std::string& text) {
  reading::Input in(text);
  Test t;
  auto wide = [](const reading::Number& v) {
    return v.got == 1 && (v.value < INT_MIN || v.value > INT_MAX);
  };
  const reading::Number c = in.scan_number();
  if (wide(c)) {
    t.wide_at = -1;
    return t;
  }
  if (c.got == 1) t.count = c.value;
  const long long n = t.count.value_or(0);
  // Each read that changes anything takes a byte: past size + 1 reads
  // every one fails where the last did, and the rest read as 0.
  const long long reads = std::min<long long>(n, static_cast<long long>(text.size()) + 1);
  for (long long i = 0; i < reads; ++i) {
    const reading::Number v = in.scan_number();
    if (wide(v)) {
      t.wide_at = static_cast<int>(i);
      break;
    }
    t.read.push_back(v.got == 1 ? static_cast<int>(v.value) : 0);
  }
  if (t.wide_at == -2 && n > reads) t.zeros = n - reads;
  return t;
}

inline std::vector<int> coords_of(const std::string& text) { return read_test(text).coords(); }

// n minus the most coordinates in a window [s, s + n - 1] with s in
// from .. to: the brute force's rule. A best s is an end of the range or
// one at which a coordinate enters or leaves the window.
inline long long rule_over_starts(const std::vector<int>& coords, long long from, long long to) {
  const long long n = static_cast<long long>(coords.size());
  std::vector<long long> c(coords.begin(), coords.end());
  std::sort(c.begin(), c.end());
  std::vector<long long> starts = {from, to};
  for (long long x : c)
    for (long long s : {x, x - n + 1}) starts.push_back(std::clamp(s, from, to));
  long long most = 0;
  for (long long s : starts)
    most = std::max<long long>(most, std::upper_bound(c.begin(), c.end(), s + n - 1) -
                                         std::lower_bound(c.begin(), c.end(), s));
  return n - most;
}

// The most coordinates in a window starting at one of the `starts`
// smallest coordinates, counted directly.
inline long long most_from_smallest(const std::vector<int>& coords, long long starts) {
  const long long n = static_cast<long long>(coords.size());
  std::vector<long long> c(coords.begin(), coords.end());
  std::sort(c.begin(), c.end());
  long long most = 0;
  for (long long i = 0; i < std::min(n, starts); ++i) {
    long long in = 0;
    for (long long x : c) in += c[i] <= x && x <= c[i] + n - 1;
    most = std::max(most, in);
  }
  return most;
}

inline std::string line(long long v) { return std::to_string(v) + "\n"; }

// What n = 0 prints: each program's start value.
inline long long empty_answer(const std::string& program) {
  if (program == "stones_bisect" || program == "stones_first_hundred") return 2000000000;
  if (program == "stones_lower_bound") return 2147483647;
  return 0;
}

// The bisect programs keep their count in a global: a file without one reads as n = 0.
inline bool count_reads_as_zero(const std::string& program) {
  return program == "stones_bisect" || program == "stones_first_hundred";
}

// A group build's limits as asserted: line and expression text, from programs.cmake.
inline std::string limit_n_text(const std::string& p) {
  return programs::limit_text(p, "MIN_N") + " <= n && n <= " + programs::limit_text(p, "MAX_N");
}
inline std::string limit_coord_text(const std::string& p) {
  return programs::limit_text(p, "MIN_COORD") + " <= stones[i] && stones[i] <= " +
         programs::limit_text(p, "MAX_COORD");
}
const int kLimitNLine = 8, kLimitCoordLine = 12;

// The assertion a group build is to report on `t`, if any: where the
// count read, or a coordinate read before any beyond 32 bits, breaks the
// group's limit.
inline std::optional<std::pair<int, std::string>> broken_limit(const std::string& p, const Test& t) {
  if (!programs::has_limit(p, "MAX_N") || !t.count) return std::nullopt;
  const long long n = *t.count;
  if (n < programs::limit(p, "MIN_N") || n > programs::limit(p, "MAX_N"))
    return std::make_pair(kLimitNLine, limit_n_text(p));
  if (!programs::has_limit(p, "MAX_COORD")) return std::nullopt;
  std::vector<int> seen = t.read;
  if (t.zeros > 0) seen.push_back(0);
  for (int x : seen)
    if (x < programs::limit(p, "MIN_COORD") || x > programs::limit(p, "MAX_COORD"))
      return std::make_pair(kLimitCoordLine, limit_coord_text(p));
  return std::nullopt;
}

// An answer of `program` to the test as read: exact by the rule, over
// the brute force's starts for it, and for the partial program exact
// where a best window starts at one of its first stones, else not below.
inline ::testing::AssertionResult right_answer(const std::string& program, const Test& t,
                                               const harness::Result& r) {
  const std::vector<int> c = t.coords();
  const long long n = static_cast<long long>(c.size());
  if (n == 0) return outcome::answered(r, line(empty_answer(program)));
  if (program == "stones_brute_force")
    return outcome::answered(r, line(rule_over_starts(c, programs::limit(program, "START_FROM"),
                                                      programs::limit(program, "START_TO"))));
  const long long best = rule(c);
  if (!programs::has_limit(program, "STARTS")) return outcome::answered(r, line(best));
  const long long starts = programs::limit(program, "STARTS");
  if (n <= starts || n - most_from_smallest(c, starts) == best)
    return outcome::answered(r, line(best));
  auto res = outcome::answered(r);
  if (!res) return res;
  if (r.out != line(std::atoll(r.out.c_str())) || std::atoll(r.out.c_str()) < best)
    return ::testing::AssertionFailure() << "expected an answer of at least " << best << ", got ["
                                         << r.out << "]";
  return ::testing::AssertionSuccess();
}

// What holds for any run of `program` on `input`: it ends by itself; a
// group build asserts exactly where the input breaks its limit; otherwise
// it refuses (one line, any reason) or, where the test as read has an
// answer (a count read, not negative, within the program's table, no
// number beyond 32 bits), answers it rightly.
inline ::testing::AssertionResult holds(const std::string& program, const std::string& input,
                                        const harness::Result& r) {
  if (auto e = outcome::ended(r); !e) return e;
  Test t = read_test(input);
  if (auto limit = broken_limit(program, t)) return outcome::asserted(r, program, limit->first, limit->second);
  if (outcome::refused(r, program)) return ::testing::AssertionSuccess();
  const bool counted = t.count || count_reads_as_zero(program);
  const long long n = t.count.value_or(0);
  if (!counted || t.wide_at != -2 || n < 0 || n > programs::limit(program, "STONES"))
    return outcome::refused(r, program);
  return right_answer(program, t, r);
}

// A stones input: the count, then the coordinates.
inline std::string input(long long n, const std::vector<long long>& coords) {
  std::ostringstream s;
  s << n << '\n';
  for (size_t i = 0; i < coords.size(); ++i) s << coords[i] << (i + 1 < coords.size() ? ' ' : '\n');
  return s.str();
}

// A run named in a failure message.
inline std::string shown(const std::string& program, const std::string& input) {
  return program + " on [" + input.substr(0, 200) + "]";
}

// The row checks of the tables: an exact answer, or a refusal with its reason.
inline ::testing::AssertionResult answers(const std::string& program, const std::string& input,
                                          long long v) {
  auto res = outcome::answered(outcome::run(program, input), line(v));
  if (!res) res << "\n  " << shown(program, input);
  return res;
}
inline ::testing::AssertionResult refuses(const std::string& program, const std::string& input,
                                          const std::string& reason) {
  auto res = outcome::refused(outcome::run(program, input), program, reason);
  if (!res) res << "\n  " << shown(program, input);
  return res;
}
inline ::testing::AssertionResult asserts(const std::string& program, const std::string& input,
                                          int at, const std::string& expr) {
  auto res = outcome::asserted(outcome::run(program, input), program, at, expr);
  if (!res) res << "\n  " << shown(program, input);
  return res;
}

// A row of a table of tests and their answers.
struct AnswerCase {
  const char* input;
  long long expected;
};

const std::string kWide = "a number lies outside the signed 32-bit range";

}  // namespace stones
