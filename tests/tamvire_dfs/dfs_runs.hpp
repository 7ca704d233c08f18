#pragma once
// The depth-first tamvire programs (programs.cmake's programs on that
// body) and the checks of one run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outcome.hpp"
#include "programs.hpp"
#include "tamvire_sweep.hpp"

namespace dfs {

const std::vector<std::string> kPrograms = tamvire_sweep::programs_of("dfs");

using tamvire_sweep::Site;

// Whether a group build's limits let counts n, m, q through.
inline bool fits(const std::string& p, long long n, long long m, long long q) {
  return !tamvire_sweep::broken_limit(p, n, m, std::nullopt) &&
         !tamvire_sweep::broken_limit(p, n, m, q);
}

// A normal run that wrote exactly `out`.
inline void expect_output(const std::string& p, const std::string& input,
                          const std::string& out) {
  EXPECT_TRUE(outcome::answered(outcome::run(p, input), out))
      << p << "\ninput:\n" << input.substr(0, 300);
}

inline ::testing::AssertionResult asserted(const harness::Result& r, const std::string& p,
                                           const Site& site) {
  return outcome::asserted(r, p, site.line, site.expression);
}

}  // namespace dfs
