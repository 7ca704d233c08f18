#pragma once
// Reading helpers where a program's reading calls return values that no
// one checks.

#include <climits>
#include <cstdio>

#include "platform/refusals.hpp"
#include "platform/reject.hpp"

// One number, read as "%d" reads it (the same characters: white space, an
// optional sign, digits), but through 64 bits, so that a number an int
// cannot hold is refused instead of silently cut down. False when no
// number could be read (end of file, or a token that is not a number).
inline bool read_int(int& out) {
  long long v;
  if (std::scanf("%lld", &v) != 1) return false;
  if (v < INT_MIN || v > INT_MAX) refuse_out_of_range(32);
  out = static_cast<int>(v);
  return true;
}

// For the programs that reopen their files without asserting it: a test
// that cannot be read, or an answer that cannot be written, is refused
// rather than ending as a success. Call once both reopenings are done.
inline void check_reopened(const char* in_name, const char* out_name) {
  if (fileno(stdin) < 0) reject_test("cannot open %s", in_name);
  if (fileno(stdout) < 0) reject_test("cannot create %s", out_name);
}
