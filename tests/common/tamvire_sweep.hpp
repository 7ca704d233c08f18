#pragma once
// What a sweep over hostile input expects of a tamvire program, from
// outside its checks: the test as the program's reading calls read it
// (reading.hpp), the limits of programs.cmake and the answer rule
// (tamvire_rule). A run that reads every number it needs, within the
// program's vertex range, must answer by the rule; one whose reading fails
// must be refused (any one-line reason); a vertex outside the range may be
// refused or answered by the rule; a test group's broken limit is asserted
// at its fixed site.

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
#include "tamvire_rule.hpp"

namespace tamvire_sweep {

// How a program reads a number (its documented reading calls):
// kRequired read_number (refused unless read), kOptional read_int (kept
// at 0 unless read), kStream std::cin >> int (nothing once failed),
// kStreamRequired the same, refused when the stream has failed. Every
// call refuses a number beyond 32 bits.
enum Call { kRequired, kOptional, kStream, kStreamRequired };

struct Reading {
  const char* program;
  const char* body;  // "order", "brute" or "dfs": which suite runs it
  Call n, m, q;      // m after a kOptional n is read only if n was
  // A partial method's "-1" is accepted for ranges of this many vertices
  // (combos tries cycles in decreasing order only).
  int misses_from = 0, misses_to = -1;
};

// Edge ends and query bounds are always read with read_number.
inline const std::vector<Reading>& readings() {
  static const std::vector<Reading> all = {
      {"tamvire_murdak_ac", "order", kRequired, kRequired, kRequired},
      {"tamvire_perm6", "order", kStream, kStream, kRequired},
      {"tamvire_perm5", "order", kOptional, kOptional, kOptional},
      {"tamvire_tuples", "brute", kStream, kStream, kStreamRequired},
      {"tamvire_combos", "brute", kStream, kStream, kStreamRequired, 4, 5},
      {"tamvire_group3", "dfs", kOptional, kOptional, kOptional},
      {"tamvire_group1", "dfs", kOptional, kOptional, kOptional},
      {"tamvire_group2", "dfs", kOptional, kOptional, kOptional},
      {"tamvire_window", "dfs", kOptional, kOptional, kOptional},
      {"tamvire_band", "dfs", kOptional, kOptional, kOptional},
  };
  return all;
}

inline const Reading& reading_of(const std::string& p) {
  for (const Reading& r : readings())
    if (p == r.program) return r;
  throw std::logic_error("no reading declared for " + p);
}

// The programs of programs.cmake's task tamvire whose body is `body`
// ("dfs"), or not (`!body` prefix, e.g. "!dfs").
inline std::vector<std::string> programs_of(const std::string& body) {
  const bool negate = body[0] == '!';
  const std::string b = negate ? body.substr(1) : body;
  std::vector<std::string> v;
  for (const std::string& p : programs::of_task("tamvire"))
    if ((b == reading_of(p).body) != negate) v.push_back(p);
  return v;
}

// The fixed assertion sites of the group builds, in their own .cpp:
// n and m right after they are read, q right after it is read.
struct Site {
  int line;
  std::string expression;
};
inline Site n_site(const std::string& p) { return {68, "n <= " + programs::limit_text(p, "MAX_N")}; }
inline Site m_site(const std::string& p) { return {69, "m <= " + programs::limit_text(p, "MAX_M")}; }
inline Site q_site(const std::string& p) {
  if (programs::has_limit(p, "QUERIES")) return {83, "q == " + programs::limit_text(p, "QUERIES")};
  return {83, "q <= " + programs::limit_text(p, "MAX_Q")};
}

// The limit site a group build asserts for counts n, m (q empty: before
// q is read), if any.
inline std::optional<Site> broken_limit(const std::string& p, long long n, long long m,
                                        std::optional<long long> q) {
  if (!programs::has_limit(p, "MAX_N")) return std::nullopt;
  if (!q) {
    if (n > programs::limit(p, "MAX_N")) return n_site(p);
    if (m > programs::limit(p, "MAX_M")) return m_site(p);
    return std::nullopt;
  }
  const bool ok = programs::has_limit(p, "QUERIES") ? *q == programs::limit(p, "QUERIES")
                                                    : *q <= programs::limit(p, "MAX_Q");
  return ok ? std::nullopt : std::optional<Site>(q_site(p));
}

// The vertices a program serves for certain: its key range or table, or
// (for the brute forces) numbers far from the 32-bit ends.
inline std::pair<long long, long long> vertex_range(const std::string& p) {
  if (programs::has_limit(p, "KEYS_FROM"))
    return {programs::limit(p, "KEYS_FROM"), programs::limit(p, "KEYS_TO")};
  if (programs::has_limit(p, "VERTICES")) return {1, programs::limit(p, "VERTICES")};
  return {-(1LL << 30), 1LL << 30};
}

struct Expected {
  bool answer = false;  // may answer (then by the rule, for `test`)
  bool refuse = false;  // may be refused
  std::optional<Site> assertion;  // may assert
  tamvire_rule::Test test;        // as read, up to where the reading stopped
};

namespace detail {

// One number by `call`: the value, or empty when not read; `fault` is set
// when the program refuses at this call.
inline std::optional<long long> read(reading::Input& in, Call call, bool& fault) {
  if (call == kStream || call == kStreamRequired) {
    long long stored = 0;
    const bool failed_before = in.stream_failed();
    auto v = in.stream_number(32, &stored);
    if (!v && !failed_before && (stored == INT_MAX || stored == INT_MIN)) fault = true;
    if (!v && call == kStreamRequired) fault = true;
    return v;
  }
  const reading::Number x = in.scan_number();
  if (x.got != 1) {
    if (call == kRequired) fault = true;
    return std::nullopt;
  }
  if (x.beyond || x.value < INT_MIN || x.value > INT_MAX) fault = true;
  return x.value;
}

}  // namespace detail

inline Expected expect(const std::string& p, const std::string& input) {
  const Reading& rd = reading_of(p);
  const auto range = vertex_range(p);
  auto inside = [range](long long v) { return range.first <= v && v <= range.second; };
  reading::Input in(input);
  Expected e;
  bool fault = false;
  auto stop_refused = [&] {
    e.refuse = true;
    return e;
  };
  const auto n = detail::read(in, rd.n, fault);
  if (fault) return stop_refused();
  std::optional<long long> m;
  if (rd.n != kOptional || n) m = detail::read(in, rd.m, fault);
  if (fault) return stop_refused();
  e.test.n = static_cast<int>(n.value_or(0));
  if ((e.assertion = broken_limit(p, n.value_or(0), m.value_or(0), std::nullopt))) return e;
  for (long long i = 0; i < m.value_or(0); ++i) {
    const auto a = detail::read(in, kRequired, fault);
    const auto b = fault ? std::nullopt : detail::read(in, kRequired, fault);
    if (fault) return stop_refused();
    if (!inside(*a) || !inside(*b)) e.refuse = true;
    if (*a != *b)
      e.test.edges.insert({static_cast<int>(std::min(*a, *b)), static_cast<int>(std::max(*a, *b))});
  }
  const auto q = detail::read(in, rd.q, fault);
  if (fault) return stop_refused();
  if ((e.assertion = broken_limit(p, n.value_or(0), m.value_or(0), q.value_or(0)))) return e;
  for (long long j = 0; j < q.value_or(0); ++j) {
    const auto l = detail::read(in, kRequired, fault);
    const auto r = fault ? std::nullopt : detail::read(in, kRequired, fault);
    if (fault) return stop_refused();
    if (!inside(*l) || !inside(*r)) e.refuse = true;
    e.test.queries.push_back({static_cast<int>(*l), static_cast<int>(*r)});
  }
  e.answer = true;
  return e;
}

// check_line for any 32-bit bounds: a range at the top end, whose vertex
// loop would pass INT_MAX, is checked moved down, and one longer than
// 2^30 vertices as its first 2^30 (every method answers near l).
inline std::string check_query(const tamvire_rule::Test& t, long long l, long long r,
                               const std::string& line) {
  if (r - l > (1LL << 30)) r = l + (1LL << 30);
  if (r < INT_MAX - 8 || l > r) return tamvire_rule::check_line(t, (int)l, (int)r, line);
  const long long shift = l - 1;
  tamvire_rule::Test moved;
  for (auto [a, b] : t.edges)
    if (a >= l && b <= r) moved.edges.insert({(int)(a - shift), (int)(b - shift)});
  std::istringstream in(line);
  std::string moved_line, tok;
  for (bool first = true; in >> tok; first = false) {
    long long v;
    try { v = std::stoll(tok); } catch (...) { return "not a number: " + tok; }
    moved_line += (first ? "" : " ") + std::to_string(first || tok == "-1" ? v : v - shift);
  }
  return tamvire_rule::check_line(moved, (int)(l - shift), (int)(r - shift), moved_line);
}

inline std::string check_answers(const std::string& p, const tamvire_rule::Test& t,
                                 const std::string& out) {
  const Reading& rd = reading_of(p);
  const auto got = outcome::lines(out);
  if (!out.empty() && out.back() != '\n') return "no line break at the end";
  if (got.size() != t.queries.size())
    return std::to_string(got.size()) + " lines for " + std::to_string(t.queries.size()) + " queries";
  for (size_t i = 0; i < got.size(); ++i) {
    const long long l = t.queries[i].first, r = t.queries[i].second;
    if (got[i] == "-1" && r - l + 1 >= rd.misses_from && r - l + 1 <= rd.misses_to) continue;
    const std::string fault = check_query(t, l, r, got[i]);
    if (!fault.empty()) return "query " + std::to_string(i + 1) + ": [" + got[i] + "]: " + fault;
  }
  return "";
}

// The run `r` of `p` on `input` against expect(); `kind` tells which
// outcome it had ('a' answer, 'r' refusal, 's' assertion).
inline ::testing::AssertionResult check(const std::string& p, const std::string& input,
                                        const harness::Result& r, char* kind = nullptr) {
  const Expected e = expect(p, input);
  auto shown = [&] { return "\ninput: [" + input.substr(0, 300) + "]"; };
  if (!outcome::ended(r)) return outcome::ended(r) << shown();
  if (e.assertion && !r.exited) {
    if (kind) *kind = 's';
    return outcome::asserted(r, p, e.assertion->line, e.assertion->expression) << shown();
  }
  if (e.refuse && r.exited && r.status != 0) {
    if (kind) *kind = 'r';
    return outcome::refused(r, p) << shown();
  }
  if (e.answer) {
    if (kind) *kind = 'a';
    if (auto ok = outcome::answered(r); !ok) return ok << shown();
    const std::string fault = check_answers(p, e.test, r.out);
    if (!fault.empty()) return ::testing::AssertionFailure() << fault << shown();
    return ::testing::AssertionSuccess();
  }
  if (e.assertion)
    return outcome::asserted(r, p, e.assertion->line, e.assertion->expression) << shown();
  return outcome::refused(r, p) << shown();
}

}  // namespace tamvire_sweep
