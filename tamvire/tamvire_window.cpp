// tamvire: a depth-first search for a one-colour cycle among the first five
// vertices of each range; m + q time. A complete method, no limits asserted.

#define WHOLE_RANGE 0
#include "tamvire/dfs_main.hpp"
