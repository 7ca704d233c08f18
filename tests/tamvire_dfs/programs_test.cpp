// Fixed tests of the depth-first programs: the lines the search order
// decides, byte for byte, the limits of the group builds, the deep
// whole-range search and the files.

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "dfs_runs.hpp"
#include "gen.hpp"
#include "tamvire_rule.hpp"

namespace {

using Edges = std::vector<std::pair<int, int>>;
using Queries = std::vector<std::pair<int, int>>;

// Input text with the edges as listed (repeats and order kept).
std::string input(int n, const Edges& edges, const Queries& queries) {
  return gen::tamvire_text(n, edges, queries);
}

Edges all_pairs(int lo, int hi) {
  Edges e;
  for (int a = lo; a <= hi; ++a)
    for (int b = a + 1; b <= hi; ++b) e.push_back({a, b});
  return e;
}

// An edge between every two of 1 .. n that are 2 to 7 apart: colour 0
// is the path 1, 2, ..., n.
Edges band_of_edges(int n) {
  Edges e;
  for (int a = 1; a <= n; ++a)
    for (int d = 2; d <= 7 && a + d <= n; ++d) e.push_back({a, a + d});
  return e;
}

struct Case {
  const char* what;
  int n;
  Edges edges;
  Queries queries;
  std::string window;  // the four window builds
  std::string band;    // tamvire_band
};

std::vector<Case> cases() {
  Edges k5 = all_pairs(1, 5);
  Edges k5_far = k5;
  for (auto e : Edges{{1, 9}, {2, 20}, {5, 13}, {3, 4000}, {6, 14}}) k5_far.push_back(e);
  Edges reversed_twice = {{3, 1}, {1, 3}, {4, 2}, {2, 4}, {2, 2}, {5, 5}};
  return {
      {"no edges", 5, {}, {{1, 5}}, "3 3 2 1\n", "3 3 2 1\n"},
      {"no edges, range 1 3", 3, {}, {{1, 3}}, "3 3 2 1\n", "3 3 2 1\n"},
      {"all pairs of 1..5 edges: colour 1 after colour 0 fails", 5, k5, {{1, 5}},
       "3 3 2 1\n", "3 3 2 1\n"},
      {"non-edges form the 4-cycle 1-2-3-4", 4, {{1, 3}, {2, 4}}, {{1, 4}},
       "4 4 3 2 1\n", "4 4 3 2 1\n"},
      {"repeated, reversed and self edges count once",
       5, reversed_twice, {{1, 4}}, "4 4 3 2 1\n", "4 4 3 2 1\n"},
      {"start vertex 1 fails, vertex 2 closes", 4, {{1, 2}, {1, 3}, {1, 4}}, {{1, 4}},
       "3 4 3 2\n", "3 4 3 2\n"},
      {"edge 1-2 only, range 1 3", 3, {{1, 2}}, {{1, 3}}, "-1\n", "-1\n"},
      {"path of four: no cycle", 4, {{1, 2}, {2, 3}, {3, 4}}, {{1, 4}}, "-1\n", "-1\n"},
      {"l = r", 5, {}, {{3, 3}}, "-1\n", "-1\n"},
      {"r = l + 1", 5, {}, {{2, 3}}, "-1\n", "-1\n"},
      {"l = r + 1", 5, {}, {{4, 3}}, "-1\n", "-1\n"},
      {"l > r + 1", 5, {}, {{5, 1}}, "-1\n", "-1\n"},
      {"a range offset from 1", 9, {}, {{5, 9}}, "3 7 6 5\n", "3 7 6 5\n"},
      {"1..5 all edges, 6 and 7 none, range 1 7", 7, k5, {{1, 7}}, "3 3 2 1\n",
       "4 7 2 6 1\n"},
      {"edges more than 7 apart change nothing", 4000, k5_far, {{1, 7}}, "3 3 2 1\n",
       "4 7 2 6 1\n"},
      {"n = 100000, range 1 100000 as 1 5", 100000, {}, {{1, 100000}}, "3 3 2 1\n",
       "3 3 2 1\n"},
      {"colour-0 path through 1..2000", 2000, band_of_edges(2000), {{1, 2000}},
       "3 5 3 1\n", "3 5 3 1\n"},
      {"q = 0", 5, {}, {}, "", ""},
      {"several queries in input order",
       7, k5, {{1, 7}, {1, 2}, {3, 7}, {6, 7}, {2, 6}},
       "3 3 2 1\n-1\n4 7 4 6 3\n-1\n3 4 3 2\n", "4 7 2 6 1\n-1\n4 7 4 6 3\n-1\n3 4 3 2\n"},
  };
}

TEST(TamvireDfs, EdgeCasesByteForByte) {
  for (const Case& c : cases()) {
    const std::string in = input(c.n, c.edges, c.queries);
    for (const std::string& p : dfs::kPrograms) {
      if (!dfs::fits(p, c.n, c.edges.size(), c.queries.size())) continue;
      SCOPED_TRACE(std::string(c.what) + " / " + p);
      dfs::expect_output(p, in, programs::has_limit(p, "BAND") ? c.band : c.window);
    }
  }
}

// Negative counts pass the "<=" limits and read nothing; group2 wants
// exactly one query.
TEST(TamvireDfs, NegativeCounts) {
  const std::string neg_m = "5 -3\n1\n1 5\n";
  for (const std::string& p : dfs::kPrograms) dfs::expect_output(p, neg_m, "3 3 2 1\n");
  const std::string neg_q = "-7 0\n-1\n1 5\n";
  for (const std::string& p : dfs::kPrograms) {
    const auto r = outcome::run(p, neg_q);
    if (programs::has_limit(p, "QUERIES"))
      EXPECT_TRUE(dfs::asserted(r, p, tamvire_sweep::q_site(p)));
    else
      EXPECT_TRUE(outcome::answered(r, "")) << p;
  }
}

struct LimitCase {
  std::string program;
  long long n, m, q;
  std::optional<tamvire_sweep::Site> site;  // empty: passes
};

// Each group build at its limits, and one past each of them (q == QUERIES
// also one below).
std::vector<LimitCase> limit_cases() {
  using namespace tamvire_sweep;
  std::vector<LimitCase> v;
  for (const std::string& p : dfs::kPrograms) {
    if (!programs::has_limit(p, "MAX_N")) continue;
    const long long n = programs::limit(p, "MAX_N"), m = programs::limit(p, "MAX_M");
    const bool exact = programs::has_limit(p, "QUERIES");
    const long long q = programs::limit(p, exact ? "QUERIES" : "MAX_Q");
    v.push_back({p, n, m, q, std::nullopt});
    v.push_back({p, n + 1, 0, 1, n_site(p)});
    v.push_back({p, 5, m + 1, 1, m_site(p)});
    v.push_back({p, 5, 0, q + 1, q_site(p)});
    if (exact) v.push_back({p, 5, 0, q - 1, q_site(p)});
  }
  return v;
}

TEST(TamvireDfs, GroupLimitsAtAndPastTheEdge) {
  const std::vector<LimitCase> table = limit_cases();
  ASSERT_FALSE(table.empty()) << "no group build in programs.cmake";
  gen::Rng rng(1104);
  for (const LimitCase& c : table) {
    // Edges and queries as many as the counts say, all readable.
    tamvire_rule::Test t;
    t.n = static_cast<int>(c.n);
    Edges edges;
    const int span = static_cast<int>(std::min<long long>(c.n, 1000));
    for (long long i = 0; i < c.m; ++i) {
      int a = static_cast<int>(gen::uniform(rng, 1, span));
      int b = static_cast<int>(gen::uniform(rng, std::max(1, a - 8), std::min(span, a + 8)));
      edges.push_back({a, b});
      if (a != b) t.edges.insert({std::min(a, b), std::max(a, b)});
    }
    for (long long i = 0; i < c.q; ++i) {
      int l = static_cast<int>(gen::uniform(rng, 1, span));
      t.queries.push_back({l, static_cast<int>(std::min<long long>(span, l + gen::uniform(rng, -1, 6)))});
    }
    const auto r = outcome::run(c.program, input(t.n, edges, t.queries));
    SCOPED_TRACE(c.program + " n " + std::to_string(c.n) + " m " +
                 std::to_string(c.m) + " q " + std::to_string(c.q));
    if (!c.site) {
      EXPECT_TRUE(outcome::answered(r));
      EXPECT_EQ(tamvire_rule::check_output(t, r.out), "");
    } else {
      EXPECT_TRUE(dfs::asserted(r, c.program, *c.site));
    }
  }
}

// Colour 0 is the path 1..N except the pair N-2, N: the colour-0 pass of
// tamvire_band goes down the whole path, N calls deep, before it closes
// the last triangle. The window builds answer from 1..5 in colour 1.
std::string deep_band_input() {
  const int N = 100000;
  Edges e = band_of_edges(N);
  e.erase(std::find(e.begin(), e.end(), std::make_pair(N - 2, N)));
  return input(N, e, {{1, N}});
}

TEST(TamvireDfs, BandSearchGoesAsDeepAsTheRange) {
  const std::string in = deep_band_input();
  dfs::expect_output("tamvire_band", in, "3 100000 99999 99998\n");
  dfs::expect_output("tamvire_window", in, "3 5 3 1\n");
}

// The same depth under a judge's memory limit of 256 MiB, the stack
// unlimited within it.
TEST(TamvireDfs, BandSearchAsDeepUnderJudgeMemoryLimit) {
  SKIP_UNDER_SANITIZER_AT_ADDRESS_LIMIT();
  EXPECT_TRUE(outcome::answered(
      outcome::run("tamvire_band", deep_band_input(), 60, harness::judge(256)),
      "3 100000 99999 99998\n"));
}

}  // namespace

