// Input-only floor of task tamvire: the programs' reading calls (every
// number through read_int, one "%lld" scanf each) and nothing else. Its
// time is what reading the test costs.

#include <cstdio>

#include "platform/read_int.hpp"

int main() {
  if (!freopen("tamvire.in", "r", stdin) || !freopen("tamvire.out", "w", stdout)) return 1;
  int n = 0, m = 0, q = 0, a = 0, b = 0;
  if (!read_int(n) || !read_int(m)) return 1;
  for (int i = 0; i < m; ++i)
    if (!read_int(a) || !read_int(b)) return 1;
  if (!read_int(q)) return 1;
  for (int i = 0; i < q; ++i)
    if (!read_int(a) || !read_int(b)) return 1;
  return 0;
}
