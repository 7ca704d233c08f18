#pragma once
// Input checks of the ostrevin programs: edges that do not join the
// vertices 1..n into a tree, a letters word beyond its table.

#include <cctype>
#include <cstdio>
#include <vector>

#include "platform/read_int.hpp"
#include "platform/refusals.hpp"
#include "platform/reject.hpp"

// An edge joins the 1-based vertices a and b. Both must lie
// in 1..n, and the edge must not close a cycle; n - 1 such edges then form
// a tree. `root` is the union-find forest over 0..n-1, all -1 at first.
inline void check_edge(std::vector<int>& root, int n, int a, int b) {
  for (int x : {a, b})
    if (x < 1 || x > n)
      reject_test("vertex %d in edge %d %d lies outside 1 .. %d", x, a, b, n);
  auto find = [&root](int x) {
    while (root[x] >= 0) {
      if (root[root[x]] >= 0) root[x] = root[root[x]];
      x = root[x];
    }
    return x;
  };
  int ra = find(a - 1), rb = find(b - 1);
  if (ra == rb)
    reject_test("edge %d %d closes a cycle: the edges do not form a tree", a, b);
  root[ra] = rb;
}

// Reads the n - 1 edges of a tree on 1..n with read_int, refusing a test
// that ends early or whose edges do not form a tree; `add` takes each
// edge, 1-based, in input order.
template <class Add>
inline void read_tree_edges(int n, Add add) {
  std::vector<int> root(n > 0 ? n : 0, -1);
  for (int i = 1; i < n; ++i) {
    int a, b;
    if (!read_int(a) || !read_int(b)) refuse_unread(std::feof(stdin), "edge", i, n - 1);
    check_edge(root, n, a, b);
    add(a, b);
  }
}

// A letters word read with a width of `room` characters must have ended
// there: the next character, if any, is white space.
inline void check_word_ended(int room) {
  int next = std::getchar();
  if (next != EOF && !std::isspace(next))
    reject_test("the letters word lies beyond the table of %d letters", room);
}

// Names a letter for a message: the character itself, or its code.
struct LetterName {
  char text[16];
};
inline LetterName letter_name(int ch) {
  LetterName name;
  if (ch > 32 && ch < 127)
    std::snprintf(name.text, sizeof name.text, "'%c'", ch);
  else
    std::snprintf(name.text, sizeof name.text, "code %d", ch);
  return name;
}
