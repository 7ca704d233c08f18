// Every program under a judge's memory limit, an address-space limit:
// 256 MiB, and 384 MiB for ostrevin_memo, whose tables alone take 265 MB.
// It answers the worked examples of its task byte for byte as it does
// under a shell's limits, with the stack unlimited as such a judge leaves
// it, and with a shell's 8 MiB soft stack limit.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "examples.hpp"
#include "harness.hpp"
#include "outcome.hpp"
#include "programs.hpp"

namespace {

rlim_t memory_limit_mib(const std::string& program) {
  return program == "ostrevin_memo" ? 384 : 256;
}

class JudgeLimit : public testing::TestWithParam<std::tuple<std::string, bool>> {};

TEST_P(JudgeLimit, AnswersTheWorkedExamplesAsWithoutIt) {
  SKIP_UNDER_SANITIZER_AT_ADDRESS_LIMIT();
  const auto& [p, shell_stack] = GetParam();
  harness::Limits limits = harness::judge(memory_limit_mib(p));
  if (shell_stack) limits.stack_soft = rlim_t(8) << 20;
  for (const auto& e : examples::of_task(programs::task_of(p))) {
    SCOPED_TRACE(e.what);
    const auto plain = outcome::run(p, e.input);
    ASSERT_TRUE(outcome::answered(plain));
    ASSERT_FALSE(plain.out.empty());
    EXPECT_TRUE(outcome::answered(outcome::run(p, e.input, 60, limits), plain.out));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, JudgeLimit,
                         testing::Combine(testing::ValuesIn(programs::of_task()), testing::Bool()),
                         [](const auto& info) {
                           return std::get<0>(info.param) +
                                  (std::get<1>(info.param) ? "_ShellStack" : "_UnlimitedStack");
                         });

}  // namespace
