// Input-only floor of task ostrevin: n and every edge end through
// read_int (one "%lld" scanf each), the letters as one word with "%s";
// nothing is stored or computed.

#include <cstdio>

#include "platform/read_int.hpp"

static char s[200200];

int main() {
  if (!freopen("ostrevin.in", "r", stdin) || !freopen("ostrevin.out", "w", stdout)) return 1;
  int n = 0, a = 0, b = 0;
  if (!read_int(n)) return 1;
  for (int i = 1; i < n; ++i)
    if (!read_int(a) || !read_int(b)) return 1;
  if (scanf("%200000s", s) != 1) return 1;
  return 0;
}
