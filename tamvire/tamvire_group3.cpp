// tamvire: the depth-first window search for test group 3, which asserts
// n, m and q up to 100000.

#define WHOLE_RANGE 0
#define LIMIT_N n <= 100000
#define LIMIT_M m <= 100000
#define LIMIT_Q q <= 100000

#include "tamvire/dfs_search.hpp"
