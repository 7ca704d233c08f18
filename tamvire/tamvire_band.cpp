// tamvire: the depth-first search over the whole range l .. r along pairs
// at most BAND apart; each call scans the range, so len^2 a query, and it
// recurses as deep as the range is long. Slow by design.

#define WHOLE_RANGE 1
#include "tamvire/dfs_main.hpp"
