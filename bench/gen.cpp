// Benchmark tests: the largest valid test of each task and the shapes that
// drive each method hardest. Fixed seeds: the same files on every run. The
// random parts come from the tests' generators (tests/common/gen.hpp), the
// sizes of the group and table limits from programs.cmake.
//
//   gen <dir>      writes <dir>/<test>.in for every test below
//
// tamvire
//   tam_order6   n = m = q = 100000. Blocks of six vertices whose edges are
//                the graph on six vertices on which the lexicographic order
//                search makes the most colour tests before its first cycle
//                (found here by trying all 2^15 graphs); its first five
//                vertices are also the worst graph on five. Every query
//                starts at a block, most end far away (long ranges). The
//                edges left over join vertices more than 7 apart, which no
//                window and no band reads.
//   tam_local    n = m = q = 100000, random edges of span 1..7 (the band),
//                queries half short (1..8 vertices, "-1" possible), half long.
//   tam_g1       n = m = q = 1000, the tam_order6 layout (test group 1).
//   tam_g2       n = m = 100000, q = 1: the range 1 100000 (test group 2).
//   tam_deep     n = 100000, m = 99999: an edge between every two of the
//                first 16671 vertices that are 2 to 7 apart, so the non-edges
//                of the band form one path; two queries over all of it drive
//                the whole-range search 16671 calls deep, scanning the range
//                in every call.
// ostrevin (a..t: 50009 vertices, the reference's largest; a..j: 50007, the
// largest of the ten-letter join)
//   os_path_t/j  the path 1-2-...-n, rooted at its end vertex 1
//   os_star_t/j  a star around vertex 1 (the split tree reaches 2n - 3 nodes)
//   os_cater_t/j a caterpillar: a spine from vertex 1, one leaf on every
//                spine vertex, the leaf listed first
//   os_rand_t/j  a random recursive tree, labels and edge order shuffled
//   os_deep_t    a random tree whose parents are 1..4 steps back: deep and
//                branching, labels shuffled but vertex 1 the root
//   os_memo_max  a path of 100178 vertices (the memoised search's largest;
//                letters a..c keep its answer below 65535)
//   os_tiny_path a path of 16 vertices, letters a..e (exhaustive search)
//   os_tiny_rand a random tree of 40 vertices, letters a..j
// stones
//   st_wide      n = 100000 in -10^9 .. 10^9
//   st_dense     n = 100000 in 0 .. 149999: about two thirds in the best window
//   st_packed    n = 100000 in -10000 .. 10000: five stones a coordinate
//   st_small     n = 1000 in -10000 .. 10000 (both test groups)
// castle
//   c_max        2^62 - 1
//   c_1e18       10^18 (for the subtraction loop: about 1.4e9 rounds)
//   c_1e9        10^9 (the test group's largest)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gen.hpp"
#include "programs.hpp"

using gen::Rng;
using gen::uniform;
using programs::limit;

static std::string dir;

static void save(const std::string& name, const std::string& text) {
  std::string path = dir + "/" + name + ".in";
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
}

static int int_limit(const char* program, const char* key) {
  return static_cast<int>(limit(program, key));
}

// ---- tamvire ----------------------------------------------------------------

// Colour tests the order search of the reference window makes on a graph of
// w vertices (bit i of g: the i-th pair in row order) until its first cycle.
static long long order_search_tests(int g, int w) {
  int colour[8][8];
  int bit = 0;
  for (int i = 0; i < w; ++i)
    for (int j = i + 1; j < w; ++j, ++bit) colour[i][j] = colour[j][i] = (g >> bit) & 1;
  std::vector<int> v(w);
  std::iota(v.begin(), v.end(), 0);
  long long tests = 0;
  do {
    int c = colour[v[0]][v[1]];
    ++tests;
    for (int k = 2; k < w; ++k) {
      ++tests;
      if (colour[v[k - 1]][v[k]] != c) break;
      ++tests;
      if (colour[v[k]][v[0]] == c) return tests;
    }
  } while (std::next_permutation(v.begin(), v.end()));
  return tests;
}

