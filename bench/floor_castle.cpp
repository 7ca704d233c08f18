// Input-only floor of task castle: one "%lld" read, nothing computed.

#include <cstdio>

int main() {
  if (!freopen("castle.in", "r", stdin) || !freopen("castle.out", "w", stdout)) return 1;
  long long n = 0;
  if (scanf("%lld", &n) != 1) return 1;
  return 0;
}
