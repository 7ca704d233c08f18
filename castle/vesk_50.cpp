// castle, the 50-point test group: the search of castle_bsearch_wide after
// asserting that the number read, x, lies in the group's range. The output
// file is open by then and stays empty when the assertion fails.

#define NUMBER x
#define LIMIT_X x >= MIN_X && x <= (long long)MAX_X
#include "castle/bsearch_wide_main.hpp"