// The edges (0-based, within a block of six) of the six-vertex graph with the
// longest order search; among equals the one with the fewest edges, then the
// smallest number.
static std::vector<std::pair<int, int>> worst_block() {
  int best = -1;
  long long most = -1;
  for (int g = 0; g < (1 << 15); ++g) {
    long long t = order_search_tests(g, 6);
    if (t > most || (t == most && __builtin_popcount(g) < __builtin_popcount(best))) {
      most = t;
      best = g;
    }
  }
  std::vector<std::pair<int, int>> e;
  int bit = 0;
  for (int i = 0; i < 6; ++i)
    for (int j = i + 1; j < 6; ++j, ++bit)
      if ((best >> bit) & 1) e.push_back({i, j});
  return e;
}

// A tamvire test with its edges in the order and orientation written
// (tamvire_rule::Test keeps them sorted).
struct Tamvire {
  int n = 0;
  std::vector<std::pair<int, int>> edges;
  std::vector<std::pair<int, int>> queries;
  std::string text() const { return gen::tamvire_text(n, edges, queries); }
};

// Random edges whose ends lie more than 7 apart, shown in random orientation,
// until the test holds m distinct edges.
static void pad_far_edges(Rng& rng, Tamvire& t, int m) {
  std::set<std::pair<int, int>> seen(t.edges.begin(), t.edges.end());
  while (static_cast<int>(t.edges.size()) < m) {
    int a = static_cast<int>(uniform(rng, 1, t.n)), b = static_cast<int>(uniform(rng, 1, t.n));
    if (a > b) std::swap(a, b);
    if (b - a <= 7 || !seen.insert({a, b}).second) continue;
    if (rng() & 1) t.edges.push_back({b, a});
    else t.edges.push_back({a, b});
  }
}

static Tamvire order_blocks(Rng& rng, int n, int m, int q) {
  static const std::vector<std::pair<int, int>> block = worst_block();
  Tamvire t;
  t.n = n;
  int blocks = std::min(n / 6, m / static_cast<int>(block.size()));
  for (int b = 0; b < blocks; ++b)
    for (auto [x, y] : block) t.edges.push_back({6 * b + x + 1, 6 * b + y + 1});
  pad_far_edges(rng, t, m);
  std::shuffle(t.edges.begin(), t.edges.end(), rng);
  for (int i = 0; i < q; ++i) {
    int l = 6 * static_cast<int>(uniform(rng, 0, blocks - 1)) + 1;
    int r = (i % 4 == 0) ? l + 5 : static_cast<int>(uniform(rng, l + 5, n));
    t.queries.push_back({l, r});
  }
  return t;
}

static void gen_tamvire() {
  const char* big = "tamvire_group3";  // the largest valid tests
  const int n = int_limit(big, "MAX_N"), m = int_limit(big, "MAX_M"), q = int_limit(big, "MAX_Q");
  {
    Rng rng(101);
    save("tam_order6", order_blocks(rng, n, m, q).text());
  }
  {
    Rng rng(102);
    Tamvire t;
    t.n = n;
    std::set<std::pair<int, int>> seen;
    while (static_cast<int>(t.edges.size()) < m) {
      int a = static_cast<int>(uniform(rng, 1, t.n - 7));
      int b = a + static_cast<int>(uniform(rng, 1, 7));
      if (seen.insert({a, b}).second)
        t.edges.push_back((rng() & 1) ? std::make_pair(b, a) : std::make_pair(a, b));
    }
    for (int i = 0; i < q; ++i) {
      int l = static_cast<int>(uniform(rng, 1, t.n));
      int r = (i % 2 == 0) ? std::min(t.n, l + static_cast<int>(uniform(rng, 0, 7)))
                           : static_cast<int>(uniform(rng, l, t.n));
      t.queries.push_back({l, r});
    }
    save("tam_local", t.text());
  }
  {
    Rng rng(103);
    const char* g1 = "tamvire_group1";
    save("tam_g1", order_blocks(rng, int_limit(g1, "MAX_N"), int_limit(g1, "MAX_M"),
                                int_limit(g1, "MAX_Q")).text());
  }
  {
    Rng rng(104);
    const char* g2 = "tamvire_group2";
    const int n2 = int_limit(g2, "MAX_N");
    Tamvire t = order_blocks(rng, n2, int_limit(g2, "MAX_M"), 0);
    for (int i = 0; i < int_limit(g2, "QUERIES"); ++i) t.queries.push_back({1, n2});
    save("tam_g2", t.text());
  }
  {
    Tamvire t;
    t.n = n;
    const int span = 16671;
    for (int a = 1; a <= span; ++a)
      for (int d = 2; d <= 7; ++d)
        if (a + d <= span) t.edges.push_back({a, a + d});
    t.queries.push_back({1, span});
    t.queries.push_back({1, span});
    save("tam_deep", t.text());
  }
}

