// tamvire, test group 1: the depth-first window search of tamvire_window,
// asserting the group's limits on n, m and q (programs.cmake) as it reads.

#define WHOLE_RANGE 0
#define LIMIT_N n <= MAX_N
#define LIMIT_M m <= MAX_M
#define LIMIT_Q q <= MAX_Q
#include "tamvire/dfs_main.hpp"
