#pragma once
// freopen with its result dropped, for the reopenings that nothing tests
// (the file-redirection template) or that check_reopened tests afterwards
// through the streams. Under _FORTIFY_SOURCE freopen warns when its result
// goes unused, and GCC does not take a cast to void as a use.

#include <cstdio>

inline void reopen(const char* name, const char* mode, std::FILE* stream) {
  std::FILE* reopened = std::freopen(name, mode, stream);
  static_cast<void>(reopened);
}
