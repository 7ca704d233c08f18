#pragma once
// Seeded generators of random tests; the same seed gives the same test.

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tamvire_rule.hpp"

namespace gen {

using Rng = std::mt19937_64;

inline long long uniform(Rng& rng, long long lo, long long hi) {
  return std::uniform_int_distribution<long long>(lo, hi)(rng);
}

// tamvire: n vertices, each pair an edge with probability `density`
// (sampled as m random pairs when n is large), q queries whose ranges are
// at most `max_len` long (l > r allowed when `empty_ranges`).
inline tamvire_rule::Test tamvire(Rng& rng, int n, long long pairs, int q, int max_len,
                                  bool empty_ranges = true) {
  tamvire_rule::Test t;
  t.n = n;
  for (long long i = 0; i < pairs && n >= 2; ++i) {
    int a = static_cast<int>(uniform(rng, 1, n)), b = static_cast<int>(uniform(rng, 1, n));
    if (a != b) t.edges.insert({std::min(a, b), std::max(a, b)});
  }
  for (int i = 0; i < q; ++i) {
    int l = static_cast<int>(uniform(rng, 1, n));
    int len = static_cast<int>(uniform(rng, empty_ranges ? 0 : 1, max_len));
    int r = std::min(n, l + len - 1);
    t.queries.push_back({l, r});
  }
  return t;
}

// A tree on 1..n as edge list (child, parent) in shuffled order and
// orientation. shape: 0 random, 1 path 1-2-..-n, 2 star around 1,
// 3 caterpillar (a spine with leaves).
inline std::vector<std::pair<int, int>> tree(Rng& rng, int n, int shape) {
  std::vector<std::pair<int, int>> e;
  for (int v = 2; v <= n; ++v) {
    int p;
    switch (shape) {
      case 1: p = v - 1; break;
      case 2: p = 1; break;
      case 3: p = (v % 3 == 0 || v < 3) ? std::max(1, v - 1) : static_cast<int>(uniform(rng, 1, v - 1)); break;
      default: p = static_cast<int>(uniform(rng, 1, v - 1)); break;
    }
    e.push_back({v, p});
  }
  if (shape != 1) {
    std::shuffle(e.begin(), e.end(), rng);
    for (auto& [a, b] : e)
      if (rng() & 1) std::swap(a, b);
  }
  return e;
}

// A tree on 1..n from parent(v) < v for v = 2..n, as edges (parent, v)
// in the order of v. kBelowRoot permutes the labels 2..n first, kAll every
// label (vertex 1 included); both then shuffle the edge list, each edge in
// random orientation. parent may draw from rng.
enum class Relabel { kNone, kBelowRoot, kAll };

template <class Parent>
std::vector<std::pair<int, int>> tree_of_parents(Rng& rng, int n, Parent parent,
                                                 Relabel relabel) {
  std::vector<int> label(n + 1);
  for (int v = 0; v <= n; ++v) label[v] = v;
  if (relabel != Relabel::kNone)
    std::shuffle(label.begin() + (relabel == Relabel::kAll ? 1 : 2), label.end(), rng);
  std::vector<std::pair<int, int>> e;
  for (int v = 2; v <= n; ++v) e.push_back({label[parent(v)], label[v]});
  if (relabel != Relabel::kNone) {
    std::shuffle(e.begin(), e.end(), rng);
    for (auto& [a, b] : e)
      if (rng() & 1) std::swap(a, b);
  }
  return e;
}

// A caterpillar on 1..n: the spine 1, 3, 5, ... with the leaf v + 1 on
// every spine vertex v, listed before the edge to the next spine vertex.
inline std::vector<std::pair<int, int>> caterpillar_leaf_first(int n) {
  std::vector<std::pair<int, int>> e;
  for (int v = 1; v <= n; v += 2) {
    if (v + 1 <= n) e.push_back({v, v + 1});
    if (v + 2 <= n) e.push_back({v, v + 2});
  }
  return e;
}

// tamvire input with the edges in the order and orientation given
// (repeats kept), unlike tamvire_rule::format, which writes them sorted.
inline std::string tamvire_text(int n, const std::vector<std::pair<int, int>>& edges,
                                const std::vector<std::pair<int, int>>& queries) {
  std::ostringstream s;
  s << n << ' ' << edges.size() << '\n';
  for (auto [a, b] : edges) s << a << ' ' << b << '\n';
  s << queries.size() << '\n';
  for (auto [l, r] : queries) s << l << ' ' << r << '\n';
  return s.str();
}

// ostrevin input: n, the edges, the letters as one word.
inline std::string ostrevin(int n, const std::vector<std::pair<int, int>>& edges,
                            const std::string& letters) {
  std::ostringstream s;
  s << n << '\n';
  for (auto [a, b] : edges) s << a << ' ' << b << '\n';
  s << letters << '\n';
  return s.str();
}

inline std::string letters(Rng& rng, int n, char last) {
  std::string w(n, 'a');
  for (auto& c : w) c = static_cast<char>('a' + uniform(rng, 0, last - 'a'));
  return w;
}

// stones input: n coordinates drawn from lo..hi.
inline std::string stones(Rng& rng, int n, long long lo, long long hi) {
  std::ostringstream s;
  s << n << '\n';
  for (int i = 0; i < n; ++i) s << uniform(rng, lo, hi) << (i + 1 < n ? ' ' : '\n');
  return s.str();
}

}  // namespace gen
