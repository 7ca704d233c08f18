#pragma once
// The answer rule of stones, counted independently of any program.

#include <algorithm>
#include <vector>

namespace stones {

// n minus the most coordinates in one window of n consecutive integers,
// counted directly for each start at a coordinate, in 64 bits.
inline long long rule(const std::vector<int>& coords) {
  const long long n = static_cast<long long>(coords.size());
  std::vector<long long> c(coords.begin(), coords.end());
  std::sort(c.begin(), c.end());
  long long most = 0;
  for (long long s : c) {
    long long in = std::upper_bound(c.begin(), c.end(), s + n - 1) -
                   std::lower_bound(c.begin(), c.end(), s);
    most = std::max(most, in);
  }
  return n - most;
}

}  // namespace stones
