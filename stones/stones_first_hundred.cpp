// stones, partially: only the 100 smallest stones start a window, so
// the answer is exact when a best window begins at one of them (always
// for n <= 100) and too large otherwise.

#define START_LIMIT 100
#include "stones/bisect_search.hpp"
