#pragma once
// What one run of a program is checked for, the same in every suite: an
// answer, a refusal, an assertion report, or only that it ended by itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.hpp"

namespace outcome {

// The sanitizer build runs every program several times slower: long seeded
// sweeps then take fewer cases.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

// A normal end (status 0, nothing on standard error) that wrote exactly `out`.
::testing::AssertionResult answered(const harness::Result& r, const std::string& out);

// A normal end with nothing on standard error; the output is left to the caller.
::testing::AssertionResult answered(const harness::Result& r);

// A refusal: exactly one line "<program>: <reason>" on standard error,
// status 1 and an empty output file. An empty `reason` takes any reason.
::testing::AssertionResult refused(const harness::Result& r, const std::string& program,
                                   const std::string& reason = "");

// The standard assertion report of `program` for `expression` at `line` of
// its own source, an abnormal end, and nothing written.
::testing::AssertionResult asserted(const harness::Result& r, const std::string& program,
                                    int line, const std::string& expression);

// The run ended by itself: in time, and by a signal only with an
// assertion report.
::testing::AssertionResult ended(const harness::Result& r);

// The lines of an output without their line breaks; text after the last
// line break is a line too.
std::vector<std::string> lines(const std::string& out);

// Runs `program` with `<task>.in` = input, its task taken from programs.cmake.
harness::Result run(const std::string& program, const std::string& input, double timeout_s = 60,
                    const harness::Limits& limits = {});

}  // namespace outcome

// A run under a judge's address-space limit is no test in the sanitized
// build: AddressSanitizer reserves terabytes of address space.
#define SKIP_UNDER_SANITIZER_AT_ADDRESS_LIMIT()                                       \
  if (outcome::kSanitized)                                                          \
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space, beyond any " \
                  "address-space limit"
