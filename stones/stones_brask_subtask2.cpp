// stones for the tests of group 2: at most 1000 stones, any
// coordinates.

#define LIMIT_N 1 <= n && n <= 1000
#include "stones/lower_bound_search.hpp"
