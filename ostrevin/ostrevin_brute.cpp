// ostrevin by exhaustive search, for tiny trees: from every start vertex
// every simple path, and for each path from the start every subset of its
// vertices in path order. n^2 2^L L for paths of L vertices: slow by
// design. Letters are only compared: any non-blank character is a letter.

#include <iostream>
#define TASK "ostrevin"
#include "common/file_io.hpp"

#include <cstdio>
#include <utility>
#include <vector>

#include "ostrevin/input_checks.hpp"

const int MAXN = 200007;
const int LONGEST_PATH = 30;

int n;
std::vector<int> adj[MAXN];
std::vector<int> col;
std::vector<int> path;
int ans;

int best_subset(std::vector<int> q) {
  const int len = static_cast<int>(q.size());
  int result = 0;
  for (int mask = 0; mask < (1 << len); ++mask) {
    std::vector<int> letters;
    for (int i = 0; i < len; ++i)
      if (mask >> i & 1) letters.push_back(col[q[i]]);
    if (letters.empty()) continue;
    bool valid = true;
    for (std::size_t j = 1; j < letters.size(); ++j) {
      if (letters[j] == letters[j - 1]) valid = false;
      if (j >= 2 && letters[j] == letters[j - 2]) valid = false;
    }
    if (valid && static_cast<int>(letters.size()) > result)
      result = static_cast<int>(letters.size());
  }
  return result;
}

void dfs_path(std::pair<int, int> at) {
  const int v = at.first, p = at.second;
  path.push_back(v);
  const int r = best_subset(path);
  if (r > ans) ans = r;
  for (int u : adj[v])
    if (u != p) dfs_path({u, v});
  path.pop_back();
}

// Vertices on the longest simple path of the tree: the farthest vertex
// from vertex 0, then the farthest from that one.
int longest_path() {
  std::vector<int> dist(n);
  auto farthest = [&dist](int from) {
    std::fill(dist.begin(), dist.end(), -1);
    std::vector<int> queue{from};
    dist[from] = 1;
    for (std::size_t h = 0; h < queue.size(); ++h)
      for (int u : adj[queue[h]])
        if (dist[u] < 0) {
          dist[u] = dist[queue[h]] + 1;
          queue.push_back(u);
        }
    return queue.back();
  };
  return dist[farthest(farthest(0))];
}

int main() {
  check_reopened("ostrevin.in", "ostrevin.out");
  std::cin >> n;
  if (std::cin.fail() && n != 0) refuse_out_of_range(32);
  if (n < 0) refuse_negative_count(n);
  if (n > MAXN) refuse_count(n, MAXN, "vertices");
  col.resize(n);
  if (n > 1)
    read_tree_edges(n, [](int a, int b) {
      adj[a - 1].push_back(b - 1);
      adj[b - 1].push_back(a - 1);
    });
  for (int i = 0; i < n; ++i) {
    char letter;
    if (scanf(" %c", &letter) != 1)
      refuse_unread(true, "letter", i + 1, n);
    col[i] = static_cast<signed char>(letter) - 'a';
  }
  if (n > 0) {
    const int longest = longest_path();
    if (longest > LONGEST_PATH)
      reject_test("a path of %d vertices lies beyond the subset search (at most %d)", longest,
                  LONGEST_PATH);
  }
  for (int k = 0; k < n; ++k) dfs_path({k, k});
  std::cout << ans;
  return 0;
}
