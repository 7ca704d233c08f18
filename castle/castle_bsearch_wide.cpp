// castle: the largest k with k(k+1)/2 <= n by a binary search for k in
// 0 .. 10000000000 (34 probes), for every n up to 2^63 - 1. Complete.

#define NUMBER n
#include "castle/bsearch_wide_main.hpp"
