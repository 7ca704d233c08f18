#pragma once
// The number of a castle test, read with std::cin. A file holding nothing
// but white space would leave it unset, so such a test is refused. A word
// that is no number stores 0, and a number beyond the signed 64-bit range
// stores the nearest end of the range; both set failbit.

#include <iostream>

#include "platform/refusals.hpp"

inline void read_number(long long& n) {
  if ((std::cin >> std::ws).eof()) refuse_unread(true, "n");
  std::cin >> n;
}
