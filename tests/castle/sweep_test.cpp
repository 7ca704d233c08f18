// Malformed and out-of-range files for every castle program: each run ends
// by itself, and its outcome is the one expected for the number as the
// program's reading call takes it (scanf "%lld" or std::cin, modelled by
// tests/common/reading.hpp); a file that leaves no number is refused.

#include <algorithm>
#include <utility>
#include <vector>

#include "gen.hpp"
#include "oracle.hpp"

namespace {

std::vector<std::string> crafted() {
  std::vector<std::string> v = {
      "", " ", "\n", "\t\r\n\v\f", "abc\n", "x5\n", "-", "+\n", "--5\n", "+-5\n", "- 5\n",
      "5", "+5\n", "-5\n", "0\n", "-0\n", "+0\n", "0005\n", "12abc\n", "7 8\n", "7\n8\n",
      "1e9\n", "0x10\n", "1,000\n", "1.5\n", ".5\n", std::string("\0" "5\n", 3),
      "\xef\xbb\xbf" "5\n", "\xa0" "5\n", "\n\n  \t 42 \n",
      "9223372036854775807\n", "-9223372036854775808\n", "9223372036854775806\n",
      "-9223372036854775807\n", "9223372036854775808\n", "-9223372036854775809\n",
      "18446744073709551616\n", "99999999999999999999999999999999\n",
      "-99999999999999999999999999999999\n", "2147483647\n", "2147483648\n",
      "-2147483648\n", "-2147483649\n", "4294967295\n", "4294967296\n",
      std::string(60, '0') + "17\n", std::string(5000, '9') + "\n",
      "-" + std::string(5000, '9') + "\n",
  };
  // Each program's bounds, and one past them.
  for (const std::string& p : castle::programs())
    for (const auto& [key, past] : {std::pair{"N_FROM", -1}, {"N_TO", 1}, {"MIN_X", -1}, {"MAX_X", 1}})
      if (programs::has_limit(p, key))
        for (long long d : {0, past}) v.push_back(std::to_string(programs::limit(p, key) + d) + "\n");
  const long long top = castle::T(programs::limit("castle_bsearch", "HI"));
  for (long long n : {top - 1, top, -programs::limit("castle_murdak_const", "N_TO") - 1,
                      -programs::limit("castle_murdak_const", "N_TO") - 2})
    v.push_back(std::to_string(n) + "\n");
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

std::vector<std::string> seeded(gen::Rng& rng, int count) {
  static const std::string alphabet = "0123456789012345678901234567 \n\t+-ax.";
  std::vector<std::string> v;
  for (int i = 0; i < count; ++i) {
    std::string s;
    const int len = (int)gen::uniform(rng, 0, 24);
    for (int j = 0; j < len; ++j) s += alphabet[gen::uniform(rng, 0, alphabet.size() - 1)];
    v.push_back(s);
  }
  return v;
}

TEST(CastleSweep, MalformedAndOutOfRangeFiles) {
  gen::Rng rng(406);
  std::vector<std::string> inputs = crafted();
  for (const auto& s : seeded(rng, outcome::kSanitized ? 20 : 60)) inputs.push_back(s);
  for (const std::string& p : castle::programs()) {
    for (const auto& in : inputs) {
      // castle_murdak_sqrt's rounds grow with sqrt(n): large n stay out.
      const auto n = castle::number_read(p, in);
      if (p == "castle_murdak_sqrt" && n && *n > 1000000000000LL) continue;
      const auto r = outcome::run(p, in, 10);
      EXPECT_TRUE(outcome::ended(r)) << p << " on [" << in.substr(0, 100) << "]";
      EXPECT_TRUE(castle::matches(r, p, castle::expected_on(p, in)))
          << p << " on [" << in.substr(0, 100) << "]";
    }
  }
}

}  // namespace
