// stones, partial: the search of stones_bisect from the 100 smallest stones
// only, exact when a best window starts at one of them (always for n <= 100)
// and too large otherwise.

#define START_LIMIT 100
#include "stones/bisect_main.hpp"
