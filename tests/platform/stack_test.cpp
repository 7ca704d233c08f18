// Where main runs and how deep it may recurse, by the limits it starts
// under: the process's own stack when its limit is 256 MiB or more, the
// reserve under a shell's 8 MiB, and the own stack again, its soft limit
// raised, when a judge's address-space limit cannot hold the reserve.

#include <gtest/gtest.h>

#include <string>

#include "harness.hpp"
#include "outcome.hpp"

namespace {

constexpr rlim_t MiB = rlim_t(1) << 20;
constexpr rlim_t kNone = RLIM_INFINITY;

struct Case {
  const char* name;
  harness::Limits limits;
  int depth;          // frames of over 1000 bytes
  const char* where;  // the stack main ran on
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class StackLayer : public testing::TestWithParam<Case> {};

TEST_P(StackLayer, RecursesOnTheExpectedStack) {
  const Case& c = GetParam();
  if (c.limits.address_space != kNone) {
    SKIP_UNDER_SANITIZER_AT_ADDRESS_LIMIT();
  }
  const auto r = harness::run(PROBE, "probe", {{"probe.in", std::to_string(c.depth)}}, 60,
                              false, c.limits);
  EXPECT_TRUE(r.exited) << harness::describe(r);
  EXPECT_EQ(r.status, 7);  // main's own status comes back
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, std::to_string(c.depth) + " " + c.where + "\n");
}

// 200000 frames need about 200 MB, far beyond a shell's 8 MiB.
INSTANTIATE_TEST_SUITE_P(
    Limits, StackLayer,
    testing::Values(
        Case{"ShellLimitTakesTheReserve", {}, 200000, "reserve"},
        Case{"UnlimitedStack", {kNone, kNone, kNone}, 200000, "system"},
        Case{"StackLimitOf256MiB", {256 * MiB, 256 * MiB, kNone}, 200000, "system"},
        Case{"JudgeMemoryLimit", harness::judge(256), 200000, "system"},
        // The reserve does not fit: the soft limit of 8 MiB is raised.
        Case{"ReserveBeyondAddressSpace", {8 * MiB, kNone, 128 * MiB}, 60000, "system"},
        // Nor can it be raised: main still starts, on the 8 MiB.
        Case{"ReserveBeyondAddressSpaceHardLimit", {8 * MiB, 8 * MiB, 128 * MiB}, 1000,
             "system"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
