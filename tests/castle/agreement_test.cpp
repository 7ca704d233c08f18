// Seeded values across the whole signed 64-bit range: every program gives
// its expected outcome, and wherever several answer by the rule they
// print the same line.

#include <map>
#include <vector>

#include "gen.hpp"
#include "oracle.hpp"

namespace {

// castle_murdak_sqrt runs about sqrt(2n) rounds: larger n stay out.
const long long kSqrtMax = 1000000000000LL;

std::vector<long long> seeded_values(gen::Rng& rng, int count) {
  std::vector<long long> v;
  for (int i = 0; i < count; ++i) {
    const unsigned long long bits = rng();
    switch (i % 4) {
      case 0:  // uniform over the whole range
        v.push_back((long long)bits);
        break;
      case 1: {  // uniform bit length, either sign
        const int len = (int)gen::uniform(rng, 0, 62);
        const long long x = (long long)(bits >> (63 - len));
        v.push_back(i % 8 == 1 ? -x : x);
        break;
      }
      case 2:  // next to a triangular number
        v.push_back(castle::T(gen::uniform(rng, 1, 4294967295)) + gen::uniform(rng, -1, 1));
        break;
      default:  // within vesk_50's limit and castle_murdak_sqrt's range
        v.push_back(gen::uniform(rng, -3, i % 8 == 3 ? programs::limit("vesk_50", "MAX_X") + 2 : kSqrtMax));
    }
  }
  return v;
}

TEST(CastleAgreement, SeededValuesOverTheWholeRange) {
  gen::Rng rng(405);
  for (long long n : seeded_values(rng, outcome::kSanitized ? 40 : 160)) {
    std::map<std::string, std::string> by_rule;  // program -> output
    for (const std::string& p : castle::programs()) {
      if (p == "castle_murdak_sqrt" && n > kSqrtMax) continue;
      auto r = outcome::run(p, std::to_string(n) + "\n");
      EXPECT_TRUE(castle::matches(r, p, castle::expected(p, n))) << p << " n = " << n;
      if (castle::by_rule(p, n)) by_rule[p] = r.out;
    }
    for (const auto& [p, out] : by_rule)
      EXPECT_EQ(out, by_rule.begin()->second) << p << " and " << by_rule.begin()->first
                                              << " differ for n = " << n;
  }
}

}  // namespace
