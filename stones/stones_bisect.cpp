// stones: sort, then a halving search for the last stone of the window
// that each sorted stone starts; n log n. A complete method.

#include "stones/bisect_main.hpp"
