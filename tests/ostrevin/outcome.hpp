#pragma once
// Checks of one ostrevin run: an answer written byte for byte, or a test
// refused with one line on standard error and an empty output file.

#include <gtest/gtest.h>

#include <string>

#include "harness.hpp"

namespace outcome {

inline const char* TASK = "ostrevin";

inline ::testing::AssertionResult answered(const harness::Result& r, const std::string& out) {
  if (r.exited && r.status == 0 && r.err.empty() && r.out_exists && r.out == out)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected [" << out << "], got "
                                       << harness::describe(r);
}

// `reason` empty: any one-line reason.
inline ::testing::AssertionResult refused(const harness::Result& r, const std::string& program,
                                          const std::string& reason = "") {
  const std::string head = program + ": ";
  const bool one_line = r.err.size() > head.size() + 1 && r.err.compare(0, head.size(), head) == 0 &&
                        r.err.find('\n') == r.err.size() - 1;
  const bool reason_ok = reason.empty() || r.err == head + reason + "\n";
  if (r.exited && r.status == 1 && one_line && reason_ok && r.out_exists && r.out.empty())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected a refusal [" << reason << "], got "
                                       << harness::describe(r);
}

inline harness::Result run(const std::string& program, const std::string& input,
                           double timeout_s = 60) {
  return harness::run_input(program, TASK, input, timeout_s);
}

}  // namespace outcome
