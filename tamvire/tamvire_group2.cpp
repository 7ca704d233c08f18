// tamvire, test group 2: the depth-first window search of tamvire_window,
// asserting the group's limits on n and m and its single query.

#define WHOLE_RANGE 0
#define LIMIT_N n <= MAX_N
#define LIMIT_M m <= MAX_M
#define LIMIT_Q q == QUERIES
#include "tamvire/dfs_main.hpp"
