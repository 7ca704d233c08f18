/*
 * Checks one run's harness::Result against the outcome a suite expects: a normal end, a refusal,
 * an assertion report, or only an end by itself. Each check looks at how the process ended, its
 * status, its standard error and its output file. On a mismatch it returns a gtest failure that
 * carries the expected outcome and describe()'s summary of the run. run() finds the program's task
 * through programs::task_of before handing the input to harness::run_input.
 */
#include "outcome.hpp"

#include <csignal>

#include "programs.hpp"

namespace outcome {

namespace {

::testing::AssertionResult fail(const std::string& want, const harness::Result& r) {
  return ::testing::AssertionFailure() << "expected " << want << ", got " << harness::describe(r);
}

}  // namespace

::testing::AssertionResult answered(const harness::Result& r, const std::string& out) {
  // Any text on standard error fails the answer even when the output is right.
  if (r.exited && r.status == 0 && r.err.empty() && r.out_exists && r.out == out)
    return ::testing::AssertionSuccess();
  return fail("the answer [" + out + "]", r);
}

::testing::AssertionResult answered(const harness::Result& r) {
  if (r.exited && r.status == 0 && r.err.empty() && r.out_exists)
    return ::testing::AssertionSuccess();
  return fail("a normal end", r);
}

::testing::AssertionResult refused(const harness::Result& r, const std::string& program,
                                   const std::string& reason) {
  const std::string head = program + ": ";
  // The error text must start with "<program>: ", have more than the line break after that, and
  // end with its only '\n'; e.g. "p: x\n" passes, while "p: \n" and "p: a\nb\n" fail.
  const bool one_line = r.err.size() > head.size() + 1 && r.err.compare(0, head.size(), head) == 0 &&
                        r.err.find('\n') == r.err.size() - 1;
  const bool reason_ok = reason.empty() || r.err == head + reason + "\n";
  if (r.exited && r.status == 1 && one_line && reason_ok && r.out_exists && r.out.empty())
    return ::testing::AssertionSuccess();
  return fail("the refusal [" + (reason.empty() ? "any reason" : reason) + "]", r);
}

::testing::AssertionResult asserted(const harness::Result& r, const std::string& program,
                                    int line, const std::string& expression) {
  const std::string report = harness::assert_report(program, line, expression);
  // The output file may be missing or empty, since the assertion may fire before or after the
  // output is reopened.
  if (!r.exited && r.signal == SIGABRT && r.err == report && (!r.out_exists || r.out.empty()))
    return ::testing::AssertionSuccess();
  return fail("the report [" + report + "]", r);
}

::testing::AssertionResult ended(const harness::Result& r) {
  // Any exit status counts as an end by itself; of the signals, only SIGABRT with an assertion
  // report does, so e.g. SIGSEGV fails.
  const bool reported = r.signal == SIGABRT && r.err.find("Assertion `") != std::string::npos;
  if (!r.timed_out && (r.exited || reported)) return ::testing::AssertionSuccess();
  return fail("an end by itself", r);
}

std::vector<std::string> lines(const std::string& out) {
  std::vector<std::string> v;
  size_t pos = 0;
  // e.g. "a\nb" gives {"a", "b"}, "a\n" gives {"a"}, and "" gives {}.
  for (size_t end; (end = out.find('\n', pos)) != std::string::npos; pos = end + 1)
    v.push_back(out.substr(pos, end - pos));
  if (pos < out.size()) v.push_back(out.substr(pos));
  return v;
}

harness::Result run(const std::string& program, const std::string& input, double timeout_s,
                    const harness::Limits& limits) {
  return harness::run_input(program, programs::task_of(program), input, timeout_s, limits);
}

}  // namespace outcome
