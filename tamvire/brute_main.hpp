#pragma once
// The whole program of the tamvire brute forces, tamvire_tuples and
// tamvire_combos: reading, the edge set, the colour test of a sequence,
// the three phases per query and the line. The including file reopens the
// files (file_io), defines WINDOW_REACH (the window is the 0-based
// l - 1 .. min(r - 1, l + WINDOW_REACH)) and the two functions declared below.

#ifndef WINDOW_REACH
#error "define WINDOW_REACH before including the brute-force body"
#endif

#include <algorithm>
#include <climits>
#include <cstdio>
#include <iostream>
#include <set>
#include <utility>
#include <vector>

#include "platform/read_int.hpp"
#include "platform/reject.hpp"
#include "tamvire/read_checks.hpp"

std::set<std::pair<int, int>> edges;
int n, m;

int t[5];  // the sequence being tried

bool is_edge(int u, int v) { return edges.find({u, v}) != edges.end(); }

// t[0..k-1] as a cycle, the last back to the first: one colour?
bool hit(int k) {
  const bool c = is_edge(t[0], t[1]);
  bool same = true;
  for (int i = 1; i + 1 < k; ++i) same &= is_edge(t[i], t[i + 1]) == c;
  same &= is_edge(t[0], t[k - 1]) == c;
  return same;
}

// Visits the sequences t[pos .. k-1] of the program's phase k over
// lo .. hi; every hit replaces ans.
void sequences(int pos, int k, int lo, int hi, std::vector<int>& ans);

// Writes one vertex number of a cycle and its blank.
void write_vertex(int v);

int main() {
  check_reopened(TASK ".in", TASK ".out");
  read_cin(n);
  read_cin(m);
  const bool head_read = !std::cin.fail();
  for (int i = 0; i < m; ++i) {
    int a, b;
    read_number(a, "edge", i + 1, m);
    read_number(b, "edge", i + 1, m);
    if (a == INT_MIN || b == INT_MIN)
      reject_test("the 0-based end of edge %d %d overflows", a, b);
    edges.insert({a - 1, b - 1});
    edges.insert({b - 1, a - 1});
  }
  int q;
  read_cin(q);
  if (std::cin.fail()) refuse_unread(std::cin.eof(), head_read ? "q" : "n and m");
  for (int j = 0; j < q; ++j) {
    int l, r;
    read_number(l, "query", j + 1, q);
    read_number(r, "query", j + 1, q);
    if (l == INT_MIN || r == INT_MIN || l > INT_MAX - WINDOW_REACH)
      reject_test("the window bounds overflow for l = %d, r = %d", l, r);
    const int lo = l - 1, hi = std::min(r - 1, l + WINDOW_REACH);
    std::vector<int> ans;
    if (lo <= hi)
      for (int k = 3; k <= 5; ++k) sequences(0, k, lo, hi, ans);
    if (ans.empty()) {
      std::cout << "-1\n";
      continue;
    }
    std::cout << ans.size() << " ";
    for (int v : ans) write_vertex(v + 1);
    std::cout << '\n';
  }
  return 0;
}
