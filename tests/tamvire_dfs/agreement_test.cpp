// Seeded random tests: every line of every depth-first program keeps the
// answer rule, the four window builds write the same file, tamvire_band
// writes "-1" for the same queries, and edges more than 7 apart change no
// line.

#include <sstream>

#include "dfs_runs.hpp"
#include "gen.hpp"
#include "programs.hpp"
#include "tamvire_rule.hpp"

namespace {

// The test with pairs more than 7 apart added as edges.
tamvire_rule::Test with_far_edges(gen::Rng& rng, tamvire_rule::Test t, int count) {
  for (int i = 0; i < count && t.n > 9; ++i) {
    int a = static_cast<int>(gen::uniform(rng, 1, t.n - 8));
    int b = static_cast<int>(gen::uniform(rng, a + 8, t.n));
    t.edges.insert({a, b});
  }
  return t;
}

std::string run_ok(const std::string& p, const std::string& in) {
  const auto r = outcome::run(p, in);
  EXPECT_TRUE(outcome::answered(r)) << p;
  return r.out;
}

TEST(TamvireDfsAgreement, SeededTests) {
  gen::Rng rng(1104);
  const int rounds = outcome::kSanitized ? 12 : 30;
  for (int round = 0; round < rounds; ++round) {
    const int n = static_cast<int>(gen::uniform(rng, 1, 120));
    const double density = gen::uniform(rng, 0, 100) / 100.0;
    const long long pairs = static_cast<long long>(density * n * (n - 1) / 2);
    // Ranges up to the whole test for tamvire_band, short ones for the
    // cases where a colour may hold no cycle.
    const int max_len = round % 2 ? n : 5;
    const tamvire_rule::Test t = gen::tamvire(rng, n, pairs, 150, max_len);
    const std::string in = tamvire_rule::format(t);
    const std::string far = tamvire_rule::format(with_far_edges(rng, t, 40));
    SCOPED_TRACE("round " + std::to_string(round) + "\n" + in.substr(0, 400));

    const std::string window = run_ok("tamvire_window", in);
    EXPECT_EQ(tamvire_rule::check_output(t, window), "");
    EXPECT_EQ(run_ok("tamvire_window", far), window);
    for (const std::string& p : dfs::kPrograms) {
      if (!programs::has_limit(p, "MAX_Q")) continue;  // the group builds of many queries
      if (!dfs::fits(p, t.n, t.edges.size() + 40, t.queries.size())) continue;
      EXPECT_EQ(run_ok(p, in), window) << p;
      EXPECT_EQ(run_ok(p, far), window) << p;
    }

    const std::string band = run_ok("tamvire_band", in);
    EXPECT_EQ(tamvire_rule::check_output(t, band), "");
    EXPECT_EQ(run_ok("tamvire_band", far), band);
    const auto wl = outcome::lines(window), bl = outcome::lines(band);
    ASSERT_EQ(wl.size(), bl.size());
    for (size_t i = 0; i < wl.size(); ++i)
      EXPECT_EQ(wl[i] == "-1", bl[i] == "-1") << "query " << i + 1;

    // The group build of one query a run.
    for (const std::string& p : dfs::kPrograms) {
      if (!programs::has_limit(p, "QUERIES")) continue;
      for (int i = 0; i < 3 && !t.queries.empty(); ++i) {
        const size_t k = static_cast<size_t>(gen::uniform(rng, 0, t.queries.size() - 1));
        tamvire_rule::Test one = t;
        one.queries = {t.queries[k]};
        EXPECT_EQ(run_ok(p, tamvire_rule::format(one)), wl[k] + "\n") << p;
      }
    }
  }
}

// n, m and q at tamvire_group3's limits.
TEST(TamvireDfsAgreement, FullSizeWindowTest) {
  const int n = static_cast<int>(programs::limit("tamvire_group3", "MAX_N"));
  const size_t m = programs::limit("tamvire_group3", "MAX_M");
  const int q = static_cast<int>(programs::limit("tamvire_group3", "MAX_Q"));
  gen::Rng rng(100000);
  // Edges mostly between near vertices, where the windows see them.
  tamvire_rule::Test t = gen::tamvire(rng, n, 0, q, 7);
  while (t.edges.size() < m) {
    int a = static_cast<int>(gen::uniform(rng, 1, n - 1));
    int b = static_cast<int>(std::min<long long>(n, a + gen::uniform(rng, 1, 9)));
    t.edges.insert({a, b});
  }
  const std::string in = tamvire_rule::format(t);
  const std::string window = run_ok("tamvire_window", in);
  EXPECT_EQ(tamvire_rule::check_output(t, window), "");
  EXPECT_EQ(run_ok("tamvire_group3", in), window);
}

}  // namespace
