// Hostile inputs for every tamvire program: empty and truncated files,
// tokens that are not numbers, negative and huge counts, vertex numbers
// at and beyond every table and key range and at the 32-bit ends, and
// numbers beyond 32 bits at every place of a test. Each run must end by
// itself and have the outcome tamvire_sweep expects for the test as the
// program reads it: refused, or answered by the answer rule.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "gen.hpp"
#include "outcome.hpp"
#include "programs.hpp"
#include "runs.hpp"
#include "tamvire_sweep.hpp"

namespace {

// Vertex numbers at the 32-bit ends and around every table and key range.
const std::vector<long long>& special_numbers() {
  static const std::vector<long long> all = [] {
    std::vector<long long> v = {0,           -1,          7,           8,           9,
                                -1073741824, INT_MAX,     INT_MAX - 3, INT_MAX - 4, INT_MAX - 5,
                                INT_MAX - 6, INT_MAX - 7, INT_MIN,     INT_MIN + 1, INT_MIN + 2};
    for (const std::string& p : runs::programs())
      for (const char* key : {"VERTICES", "KEYS_TO"})
        if (programs::has_limit(p, key))
          for (long long d : {-1, 0, 1}) v.push_back(programs::limit(p, key) + d);
    return v;
  }();
  return all;
}

// Beyond 32 bits; some would be cut down to small valid numbers.
const std::vector<std::string> kBeyond = {
    "2147483648",  "-2147483649",         "4294967297",           "4294967298",
    "-4294967295", "99999999999",         "9223372036854775807",  "99999999999999999999",
    "-99999999999999999999"};

const std::vector<std::string> kNotNumbers = {"x", "abc", "#", "1.5", "-", "+", "--3", "0x10"};

const std::vector<std::string> kBigCounts = {"-1",         "-7",          "-2147483648",
                                             "2147483647", "99999999999", "4294967298",
                                             "99999999999999999999"};

std::string join(const std::vector<std::string>& tokens) {
  std::string s;
  for (size_t i = 0; i < tokens.size(); ++i) s += tokens[i] + (i + 1 == tokens.size() ? "\n" : " ");
  return s;
}

std::string pick(gen::Rng& rng, const std::vector<std::string>& v) {
  return v[gen::uniform(rng, 0, v.size() - 1)];
}

long long special(gen::Rng& rng, int n) {
  if (gen::uniform(rng, 0, 5) == 0) return n + 1;
  return special_numbers()[gen::uniform(rng, 0, special_numbers().size() - 1)];
}

// s plus a few, kept inside the 32-bit range.
std::string near(gen::Rng& rng, long long s) {
  return std::to_string(std::min<long long>(INT_MAX, s + gen::uniform(rng, 0, 7)));
}

// A small valid test as tokens: n m, the edges, q, the queries.
std::vector<std::string> base(gen::Rng& rng, int& m, int& q) {
  const int n = static_cast<int>(gen::uniform(rng, 1, 7));
  m = static_cast<int>(gen::uniform(rng, 0, 6));
  q = static_cast<int>(gen::uniform(rng, 1, 2));
  std::vector<std::string> t = {std::to_string(n), std::to_string(m)};
  for (int i = 0; i < 2 * m; ++i) t.push_back(std::to_string(gen::uniform(rng, 1, n)));
  t.push_back(std::to_string(q));
  for (int i = 0; i < q; ++i) {
    const long long l = gen::uniform(rng, 0, n + 1);
    t.push_back(std::to_string(l));
    t.push_back(std::to_string(l + gen::uniform(rng, -1, 6)));
  }
  return t;
}

std::vector<std::string> hostile_inputs(unsigned seed, int count) {
  gen::Rng rng(seed);
  std::vector<std::string> v = {"", " \n\t", "5", "5 1", "5 1 1", "3 0 1", "3 0 1 1"};
  while (static_cast<int>(v.size()) < count) {
    int m, q;
    auto t = base(rng, m, q);
    const int n = std::stoi(t[0]);
    const size_t q_at = 2 + 2 * m;
    const int kind = static_cast<int>(gen::uniform(rng, 0, 7));
    switch (kind) {
      case 0: {  // cut anywhere, also inside a token
        const std::string s = join(t);
        v.push_back(s.substr(0, gen::uniform(rng, 0, s.size() - 1)));
        continue;
      }
      case 1:
        t[gen::uniform(rng, 0, t.size() - 1)] = pick(rng, kNotNumbers);
        break;
      case 2:
        t[1] = pick(rng, kBigCounts);
        break;
      case 3:
        t[q_at] = pick(rng, kBigCounts);
        break;
      case 4:
        t[0] = pick(rng, kBigCounts);
        break;
      case 5:
        if (m == 0) continue;
        {
          const size_t at = 2 + 2 * gen::uniform(rng, 0, m - 1);
          const long long s = special(rng, n);
          t[at] = std::to_string(s);
          t[at + 1] = gen::uniform(rng, 0, 1) ? near(rng, s) : std::to_string(special(rng, n));
        }
        break;
      default: {  // a query, one or two of them, at special places
        for (int k = 0; k < static_cast<int>(gen::uniform(rng, 1, 2)); ++k) {
          const size_t at = q_at + 1 + 2 * gen::uniform(rng, 0, q - 1);
          const long long s = special(rng, n);
          t[at] = std::to_string(s);
          t[at + 1] = gen::uniform(rng, 0, 2) ? near(rng, s) : std::to_string(special(rng, n));
        }
        break;
      }
    }
    v.push_back(join(t));
  }
  return v;
}

// Small valid tests with one number, anywhere, beyond 32 bits.
std::vector<std::string> beyond_inputs(unsigned seed, int count) {
  gen::Rng rng(seed);
  std::vector<std::string> v;
  while (static_cast<int>(v.size()) < count) {
    int m, q;
    auto t = base(rng, m, q);
    t[gen::uniform(rng, 0, t.size() - 1)] = pick(rng, kBeyond);
    v.push_back(join(t));
  }
  return v;
}

void sweep(const std::string& program, int count) {
  auto inputs = hostile_inputs(1234567, count);
  for (auto& input : beyond_inputs(7654321, count / 3)) inputs.push_back(input);
  count = static_cast<int>(inputs.size());
  int refused = 0, answered = 0;
  for (const auto& input : inputs) {
    char kind = 0;
    EXPECT_TRUE(tamvire_sweep::check(program, input, outcome::run(program, input, 20), &kind));
    refused += kind == 'r';
    answered += kind == 'a';
  }
  // The inputs reach both outcomes.
  EXPECT_GT(refused, count / 10);
  EXPECT_GT(answered, count / 10);
  std::cout << program << ": " << count << " inputs, " << refused << " refused, " << answered
            << " answered\n";
}

class TamvireSweep : public ::testing::TestWithParam<std::string> {};

// tamvire_tuples is slow: fewer inputs.
TEST_P(TamvireSweep, EveryInputEndsAsExpected) {
  sweep(GetParam(), GetParam() == "tamvire_tuples" ? 60 : 150);
}

INSTANTIATE_TEST_SUITE_P(Programs, TamvireSweep, ::testing::ValuesIn(runs::programs()),
                         [](const auto& info) { return info.param; });

}  // namespace