// A few refusals spelled out; the sweep covers the rest through its model.
TEST(TamvireDfs, Refusals) {
  struct Refusal {
    const char* in;
    const char* window;  // reason of the window builds
    const char* band;    // of tamvire_band
  };
  const Refusal table[] = {
      {"5 1\n100180 100179\n1\n1 5\n",
       "vertex 100180 in edge 100180 100179 lies outside the table of vertices 1 .. 100179",
       "vertex 100180 in edge 100180 100179 lies outside the table of vertices 1 .. 100179"},
      {"5 2\n1 2\n", "the test ends early, in edge 2 of 2", "the test ends early, in edge 2 of 2"},
      {"5 0\n1\n1 x\n", "a token in query 1 of 1 is not a number",
       "a token in query 1 of 1 is not a number"},
      {"5 0\n1\n1 2147483648\n", "a number lies outside the signed 32-bit range",
       "a number lies outside the signed 32-bit range"},
      {"1001 -2147483649\n0\n", "a number lies outside the signed 32-bit range",
       "a number lies outside the signed 32-bit range"},
      {"5 0\n1\n0 5\n",
       "the searched vertices 0 .. 4 reach outside the table of vertices 1 .. 100179",
       "the searched vertices 0 .. 5 reach outside the table of vertices 1 .. 100179"},
      {"5 0\n1\n100176 200000\n",
       "the searched vertices 100176 .. 100180 reach outside the table of vertices 1 .. 100179",
       "the searched vertices 100176 .. 200000 reach outside the table of vertices 1 .. 100179"},
      {"5 0\n1\n2147483647 -2147483647\n",
       "(l - 1) + 4 overflows for l = 2147483647",
       "the clearing length overflows for l = 2147483647, r = -2147483647"},
  };
  for (const Refusal& c : table)
    for (const std::string& p : dfs::kPrograms)
      EXPECT_TRUE(outcome::refused(outcome::run(p, c.in), p,
                                   programs::has_limit(p, "BAND") ? c.band : c.window))
          << p << " input: " << c.in;
  // A vertex far beyond the table in an edge more than 7 apart is not
  // stored and changes nothing.
  for (const std::string& p : dfs::kPrograms)
    dfs::expect_output(p, "5 2\n1 200000\n-9 3\n1\n1 5\n", "3 3 2 1\n");
  // The earlier lines of a refused test are cut away.
  const auto r = outcome::run("tamvire_window", "5 0\n2\n1 5\n0 3\n");
  EXPECT_TRUE(outcome::refused(r, "tamvire_window",
                           "the searched vertices 0 .. 3 reach outside the table of vertices 1 .. 100179"));
}
