#pragma once
// Task stones in the tests: the answer rule (stones_rule.hpp), a reading
// of a test as the programs' scanf "%d" calls read it, and the outcome each
// program is expected to have on an input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "harness.hpp"
#include "stones_rule.hpp"  // stones::rule

namespace stones {

// The same over the starts -10000 .. 10000 only (the brute force's).
// A best one of these begins at a coordinate in range or at 10000.
inline long long rule_in_range(const std::vector<int>& coords) {
  const long long n = static_cast<long long>(coords.size());
  std::vector<long long> starts{10000};
  for (int x : coords)
    if (-10000 <= x && x <= 10000) starts.push_back(x);
  long long most = 0;
  for (long long s : starts) {
    long long in = 0;
    for (int x : coords) in += (s <= x && x <= s + n - 1);
    most = std::max(most, in);
  }
  return n - most;
}

// The numbers of a file as successive scanf "%d" calls read them (glibc):
// white space skipped, an optional sign, digits. A failed call stores
// nothing and consumes a sign it saw, but not the character after it.
// A number beyond the signed 32-bit range sets `wide` (the programs
// refuse it where they read it).
class Scanner {
 public:
  explicit Scanner(std::string text) : s_(std::move(text)) {}
  bool wide = false;
  bool at_end = false;  // a failed call reached the end of the file
  std::optional<int> next() {
    while (p_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[p_]))) ++p_;
    size_t q = p_;
    if (q < s_.size() && (s_[q] == '+' || s_[q] == '-')) ++q;
    if (q >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[q]))) {
      at_end = q >= s_.size();
      p_ = q;
      return std::nullopt;
    }
    size_t e = q;
    while (e < s_.size() && std::isdigit(static_cast<unsigned char>(s_[e]))) ++e;
    long long v = 0;  // saturates past the 32-bit range
    for (size_t d = q; d < e; ++d) v = std::min(v * 10 + (s_[d] - '0'), 1LL << 40);
    if (s_[p_] == '-') v = -v;
    p_ = e;
    if (v < INT_MIN || v > INT_MAX) wide = true;
    return static_cast<int>(wide ? 0 : v);
  }

 private:
  std::string s_;
  size_t p_ = 0;
};

// What a run is to show: an answer (the output file's bytes), a
// rejection (one line on standard error, exit 1, empty output; with any
// reason when `text` is the bare program name) or an assertion report
// (abnormal end, nothing written).
struct Outcome {
  enum Kind { kAnswer, kRejected, kAsserted } kind;
  std::string text;
};

inline Outcome answer(long long v) { return {Outcome::kAnswer, std::to_string(v) + "\n"}; }
inline Outcome rejected(const std::string& program, const std::string& reason = "") {
  return {Outcome::kRejected, reason.empty() ? program : program + ": " + reason + "\n"};
}
inline Outcome asserted(const std::string& program, int line, const std::string& expr) {
  return {Outcome::kAsserted, harness::assert_report(program, line, expr)};
}

inline ::testing::AssertionResult matches(const harness::Result& r, const Outcome& e) {
  bool ok = false;
  switch (e.kind) {
    case Outcome::kAnswer:
      ok = r.exited && r.status == 0 && r.err.empty() && r.out_exists && r.out == e.text;
      break;
    case Outcome::kRejected: {
      const bool any = e.text.find(':') == std::string::npos;  // a bare program name
      const bool line = !r.err.empty() && r.err.back() == '\n' &&
                        r.err.find('\n') == r.err.size() - 1;
      ok = r.exited && r.status == 1 && r.out_exists && r.out.empty() && line &&
           (any ? r.err.rfind(e.text + ": ", 0) == 0 && r.err.size() > e.text.size() + 3
                : r.err == e.text);
      break;
    }
    case Outcome::kAsserted:
      ok = !r.exited && r.signal == SIGABRT && r.err == e.text && (!r.out_exists || r.out.empty());
      break;
  }
  if (ok) return ::testing::AssertionSuccess();
  static const char* kinds[] = {"answer", "rejection", "assertion"};
  return ::testing::AssertionFailure() << "expected " << kinds[e.kind] << " [" << e.text
                                       << "], got " << harness::describe(r);
}

// A row of a table of tests and their answers.
struct AnswerCase {
  const char* input;
  long long expected;
};

// Runs `program` on "stones.in" = input and checks the outcome.
inline ::testing::AssertionResult runs_to(const std::string& program, const std::string& input,
                                          const Outcome& e) {
  auto res = matches(harness::run_input(program, "stones", input), e);
  if (!res) res << "\n  program " << program << ", input [" << input.substr(0, 200) << "]";
  return res;
}

