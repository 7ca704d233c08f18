// tamvire: the depth-first search over the whole range l .. r, along
// pairs at most BAND apart. Every call scans the whole range, and the
// search may go as deep as the range is long (the program stack allows
// it).

#define WHOLE_RANGE 1

#include "tamvire/dfs_search.hpp"
