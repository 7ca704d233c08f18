// tamvire: the depth-first window search for test group 1, which asserts
// n, m and q up to 1000.

#define WHOLE_RANGE 0
#define LIMIT_N n <= 1000
#define LIMIT_M m <= 1000
#define LIMIT_Q q <= 1000

#include "tamvire/dfs_search.hpp"
