#pragma once
// Refusing a tamvire test whose number could not be read: the file ended
// early, a token was not a number, or (in read_int) the number lies
// outside the signed 32-bit range.

#include <climits>
#include <cstdio>
#include <iostream>

#include "platform/read_int.hpp"
#include "platform/reject.hpp"

// `what` with `index` of `count` names the place, e.g. "edge 3 of 5";
// without a count, `what` alone ("q").
[[noreturn]] inline void read_fault(bool at_end, const char* what, int index = 0,
                                    int count = -1) {
  char place[64];
  if (count < 0) std::snprintf(place, sizeof place, "%s", what);
  else std::snprintf(place, sizeof place, "%s %d of %d", what, index, count);
  if (at_end) reject_test("the test ends early, in %s", place);
  reject_test("a token in %s is not a number", place);
}

// One number into `v`, or the test is refused, naming the place.
inline void read_number(int& v, const char* what, int index = 0, int count = -1) {
  if (!read_int(v)) read_fault(std::feof(stdin), what, index, count);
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
    reject_test("a number lies outside the signed 32-bit range");
}