// ---- ostrevin ---------------------------------------------------------------

static void save_tree(Rng& rng, const std::string& name, int n,
                      const std::vector<std::pair<int, int>>& edges, char last) {
  save(name, gen::ostrevin(n, edges, gen::letters(rng, n, last)));
}

static std::vector<std::pair<int, int>> path(Rng& rng, int n) {
  return gen::tree_of_parents(rng, n, [](int v) { return v - 1; }, gen::Relabel::kNone);
}

static std::vector<std::pair<int, int>> random_tree(Rng& rng, int n) {
  return gen::tree_of_parents(
      rng, n, [&](int v) { return static_cast<int>(uniform(rng, 1, v - 1)); }, gen::Relabel::kAll);
}

static void gen_ostrevin() {
  struct Size {
    const char* suffix;
    int n;
    char last;
  };
  const Size sizes[] = {{"t", int_limit("murdak_ok_zol", "VERTICES"), 't'},
                        {"j", int_limit("ostrevin_join11", "VERTICES"), 'j'}};
  for (const Size& z : sizes) {
    Rng rng(z.last == 't' ? 201 : 202);
    std::string name = std::string("_") + z.suffix;
    save_tree(rng, "os_path" + name, z.n, path(rng, z.n), z.last);
    save_tree(rng, "os_star" + name, z.n,
              gen::tree_of_parents(rng, z.n, [](int) { return 1; }, gen::Relabel::kNone), z.last);
    save_tree(rng, "os_cater" + name, z.n, gen::caterpillar_leaf_first(z.n), z.last);
    save_tree(rng, "os_rand" + name, z.n, random_tree(rng, z.n), z.last);
  }
  {
    Rng rng(203);
    const int n = sizes[0].n;
    auto deep = gen::tree_of_parents(
        rng, n, [&](int v) { return std::max(1, v - static_cast<int>(uniform(rng, 1, 4))); },
        gen::Relabel::kBelowRoot);
    save_tree(rng, "os_deep_t", n, deep, 't');
  }
  {
    Rng rng(204);
    const int n = int_limit("ostrevin_memo", "VERTICES");
    save_tree(rng, "os_memo_max", n, path(rng, n), 'c');
  }
  {
    Rng rng(205);
    save_tree(rng, "os_tiny_path", 16, path(rng, 16), 'e');
    save_tree(rng, "os_tiny_rand", 40, random_tree(rng, 40), 'j');
  }
}

// ---- stones and castle ------------------------------------------------------

static void gen_stones() {
  Rng rng(301);
  save("st_wide", gen::stones(rng, 100000, -1000000000, 1000000000));
  save("st_dense", gen::stones(rng, 100000, 0, 149999));
  save("st_packed", gen::stones(rng, 100000, -10000, 10000));
  const char* g = "stones_brask_subtask1";  // within both groups
  save("st_small", gen::stones(rng, int_limit(g, "MAX_N"), limit(g, "MIN_COORD"),
                               limit(g, "MAX_COORD")));
}

static void gen_castle() {
  save("c_max", std::to_string(limit("castle_murdak_const", "N_TO")) + "\n");
  save("c_1e18", "1000000000000000000\n");
  save("c_1e9", std::to_string(limit("vesk_50", "MAX_X")) + "\n");
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen <dir>\n");
    return 2;
  }
  dir = argv[1];
  gen_tamvire();
  gen_ostrevin();
  gen_stones();
  gen_castle();
  return 0;
}
