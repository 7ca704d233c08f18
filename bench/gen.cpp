// Benchmark tests: the largest valid test of each task and the shapes that
// drive each method hardest. Fixed seeds: the same files on every run.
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
#include <cstring>
#include <functional>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

using Rng = std::mt19937_64;

static long long uniform(Rng& rng, long long lo, long long hi) {
  return std::uniform_int_distribution<long long>(lo, hi)(rng);
}

// A growing text buffer, written once per test.
struct Out {
  std::string s;
  void num(long long x) { s += std::to_string(x); }
  void line(long long a) { num(a); s += '\n'; }
  void line(long long a, long long b) { num(a); s += ' '; num(b); s += '\n'; }
};

static std::string dir;

static void save(const char* name, const std::string& text) {
  std::string path = dir + "/" + name + ".in";
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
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

struct Tamvire {
  int n = 0;
  std::vector<std::pair<int, int>> edges;
  std::vector<std::pair<int, int>> queries;
  std::string text() const {
    Out o;
    o.line(n, static_cast<long long>(edges.size()));
    for (auto [a, b] : edges) o.line(a, b);
    o.line(static_cast<long long>(queries.size()));
    for (auto [l, r] : queries) o.line(l, r);
    return o.s;
  }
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
  {
    Rng rng(101);
    save("tam_order6", order_blocks(rng, 100000, 100000, 100000).text());
  }
  {
    Rng rng(102);
    Tamvire t;
    t.n = 100000;
    std::set<std::pair<int, int>> seen;
    while (t.edges.size() < 100000) {
      int a = static_cast<int>(uniform(rng, 1, t.n - 7));
      int b = a + static_cast<int>(uniform(rng, 1, 7));
      if (seen.insert({a, b}).second) t.edges.push_back((rng() & 1) ? std::make_pair(b, a) : std::make_pair(a, b));
    }
    for (int i = 0; i < 100000; ++i) {
      int l = static_cast<int>(uniform(rng, 1, t.n));
      int r = (i % 2 == 0) ? std::min(t.n, l + static_cast<int>(uniform(rng, 0, 7)))
                           : static_cast<int>(uniform(rng, l, t.n));
      t.queries.push_back({l, r});
    }
    save("tam_local", t.text());
  }
  {
    Rng rng(103);
    save("tam_g1", order_blocks(rng, 1000, 1000, 1000).text());
  }
  {
    Rng rng(104);
    Tamvire t = order_blocks(rng, 100000, 100000, 0);
    t.queries.push_back({1, 100000});
    save("tam_g2", t.text());
  }
  {
    Tamvire t;
    t.n = 100000;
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

struct Tree {
  int n = 0;
  std::vector<std::pair<int, int>> edges;  // 1-based
  std::string letters;
  std::string text() const {
    Out o;
    o.line(n);
    for (auto [a, b] : edges) o.line(a, b);
    o.s += letters;
    o.s += '\n';
    return o.s;
  }
};

static std::string random_letters(Rng& rng, int n, char last) {
  std::string w(n, 'a');
  for (auto& c : w) c = static_cast<char>('a' + uniform(rng, 0, last - 'a'));
  return w;
}

// parent(v) for v = 2..n (1-based, parent < v) gives a tree rooted at 1.
// When `shuffle` is set, the labels 2..n (or all labels, vertex 1 included,
// when `move_root` is also set) are permuted and the edge list is shuffled,
// each edge in random orientation.
static Tree make_tree(Rng& rng, int n, const std::function<int(int)>& parent, bool shuffle,
                      bool move_root) {
  Tree t;
  t.n = n;
  std::vector<int> label(n + 1);
  std::iota(label.begin(), label.end(), 0);
  if (shuffle) std::shuffle(label.begin() + (move_root ? 1 : 2), label.end(), rng);
  for (int v = 2; v <= n; ++v) t.edges.push_back({label[parent(v)], label[v]});
  if (shuffle) {
    std::shuffle(t.edges.begin(), t.edges.end(), rng);
    for (auto& [a, b] : t.edges)
      if (rng() & 1) std::swap(a, b);
  }
  return t;
}

// A spine 1, 3, 5, ... with the leaf v + 1 on every spine vertex v; each
// spine vertex lists its leaf before the next spine vertex.
static Tree caterpillar(int n) {
  Tree t;
  t.n = n;
  for (int v = 1; v <= n; v += 2) {
    if (v + 1 <= n) t.edges.push_back({v, v + 1});
    if (v + 2 <= n) t.edges.push_back({v, v + 2});
  }
  return t;
}

static void gen_ostrevin() {
  struct Size {
    const char* suffix;
    int n;
    char last;
  };
  const Size sizes[] = {{"t", 50009, 't'}, {"j", 50007, 'j'}};
  for (const Size& z : sizes) {
    Rng rng(z.last == 't' ? 201 : 202);
    std::string name = std::string("_") + z.suffix;
    Tree path = make_tree(rng, z.n, [](int v) { return v - 1; }, false, false);
    path.letters = random_letters(rng, z.n, z.last);
    save(("os_path" + name).c_str(), path.text());

    Tree star = make_tree(rng, z.n, [](int) { return 1; }, false, false);
    star.letters = random_letters(rng, z.n, z.last);
    save(("os_star" + name).c_str(), star.text());

    Tree cat = caterpillar(z.n);
    cat.letters = random_letters(rng, z.n, z.last);
    save(("os_cater" + name).c_str(), cat.text());

    Tree rnd = make_tree(rng, z.n, [&](int v) { return static_cast<int>(uniform(rng, 1, v - 1)); },
                         true, true);
    rnd.letters = random_letters(rng, z.n, z.last);
    save(("os_rand" + name).c_str(), rnd.text());
  }
  {
    Rng rng(203);
    Tree deep = make_tree(
        rng, 50009, [&](int v) { return std::max(1, v - static_cast<int>(uniform(rng, 1, 4))); },
        true, false);
    deep.letters = random_letters(rng, 50009, 't');
    save("os_deep_t", deep.text());
  }
  {
    Rng rng(204);
    Tree path = make_tree(rng, 100178, [](int v) { return v - 1; }, false, false);
    path.letters = random_letters(rng, 100178, 'c');
    save("os_memo_max", path.text());
  }
  {
    Rng rng(205);
    Tree path = make_tree(rng, 16, [](int v) { return v - 1; }, false, false);
    path.letters = random_letters(rng, 16, 'e');
    save("os_tiny_path", path.text());
    Tree rnd = make_tree(rng, 40, [&](int v) { return static_cast<int>(uniform(rng, 1, v - 1)); },
                         true, true);
    rnd.letters = random_letters(rng, 40, 'j');
    save("os_tiny_rand", rnd.text());
  }
}

// ---- stones and castle ------------------------------------------------------

static std::string stones(Rng& rng, int n, long long lo, long long hi) {
  Out o;
  o.line(n);
  for (int i = 0; i < n; ++i) {
    o.num(uniform(rng, lo, hi));
    o.s += (i + 1 < n ? ' ' : '\n');
  }
  return o.s;
}

static void gen_stones() {
  Rng rng(301);
  save("st_wide", stones(rng, 100000, -1000000000, 1000000000));
  save("st_dense", stones(rng, 100000, 0, 149999));
  save("st_packed", stones(rng, 100000, -10000, 10000));
  save("st_small", stones(rng, 1000, -10000, 10000));
}

static void gen_castle() {
  save("c_max", "4611686018427387903\n");
  save("c_1e18", "1000000000000000000\n");
  save("c_1e9", "1000000000\n");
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
