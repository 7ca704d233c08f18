// stones: every sorted stone starts a window; std::lower_bound finds
// the first stone past it.

#include "stones/lower_bound_search.hpp"
