// stones for the tests of group 1: at most 1000 stones, each between
// MIN_COORD and MAX_COORD.

#define MIN_COORD -10000
#define MAX_COORD 10000
#define LIMIT_N 1 <= n && n <= 1000
#define LIMIT_COORD MIN_COORD <= stones[i] && stones[i] <= MAX_COORD
#include "stones/lower_bound_search.hpp"
