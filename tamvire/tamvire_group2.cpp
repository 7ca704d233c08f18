// tamvire: the depth-first window search for test group 2, which asserts
// n and m up to 100000 and a single query.

#define WHOLE_RANGE 0
#define LIMIT_N n <= 100000
#define LIMIT_M m <= 100000
#define LIMIT_Q q == 1

#include "tamvire/dfs_search.hpp"
