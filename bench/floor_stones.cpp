// Input-only floor of task stones: n and every coordinate through
// read_int (one "%lld" scanf each); nothing is stored or computed.

#include <cstdio>

#include "platform/read_int.hpp"

int main() {
  if (!freopen("stones.in", "r", stdin) || !freopen("stones.out", "w", stdout)) return 1;
  int n = 0, x = 0;
  if (!read_int(n)) return 1;
  for (int i = 0; i < n; ++i)
    if (!read_int(x)) return 1;
  return 0;
}
