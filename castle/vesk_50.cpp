// castle, the 50-point test group: the search of castle_bsearch_wide,
// after asserting that the number read, x, lies between 1 and 10^9.
//
// The assertion sits at line 16 of this file; the output file has been
// opened by then and stays empty when it fails.
//
// x = 0 and negative x fail it; so do a word that is no number (read as
// 0) and numbers beyond the signed 64-bit range (read as its nearest end).
//
// The limit, as the report shows it:

#define NUMBER x
#define LIMIT_X x >= 1 && x <= (long long)1e9

#include "castle/bsearch_wide.hpp"
