// stones: sort, then std::lower_bound for the first stone past the window
// that each sorted stone starts; n log n. A complete method.

#include "stones/lower_bound_main.hpp"
