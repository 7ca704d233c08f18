#pragma once
// Refusing a tamvire test whose number could not be read: the file ended
// early, a token was not a number, or (in read_int) the number lies
// outside the signed 32-bit range.

#include <climits>
#include <cstdio>
#include <iostream>

#include "platform/read_int.hpp"
#include "platform/refusals.hpp"

// One number into `v`, or the test is refused, naming the place: `what`
// with `index` of `count` (e.g. "edge 3 of 5"), or `what` alone ("q").
inline void read_number(int& v, const char* what, int index = 0, int count = -1) {
  if (!read_int(v)) refuse_unread(std::feof(stdin), what, index, count);
}

// std::cin >> v. For a number an int cannot hold the stream stores the
// nearest end of the range and fails, and the later scanf calls would
// read the test out of step: refused as read_int refuses it. A token that
// is not a number is left as the stream leaves it (0, failed). At the end
// of the file v is left untouched, so the stream is failed there as the
// extraction would fail it, and v is not looked at.
inline void read_cin(int& v) {
  if (std::cin.fail()) return;  // a failed stream extracts nothing
  if ((std::cin >> std::ws).eof()) {
    std::cin.setstate(std::ios::failbit | std::ios::eofbit);
    return;
  }
  std::cin >> v;  // a character other than white space follows: v is stored
  if (std::cin.fail() && (v == INT_MAX || v == INT_MIN))
    refuse_out_of_range(32);
}
