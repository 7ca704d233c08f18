// Malformed and out-of-range files for the depth-first programs. Each run
// ends by itself with the outcome tamvire_sweep expects for the test as
// the program reads it: a refusal, the limit a group build asserts, or
// lines that keep the answer rule.

#include <sstream>

#include "dfs_runs.hpp"
#include "gen.hpp"
#include "programs.hpp"
#include "tamvire_rule.hpp"

namespace {

// The table's last vertex, written "{V}" in the inputs below, with
// offsets ("{V+1}", "{V-3}").
std::string with_table(const std::string& in) {
  static const long long v = programs::limit(dfs::kPrograms.front(), "VERTICES");
  std::string out;
  for (size_t pos = 0;;) {
    const size_t at = in.find("{V", pos);
    if (at == std::string::npos) return out + in.substr(pos);
    const size_t end = in.find('}', at);
    const std::string offset = in.substr(at + 2, end - at - 2);
    out += in.substr(pos, at - pos) + std::to_string(v + (offset.empty() ? 0 : std::stoll(offset)));
    pos = end + 1;
  }
}

std::vector<std::string> crafted() {
  std::vector<std::string> v = {
      "", " \n", "x", "5", "5 ", "5 x", "5 -", "5 - 3\n1 5\n2 4\n", "5 0", "5 0\n", "5 0\n1",
      "5 0\n1\n1", "5 0\n1\n1 ", "5 0\n1\n1 x", "5 0\n1\n1 -", "5 0\n1\n1 5", "5 1\n1",
      "5 1\n1 2", "5 1\n1 +", "5 1\n1 2 1 1 5", "5 2\n1 2\n", "5 1\n1 x\n1\n1 5\n",
      "5 0\n2\n1 5\n", "5 0\n2\n1 5\nx y\n", "5 -1\n1\n1 5\n", "5 0\n-3\n1 5\n",
      "5 0\n0\n", "5 0 1 +1 +5", "5 0 1 -0 4", "5 0 1 0005 9",
      std::string("5 0\n1\n1\0 5\n", 10), "5\t0\r\n1\v1\f5", "\xef\xbb\xbf" "5 0\n1\n1 5\n",
      "5 0\n1\n1 5e0\n", "5 0\n1\n0x1 5\n", "5 0\n1\n1.5 5\n",
      // counts at and beyond the 32-bit ends
      "2147483647 0\n0\n", "-2147483648 -2147483648\n0\n", "2147483648 0\n0\n",
      "5 -2147483649\n0\n", "5 0\n2147483647\n1 5\n", "5 0\n4294967297\n1 5\n",
      "5 2147483647\n1 2\n", "5 0\n" + std::string(30, '9') + "\n",
      "5 0\n-" + std::string(30, '9') + "\n",
      // edges: vertex 0, n + 1, the table's end and beyond, far apart
      "5 1\n0 1\n1\n1 5\n", "5 1\n0 100\n1\n1 5\n", "5 1\n6 5\n1\n1 6\n",
      "5 1\n{V} {V}\n1\n1 5\n", "5 1\n{V} {V-7}\n1\n{V-7} {V}\n",
      "5 1\n{V+1} {V}\n1\n1 5\n", "5 1\n{V+1} {V+1}\n1\n1 5\n",
      "5 1\n1 {V+1}\n1\n1 5\n", "5 1\n-5 -3\n1\n1 5\n", "5 1\n-5 200000\n1\n1 5\n",
      "5 1\n-2147483648 1\n1\n1 5\n", "5 1\n1 -2147483648\n1\n1 5\n",
      "5 1\n2147483647 -2147483647\n1\n1 5\n", "5 1\n-2147483647 2147483647\n1\n1 5\n",
      "5 1\n2147483647 2147483647\n1\n1 5\n", "5 1\n-2 2147483647\n1\n1 5\n",
      "5 1\n2147483648 1\n1\n1 5\n",
      // queries: vertex 0, empty ranges, the table's end, the 32-bit ends
      "5 0\n1\n0 5\n", "5 0\n1\n0 0\n", "5 0\n1\n1 0\n", "5 0\n1\n0 -1\n", "5 0\n1\n5 1\n",
      "5 0\n1\n-3 -5\n", "5 0\n1\n{V} {V}\n", "5 0\n1\n{V} {V+1}\n",
      "5 0\n1\n{V-3} 200000\n", "5 0\n1\n{V-4} 200000\n", "5 0\n1\n{V-4} {V}\n",
      "5 0\n1\n{V+1} {V+1}\n", "5 0\n1\n{V+1} {V}\n", "5 0\n1\n2147483647 2147483647\n",
      "5 0\n1\n2147483644 1\n", "5 0\n1\n2147483645 1\n", "5 0\n1\n2147483644 2147483647\n",
      "5 0\n1\n-2147483648 5\n", "5 0\n1\n5 -2147483648\n", "5 0\n1\n2147483647 -2147483647\n",
      "5 0\n1\n-2147483647 2147483647\n", "5 0\n1\n1000000000 -1500000000\n",
      "5 0\n1\n1 2147483647\n", "5 0\n1\n1 2147483648\n", "5 0\n2\n1 5\n2147483647 0\n",
      "5 0\n3\n1 5\n2 3\n0 5\n",
  };
  for (auto& in : v) in = with_table(in);
  return v;
}

// Tokens put into valid tests: the 32-bit ends, the table's end and the
// group builds' limits at and past them, words that are not numbers.
const std::vector<std::string>& special_tokens() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> v = {"0", "-1", "6", "2147483647", "-2147483648", "2147483644",
                                  "2147483645", "2147483648", "-2147483649",
                                  "99999999999999999999", "x", "-", "+", "1e3", "0x1", "+7",
                                  "-0", ""};
    for (const std::string& p : dfs::kPrograms)
      for (const char* key : {"VERTICES", "MAX_N", "MAX_M", "MAX_Q"})
        if (programs::has_limit(p, key))
          for (long long d : {0, 1}) v.push_back(std::to_string(programs::limit(p, key) + d));
    return v;
  }();
  return all;
}

