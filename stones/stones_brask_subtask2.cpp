// stones, test group 2: stones_lower_bound asserting the group's count.

#define LIMIT_N MIN_N <= n && n <= MAX_N
#include "stones/lower_bound_main.hpp"
