#pragma once
// Exhaustive answer of an ostrevin test, for small trees: every simple
// path from every start, and at every vertex of it both choosing the
// vertex (when its letter differs from the last two chosen) and passing
// over it.

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "gen.hpp"
#include "harness.hpp"

namespace oracle {

using Edges = std::vector<std::pair<int, int>>;

// A letter that can never be chosen.
constexpr int UNCHOSEN = -1;

namespace detail {
constexpr int NO_LETTER_1 = -1000, NO_LETTER_2 = -1001;

inline void walk(const std::vector<std::vector<int>>& adj, const std::vector<int>& letter, int v,
                 int from, int before_last, int last, int chosen, int& best) {
  auto go_on = [&](int x, int y, int count) {
    if (count > best) best = count;
    for (int u : adj[v])
      if (u != from) walk(adj, letter, u, v, x, y, count, best);
  };
  go_on(before_last, last, chosen);  // pass over v
  const int c = letter[v];
  if (c != UNCHOSEN && c != before_last && c != last) go_on(last, c, chosen + 1);
}
}  // namespace detail

// The answer rule on the tree of `edges` (1-based) over vertices 1..n;
// letter[i] is the letter of vertex i + 1, or UNCHOSEN.
inline int answer(int n, const Edges& edges, const std::vector<int>& letter) {
  std::vector<std::vector<int>> adj(n);
  for (auto [a, b] : edges) {
    adj[a - 1].push_back(b - 1);
    adj[b - 1].push_back(a - 1);
  }
  int best = 0;
  for (int v = 0; v < n; ++v)
    detail::walk(adj, letter, v, -1, detail::NO_LETTER_1, detail::NO_LETTER_2, 0, best);
  return best;
}

// The same rule for trees with longer paths: the best number of vertices
// still to choose from v onwards, away from `from`, after the letters x
// then y, searched over every way on and every choice, and kept per state.
inline int answer_memo(int n, const Edges& edges, const std::vector<int>& letter) {
  std::vector<std::vector<int>> adj(n);
  for (auto [a, b] : edges) {
    adj[a - 1].push_back(b - 1);
    adj[b - 1].push_back(a - 1);
  }
  std::map<std::tuple<int, int, int, int>, int> known;
  auto onwards = [&](auto&& self, int v, int from, int x, int y) -> int {
    const auto key = std::make_tuple(v, from, x, y);
    if (auto it = known.find(key); it != known.end()) return it->second;
    auto further = [&](int nx, int ny) {
      int best = 0;
      for (int u : adj[v])
        if (u != from) best = std::max(best, self(self, u, v, nx, ny));
      return best;
    };
    int best = further(x, y);
    const int c = letter[v];
    if (c != UNCHOSEN && c != x && c != y) best = std::max(best, 1 + further(y, c));
    return known[key] = best;
  };
  int best = 0;
  for (int v = 0; v < n; ++v)
    best = std::max(best, onwards(onwards, v, -1, detail::NO_LETTER_1, detail::NO_LETTER_2));
  return best;
}

// Letters of a word: characters in first..last are letters, the others
// are never chosen.
inline std::vector<int> letters(const std::string& word, char first = 'a', char last = 't') {
  std::vector<int> out;
  for (char ch : word) out.push_back(ch >= first && ch <= last ? ch : UNCHOSEN);
  return out;
}

inline int answer(int n, const Edges& edges, const std::string& word, char first = 'a',
                  char last = 't') {
  return answer(n, edges, letters(word, first, last));
}

// The bytes of an answer as `program` writes them: the reference and
// ostrevin_memo end the number with a line break, the others with nothing.
inline std::string printed(const std::string& program, long long answer) {
  if (program == "murdak_ok_zol" || program == "ostrevin_memo") return std::to_string(answer) + "\n";
  if (program == "ostrevin_join11" || program == "ostrevin_brute") return std::to_string(answer);
  throw std::logic_error("no answer format for " + program);
}

// A path 1-2-..-n in file order.
inline Edges path(int n) {
  Edges e;
  for (int v = 2; v <= n; ++v) e.push_back({v - 1, v});
  return e;
}

// A star with centre 1.
inline Edges star(int n) {
  Edges e;
  for (int v = 2; v <= n; ++v) e.push_back({1, v});
  return e;
}

// A letters word that cycles through `alphabet`.
inline std::string cycling(int n, const std::string& alphabet) {
  std::string w(n, ' ');
  for (int i = 0; i < n; ++i) w[i] = alphabet[i % alphabet.size()];
  return w;
}

}  // namespace oracle