// A small valid test with one to three tokens replaced, the text cut, or
// a stray byte put in.
std::string mutated(gen::Rng& rng) {
  const int n = static_cast<int>(gen::uniform(rng, 1, 12));
  tamvire_rule::Test t = gen::tamvire(rng, n, gen::uniform(rng, 0, n * (n - 1) / 2), 
                                      static_cast<int>(gen::uniform(rng, 1, 4)), 7);
  std::istringstream in(tamvire_rule::format(t));
  std::vector<std::string> tokens;
  for (std::string s; in >> s;) tokens.push_back(s);
  const int changes = static_cast<int>(gen::uniform(rng, 1, 3));
  for (int i = 0; i < changes; ++i) {
    const size_t k = static_cast<size_t>(gen::uniform(rng, 0, tokens.size() - 1));
    tokens[k] = special_tokens()[gen::uniform(rng, 0, special_tokens().size() - 1)];
  }
  std::string s;
  for (const auto& tok : tokens) s += tok + (gen::uniform(rng, 0, 3) ? " " : "\n");
  switch (gen::uniform(rng, 0, 5)) {
    case 0: s.resize(static_cast<size_t>(gen::uniform(rng, 0, s.size()))); break;
    case 1: s.insert(static_cast<size_t>(gen::uniform(rng, 0, s.size())), 1,
                     "x-+.\0\xff"[gen::uniform(rng, 0, 5)]); break;
    default: break;
  }
  return s;
}

class TamvireDfsSweep : public ::testing::TestWithParam<std::string> {};

TEST_P(TamvireDfsSweep, MalformedAndOutOfRangeFiles) {
  gen::Rng rng(1104);
  std::vector<std::string> inputs = crafted();
  const int seeded = outcome::kSanitized ? 30 : 120;
  for (int i = 0; i < seeded; ++i) inputs.push_back(mutated(rng));
  for (const auto& in : inputs)
    EXPECT_TRUE(tamvire_sweep::check(GetParam(), in, outcome::run(GetParam(), in, 10)));
}

INSTANTIATE_TEST_SUITE_P(Programs, TamvireDfsSweep, ::testing::ValuesIn(dfs::kPrograms),
                         [](const auto& info) { return info.param; });

}  // namespace
