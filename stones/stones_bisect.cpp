// stones: every sorted stone starts a window; a halving search finds
// the window's last stone.

#include "stones/bisect_search.hpp"
