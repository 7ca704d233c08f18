// tamvire: the depth-first window search, asserting no limits.

#define WHOLE_RANGE 0

#include "tamvire/dfs_search.hpp"
