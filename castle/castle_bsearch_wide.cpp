// castle: the largest k with k(k+1)/2 <= n, by a binary search for k
// between 0 and 10000000000, for every n up to 2^63 - 1.

#define NUMBER n
#include "castle/bsearch_wide.hpp"
