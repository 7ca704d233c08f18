#pragma once
// File-redirection template. Define TASK (the task word, e.g. "tamvire")
// and include this right after the standard stream header, before any
// other global: the object below reopens standard input onto TASK.in and
// standard output onto TASK.out while the program's globals are built.
// The reopen results are not tested. The class shares the object's name.
// The seed is kept with the template; no program draws a random number.

#include <cstdio>
#include <cstdlib>

#include "platform/reopen.hpp"

#ifndef TASK
#error "define TASK before including the file-redirection template"
#endif

struct file_io {
  file_io() {
    reopen(TASK ".in", "r", stdin);
    reopen(TASK ".out", "w", stdout);
    std::srand(580);
  }
  ~file_io() {}
} file_io;
