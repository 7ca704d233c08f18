#pragma once
// The answer rule of tamvire, checked independently of any program: each
// line is a one-colour cycle of at least three distinct vertices inside
// its range, or "-1" exactly when the range holds no such cycle.

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tamvire_rule {

struct Test {
  int n = 0;
  std::set<std::pair<int, int>> edges;  // (smaller, larger), distinct ends
  std::vector<std::pair<int, int>> queries;
  bool edge(int a, int b) const;
};

// Parses a well-formed test.
Test parse(const std::string& input);

// Whether vertices l..r hold a one-colour cycle (exhaustive below five).
bool has_cycle(const Test& t, int l, int r);

// Checks one output line (without its line break) against query (l, r).
// Empty when correct, else what is wrong.
std::string check_line(const Test& t, int l, int r, const std::string& line);

// Checks a whole output file: one line per query, each ending in '\n'.
// Separators inside a line are not judged here (any blanks). Empty when
// correct, else the first fault.
std::string check_output(const Test& t, const std::string& output);

// Input text of a test.
std::string format(const Test& t);

}  // namespace tamvire_rule
