#pragma once
// The answer rule of castle in exact integer arithmetic.

#include <cmath>
#include <stdexcept>

namespace castle {

using u128 = unsigned __int128;

inline u128 tri(u128 k) { return k * (k + 1) / 2; }

// The largest k with k(k+1)/2 <= n, for n >= 0: (2k+1)^2 <= 8n+1, from an
// exact 128-bit integer square root; checked against T(k) <= n < T(k+1).
inline long long rule(long long n) {
  if (n < 0) throw std::logic_error("the rule holds for n >= 0");
  const u128 m = (u128)n * 8 + 1;
  u128 r = (u128)std::sqrt((long double)m);
  while (r * r > m) --r;
  while ((r + 1) * (r + 1) <= m) ++r;
  const long long k = (long long)((r - 1) / 2);
  if (!(tri(k) <= (u128)n && (u128)n < tri(k + 1))) throw std::logic_error("oracle");
  return k;
}

}  // namespace castle