const std::vector<std::string> kPrograms = {
    "stones_murdak_ok",   "stones_bisect",         "stones_first_hundred",
    "stones_lower_bound", "stones_brask_subtask2", "stones_brask_subtask1",
    "stones_brute_force"};

const std::string kLimitN = "1 <= n && n <= 1000";
const std::string kLimitCoord = "-10000 <= stones[i] && stones[i] <= 10000";

// The outcome `program` is expected to have on `input`: its own reading,
// its own refusals and assertions, its n = 0 value, and otherwise the
// answer rule (over its own window starts for the partial programs).
const std::string kWide = "a number lies outside the signed 32-bit range";

inline Outcome model(const std::string& program, const std::string& input) {
  Scanner in(input);
  std::optional<int> count = in.next();
  if (in.wide) return rejected(program, kWide);
  const bool bisect = program == "stones_bisect" || program == "stones_first_hundred";
  const bool group = program == "stones_brask_subtask2" || program == "stones_brask_subtask1";
  if (!count && !bisect)
    return rejected(program, in.at_end ? "the test ends early, in n" : "a token in n is not a number");
  const long long n = count.value_or(0);
  if (group && !(1 <= n && n <= 1000)) return asserted(program, 8, kLimitN);
  if (n < 0) return rejected(program, "n = " + std::to_string(n) + " is a negative count");
  const long long most = program == "stones_murdak_ok" ? 100010 : bisect ? 100499 : 100000000;
  if (n > most)
    return rejected(program, "n = " + std::to_string(n) + " lies beyond the " +
                                 (most == 100000000 ? "bound" : "table") + " of " +
                                 std::to_string(most) + " stones");
  std::vector<int> c(n, 0);
  for (long long i = 0; i < n; ++i) {
    if (auto v = in.next()) c[i] = *v;
    if (in.wide) return rejected(program, kWide);
    if (program == "stones_brask_subtask1" && !(-10000 <= c[i] && c[i] <= 10000))
      return asserted(program, 12, kLimitCoord);
  }
  std::vector<long long> s(c.begin(), c.end());
  std::sort(s.begin(), s.end());
  if (n == 0) {
    if (bisect) return answer(2000000000);
    if (program == "stones_lower_bound") return answer(2147483647);
    return answer(0);
  }
  // The first window start tried whose limit stones[i] + n leaves 32 bits.
  auto too_far = [&](long long starts) -> std::optional<Outcome> {
    for (long long i = 0; i < starts; ++i)
      if (s[i] + n > INT_MAX)
        return rejected(program, "stone " + std::to_string(s[i]) + " + n = " +
                                     std::to_string(n) + " lies outside the signed 32-bit range");
    return std::nullopt;
  };
  if (program == "stones_murdak_ok") {
    // The scan's last test for start j is the first stone past its
    // window, when there is one: that difference must fit.
    for (long long j = 0; j < n; ++j) {
      auto past = std::lower_bound(s.begin(), s.end(), s[j] + n);
      if (past != s.end() && *past - s[j] > INT_MAX)
        return rejected(program, "stone " + std::to_string(*past) + " - stone " +
                                     std::to_string(s[j]) + " lies outside the signed 32-bit range");
    }
  } else if (bisect) {
    // Each start tried forms stones[i] + n once the search runs (n >= 2).
    const long long starts = program == "stones_bisect" ? n : std::min(n, 100LL);
    if (n >= 2)
      if (auto r = too_far(starts)) return *r;
    if (program == "stones_first_hundred") {
      long long best = n;
      for (long long i = 0; i < starts; ++i)
        best = std::min<long long>(
            best, n - (std::lower_bound(s.begin(), s.end(), s[i] + n) - s.begin() - i));
      return answer(best);
    }
  } else if (program != "stones_brute_force") {
    if (auto r = too_far(n)) return *r;
  }
  return answer(program == "stones_brute_force" ? rule_in_range(c) : rule(c));
}

// A stones input: the count, then the coordinates.
inline std::string input(long long n, const std::vector<long long>& coords) {
  std::ostringstream s;
  s << n << '\n';
  for (size_t i = 0; i < coords.size(); ++i) s << coords[i] << (i + 1 < coords.size() ? ' ' : '\n');
  return s.str();
}

inline std::vector<int> coords_of(const std::string& text) {
  Scanner in(text);
  int n = in.next().value_or(0);
  std::vector<int> c(std::max(n, 0), 0);
  for (auto& x : c) x = in.next().value_or(0);
  return c;
}

}  // namespace stones
