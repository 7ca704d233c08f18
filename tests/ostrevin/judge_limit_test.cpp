// The deepest paths of the recursive ostrevin programs under a judge's
// memory limit (an address-space limit, the stack unlimited within it):
// 256 MiB, and 384 MiB for ostrevin_memo, whose tables alone take 265 MB.

#include <gtest/gtest.h>

#include <string>

#include "gen.hpp"
#include "harness.hpp"
#include "oracle.hpp"
#include "outcome.hpp"
#include "programs.hpp"

namespace {

struct Case {
  std::string program;
  std::string word;    // the letters along the path 1 .. n, n = its length
  long long answer;
  rlim_t mib;
};

TEST(OstrevinJudgeLimit, DeepestPathsAnswered) {
  SKIP_UNDER_SANITIZER_AT_ADDRESS_LIMIT();
  const int ref = static_cast<int>(programs::limit("murdak_ok_zol", "VERTICES"));
  const int join = static_cast<int>(programs::limit("ostrevin_join11", "VERTICES"));
  const int memo = static_cast<int>(programs::limit("ostrevin_memo", "VERTICES"));
  // The memo's longest path, with a chain as long as its 16-bit results
  // allow: RESULT letters a, b, c, ..., then only a.
  const int most = static_cast<int>(programs::limit("ostrevin_memo", "RESULT"));
  const Case cases[] = {
      {"murdak_ok_zol", oracle::cycling(ref, "abc"), ref, 256},
      {"ostrevin_join11", oracle::cycling(join, "abcdefghij"), join, 256},
      {"ostrevin_memo", oracle::cycling(most, "abc") + std::string(memo - most, 'a'), most, 384},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.word.size());
    const auto r = outcome::run(c.program, gen::ostrevin(n, oracle::path(n), c.word), 120,
                                harness::judge(c.mib));
    EXPECT_TRUE(outcome::answered(r, oracle::printed(c.program, c.answer)))
        << c.program << ": path of " << n << " under " << c.mib << " MiB";
  }
}

}  // namespace
