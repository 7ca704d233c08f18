// stones, test group 1: stones_lower_bound asserting the group's count and
// the range of every coordinate.

#define LIMIT_N MIN_N <= n && n <= MAX_N
#define LIMIT_COORD MIN_COORD <= stones[i] && stones[i] <= MAX_COORD
#include "stones/lower_bound_main.hpp"
