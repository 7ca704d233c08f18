#pragma once
// Running the order-search and brute-force tamvire programs (the suite's
// programs: those of programs.cmake not on the depth-first body).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outcome.hpp"
#include "tamvire_sweep.hpp"

namespace runs {

inline const std::vector<std::string>& programs() {
  static const std::vector<std::string> all = tamvire_sweep::programs_of("!dfs");
  return all;
}

// A normal run that wrote exactly `out`.
inline void expect_output(const std::string& program, const std::string& input,
                          const std::string& out) {
  EXPECT_TRUE(outcome::answered(outcome::run(program, input), out))
      << program << "\ninput:\n" << input;
}

// A refusal with exactly `reason` (any reason when empty).
inline void expect_refusal(const std::string& program, const std::vector<harness::File>& files,
                           const std::string& reason, const std::string& what) {
  EXPECT_TRUE(outcome::refused(harness::run(program, "tamvire", files), program, reason))
      << program << "\n" << what;
}

inline void expect_refusal(const std::string& program, const std::string& input,
                           const std::string& reason) {
  EXPECT_TRUE(outcome::refused(outcome::run(program, input), program, reason))
      << "input:\n" << input;
}

// The line with a blank before its line break dropped.
inline std::string trimmed(std::string line) {
  if (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace runs
