// Seeded random tests: every line against the answer rule, and the
// programs against each other where they must agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "gen.hpp"
#include "outcome.hpp"
#include "runs.hpp"
#include "tamvire_rule.hpp"

namespace {

// One generated test with its input text formatted once and the stdout of each program it has been
// given to, so that every TEST body sees the same cached run of a program on a case.
struct Case {
  std::string name;
  tamvire_rule::Test test;
  std::string input;
  std::map<std::string, std::string> out;  // by program, filled on demand
};

// Edges only between vertices at most five apart, each with
// probability `percent`: dense windows on a large graph.
tamvire_rule::Test banded(gen::Rng& rng, int n, int percent, int q, int max_len) {
  // Asks gen::tamvire for zero pairs, so the only edges are those the band loop adds below, each
  // between two vertices one to five apart.
  tamvire_rule::Test t = gen::tamvire(rng, n, 0, q, max_len);
  for (int a = 1; a <= n; ++a)
    for (int b = a + 1; b <= std::min(n, a + 5); ++b)
      if (gen::uniform(rng, 1, 100) <= percent) t.edges.insert({a, b});
  return t;
}

// Formats the input once, so every program reads the same text for this case; the output map
// starts empty.
Case make(std::string name, tamvire_rule::Test t) {
  std::string input = tamvire_rule::format(t);
  return {std::move(name), std::move(t), std::move(input), {}};
}

// Small and moderate tests, dense and sparse, every range length.
std::vector<Case>& moderate() {
  // The cases are built on first call from a fixed seed and live in a static, so they are the same
  // on every run and cached outputs carry over between the TEST bodies.
  static std::vector<Case> all = [] {
    std::vector<Case> v;
    gen::Rng rng(20240611);
    for (int i = 0; i < 6; ++i) {
      const int n = static_cast<int>(gen::uniform(rng, 3, 9));
      // The upper bound passes the n(n-1)/2 possible pairs by six: for n = 5 it may ask for up to
      // 16 of the 10 pairs.
      const long long pairs = gen::uniform(rng, 0, n * (n - 1) / 2 + 6);
      v.push_back(make("small n=" + std::to_string(n) + " pairs=" + std::to_string(pairs),
                       gen::tamvire(rng, n, pairs, 400, n + 2)));
    }
    // Asks for 400 pairs on 7 vertices, far more than the 21 that exist.
    v.push_back(make("complete", gen::tamvire(rng, 7, 400, 200, 9)));
    v.push_back(make("medium sparse", gen::tamvire(rng, 3000, 3000, 2000, 12)));
    v.push_back(make("medium banded", banded(rng, 3000, 50, 3000, 9)));
    // max_len 3000 allows ranges spanning the whole graph, not only short windows.
    v.push_back(make("medium banded sparse", banded(rng, 3000, 15, 2000, 3000)));
    return v;
  }();
  return all;
}

// The largest valid size, n = m = q = 100000.
std::vector<Case>& large() {
  static std::vector<Case> all = [] {
    std::vector<Case> v;
    gen::Rng rng(77);
    // About 5n candidate pairs at 20 percent gives roughly 0.2 * 499985 ≈ 99997 edges, which may
    // land just above 100000; the loop below drops the largest pairs until 100000 remain.
    tamvire_rule::Test t = banded(rng, 100000, 20, 100000, 100000);
    while (t.edges.size() > 100000) t.edges.erase(std::prev(t.edges.end()));
    v.push_back(make("large banded", std::move(t)));
    v.push_back(make("large random", gen::tamvire(rng, 100000, 100000, 100000, 8)));
    return v;
  }();
  return all;
}

// Runs a program at most once per case: on a miss it runs with the 120 limit, records a failed run
// without stopping, and caches r.out anyway. The returned reference stays valid because std::map
// insertions never move existing elements.
const std::string& output(Case& c, const std::string& program) {
  auto it = c.out.find(program);
  if (it != c.out.end()) return it->second;
  const auto r = outcome::run(program, c.input, 120);
  EXPECT_TRUE(outcome::answered(r)) << program << " on " << c.name;
  return c.out[program] = r.out;
}

// Pointers into the two static vectors, which are never resized after they are built, so the
// pointers hold for the whole run.
std::vector<Case*> all_cases() {
  std::vector<Case*> v;
  for (auto& c : moderate()) v.push_back(&c);
  for (auto& c : large()) v.push_back(&c);
  return v;
}

TEST(TamvireRandom, ReferenceFollowsTheAnswerRule) {
  for (Case* c : all_cases())
    EXPECT_EQ(tamvire_rule::check_output(c->test, output(*c, "tamvire_murdak_ac")), "") << c->name;
}

TEST(TamvireRandom, Perm6WritesTheReferenceCycles) {
  for (Case* c : all_cases()) {
    const auto ref = outcome::lines(output(*c, "tamvire_murdak_ac"));
    const auto got = outcome::lines(output(*c, "tamvire_perm6"));
    ASSERT_EQ(got.size(), ref.size()) << c->name;
    for (size_t i = 0; i < got.size(); ++i) {
      // perm6 writes each cycle line with one trailing blank and "-1" bare, so the reference line
      // "3 1 2 3" must appear as "3 1 2 3 ".
      ASSERT_EQ(got[i], ref[i] == "-1" ? "-1" : ref[i] + " ") << c->name << ", query " << i + 1;
    }
  }
}

TEST(TamvireRandom, Perm5FollowsTheRuleAndTheReferenceOnShortRanges) {
  for (Case* c : all_cases()) {
    const std::string& out = output(*c, "tamvire_perm5");
    EXPECT_EQ(tamvire_rule::check_output(c->test, out), "") << c->name;
    const auto ref = outcome::lines(output(*c, "tamvire_murdak_ac"));
    const auto got = outcome::lines(out);
    ASSERT_EQ(got.size(), c->test.queries.size()) << c->name;
    for (size_t i = 0; i < got.size(); ++i) {
      const auto [l, r] = c->test.queries[i];
      // Only ranges of at most five vertices must match the reference byte for byte; longer ranges
      // just keep the rule checked above.
      if (r - l + 1 <= 5) {
        ASSERT_EQ(got[i], ref[i]) << c->name << ", query " << i + 1;
      }
      ASSERT_EQ(runs::trimmed(got[i]), got[i]) << "blank before the line break";
    }
  }
}

// combos may miss a cycle of four or five vertices, and only there.
TEST(TamvireRandom, CombosMissesOnlyFourAndFiveVertexRanges) {
  // Counts "-1" answers where has_cycle finds a cycle; the final check needs at least one, so the
  // moderate cases really reach the gap.
  int misses = 0;
  for (Case& c : moderate()) {
    const auto got = outcome::lines(output(c, "tamvire_combos"));
    ASSERT_EQ(got.size(), c.test.queries.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) {
      const auto [l, r] = c.test.queries[i];
      // A contradicted "-1" is allowed only for ranges of four or five vertices; every other line,
      // including a "-1" with no cycle, must pass check_line.
      if (got[i] == "-1" && tamvire_rule::has_cycle(c.test, l, r)) {
        ++misses;
        EXPECT_TRUE(r - l + 1 == 4 || r - l + 1 == 5) << c.name << ", query " << i + 1;
      } else {
        EXPECT_EQ(tamvire_rule::check_line(c.test, l, r, got[i]), "")
            << c.name << ", query " << i + 1 << ": [" << got[i] << "]";
      }
      if (got[i] != "-1") {
        EXPECT_EQ(got[i].back(), ' ') << c.name;
      }
    }
  }
  EXPECT_GT(misses, 0) << "the tests never reach a missed cycle";
}

// tuples is slow: a few small tests with few queries.
TEST(TamvireRandom, TuplesFollowsTheAnswerRule) {
  // A separate seed and uncached cases; the failure message prints the whole input so a failing
  // test can be rerun.
  gen::Rng rng(5150);
  for (int i = 0; i < 6; ++i) {
    const int n = static_cast<int>(gen::uniform(rng, 3, 10));
    const auto t = gen::tamvire(rng, n, gen::uniform(rng, 0, n * (n - 1) / 2), 12, n + 1);
    const auto r = outcome::run("tamvire_tuples", tamvire_rule::format(t));
    ASSERT_TRUE(outcome::answered(r));
    EXPECT_EQ(tamvire_rule::check_output(t, r.out), "") << tamvire_rule::format(t);
  }
}

}  // namespace
