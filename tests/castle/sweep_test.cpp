// Malformed and out-of-range files for every castle program: each run ends
// by itself, and its outcome is the one expected for the number as the
// program's reading call takes it (scanf "%lld" or std::cin).

#include <vector>

#include "gen.hpp"
#include "oracle.hpp"

namespace {

using castle::Outcome;

// What the read leaves: nothing at all (white space only), no digits after
// the optional sign, a number beyond the signed 64-bit range (std::cin then
// stores the nearest end), or a value.
struct Read {
  enum Kind { kNothing, kNoDigits, kOverflow, kValue } kind;
  long long value;
};

bool space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool digit(char c) { return c >= '0' && c <= '9'; }

Read read_as_program(const std::string& in) {
  std::size_t i = 0;
  while (i < in.size() && space(in[i])) ++i;
  if (i == in.size()) return {Read::kNothing, 0};
  const bool negative = in[i] == '-';
  if (in[i] == '-' || in[i] == '+') ++i;
  if (i == in.size() || !digit(in[i])) return {Read::kNoDigits, 0};
  const __int128 limit = (__int128)castle::kMax + (negative ? 1 : 0);
  __int128 v = 0;
  bool over = false;
  for (; i < in.size() && digit(in[i]); ++i) {
    v = v * 10 + (in[i] - '0');
    if (v > limit) over = true, v = limit;
  }
  const long long value = negative ? (long long)-v : (long long)v;
  return {over ? Read::kOverflow : Read::kValue, value};
}

Outcome expected_for(const std::string& p, const std::string& in) {
  const Read r = read_as_program(in);
  if (r.kind == Read::kNothing) return castle::rejected(p, "the test ends early, in n");
  if (p == "castle_murdak_const" || p == "castle_murdak_sqrt") {  // scanf
    if (r.kind == Read::kNoDigits) return castle::rejected(p, "a token in n is not a number");
    if (r.kind == Read::kOverflow)
      return castle::rejected(p, "a number lies outside the signed 64-bit range");
  }
  if (p == "castle_bsearch_wide" && r.kind == Read::kOverflow && r.value == castle::kMax)
    return castle::rejected(p, "a number lies outside the signed 64-bit range");
  return castle::expected(p, r.value);
}

std::vector<std::string> crafted() {
  std::vector<std::string> v = {
      "", " ", "\n", "\t\r\n\v\f", "abc\n", "x5\n", "-", "+\n", "--5\n", "+-5\n", "- 5\n",
      "5", "+5\n", "-5\n", "0\n", "-0\n", "+0\n", "0005\n", "12abc\n", "7 8\n", "7\n8\n",
      "1e9\n", "0x10\n", "1,000\n", "1.5\n", ".5\n", std::string("\0" "5\n", 3),
      "\xef\xbb\xbf" "5\n", "\xa0" "5\n", "\n\n  \t 42 \n",
      "9223372036854775807\n", "-9223372036854775808\n", "9223372036854775806\n",
      "-9223372036854775807\n", "9223372036854775808\n", "-9223372036854775809\n",
      "18446744073709551616\n", "99999999999999999999999999999999\n",
      "-99999999999999999999999999999999\n", "4611686018427387903\n", "4611686018427387904\n",
      "-4611686018427387904\n", "-4611686018427387905\n", "2147483647\n", "2147483648\n",
      "-2147483648\n", "-2147483649\n", "4294967295\n", "4294967296\n", "1000000000\n",
      "1000000001\n", "2000000000999999999\n", "2000000001000000000\n",
      std::string(60, '0') + "17\n", std::string(5000, '9') + "\n",
      "-" + std::string(5000, '9') + "\n",
  };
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
  for (const auto& s : seeded(rng, castle::kSanitized ? 20 : 60)) inputs.push_back(s);
  for (const std::string p : castle::kPrograms) {
    for (const auto& in : inputs) {
      const Read r = read_as_program(in);
      // castle_murdak_sqrt's rounds grow with sqrt(n): large n stay out.
      if (p == "castle_murdak_sqrt" && r.kind == Read::kValue && r.value > 1000000000000LL)
        continue;
      EXPECT_TRUE(castle::runs_as(p, in, expected_for(p, in), 10)) << p;
    }
  }
}

}  // namespace
