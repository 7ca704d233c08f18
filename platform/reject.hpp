#pragma once
// A test that a program cannot answer soundly (a number beyond its tables,
// an overflow, a value it could not read) is refused: one line on standard
// error naming the program and the fault, the output file left empty, and
// a failing exit status. Nothing is flushed or destroyed on the way out.

#include <errno.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>

[[noreturn, gnu::format(printf, 1, 2)]] inline void reject_test(const char* fmt, ...) {
  // Whatever an earlier query wrote goes out and is cut away again.
  std::fflush(stdout);
  if (ftruncate(fileno(stdout), 0) != 0) {
    // stdout is not a file (its reopening failed): nothing to empty.
  }
  std::fprintf(stderr, "%s: ", program_invocation_short_name);
  va_list args;
  va_start(args, fmt);
  std::vfprintf(stderr, fmt, args);
  va_end(args);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  _exit(1);
}
