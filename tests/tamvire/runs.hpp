#pragma once
// Running the tamvire programs and comparing what they write.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.hpp"

namespace runs {

inline const std::vector<std::string>& programs() {
  static const std::vector<std::string> all = {"tamvire_murdak_ac", "tamvire_perm6",
                                               "tamvire_perm5", "tamvire_tuples",
                                               "tamvire_combos"};
  return all;
}

// A normal run that wrote exactly `out`.
inline void expect_output(const std::string& program, const std::string& input,
                          const std::string& out) {
  const auto r = harness::run_input(program, "tamvire", input);
  EXPECT_TRUE(r.exited && r.status == 0 && r.err.empty() && r.out_exists)
      << program << ": " << harness::describe(r) << "\ninput:\n" << input;
  EXPECT_EQ(r.out, out) << program << "\ninput:\n" << input;
}

// A refusal: one line "<program>: <reason>" on standard error, status 1,
// an empty output file. An empty `reason` accepts any single-line reason.
inline void expect_refusal(const std::string& program, const std::vector<harness::File>& files,
                           const std::string& reason, const std::string& what) {
  const auto r = harness::run(program, "tamvire", files);
  const std::string prefix = program + ": ";
  const bool one_line = r.err.size() > prefix.size() + 1 && r.err.rfind(prefix, 0) == 0 &&
                        r.err.find('\n') == r.err.size() - 1;
  EXPECT_TRUE(r.exited && r.status == 1 && one_line && r.out_exists && r.out.empty())
      << program << ": " << harness::describe(r) << "\n" << what;
  if (!reason.empty()) {
    EXPECT_EQ(r.err, prefix + reason + "\n") << what;
  }
}

inline void expect_refusal(const std::string& program, const std::string& input,
                           const std::string& reason) {
  expect_refusal(program, {{"tamvire.in", input}}, reason, "input:\n" + input);
}

// Lines without their line breaks.
inline std::vector<std::string> lines(const std::string& out) {
  std::vector<std::string> v;
  size_t pos = 0;
  for (size_t end; (end = out.find('\n', pos)) != std::string::npos; pos = end + 1)
    v.push_back(out.substr(pos, end - pos));
  return v;
}

// The line with a blank before its line break dropped.
inline std::string trimmed(std::string line) {
  if (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace runs
