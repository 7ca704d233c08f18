// Malformed and out-of-range files for the depth-first programs. Each run
// ends by itself; its outcome is the one a model of the program's reading
// gives: the refusal with its reason, the limit a group build asserts, or
// lines that keep the answer rule for the test as the program read it.

#include <climits>
#include <optional>
#include <sstream>

#include "dfs_runs.hpp"
#include "gen.hpp"
#include "tamvire_rule.hpp"

namespace {

// scanf "%lld" over the bytes of the file: white space skipped, a sign,
// then digits (a number beyond 64 bits is stored as the nearest end). A
// sign without digits is consumed; any other character that cannot start
// a number stays. `end` records that the reading reached the end.
struct Scanner {
  const std::string& s;
  size_t pos = 0;
  bool end = false;

  static bool space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
  static bool digit(char c) { return c >= '0' && c <= '9'; }

  bool next(long long& v) {
    while (pos < s.size() && space(s[pos])) ++pos;
    bool negative = false;
    if (pos < s.size() && (s[pos] == '-' || s[pos] == '+')) negative = s[pos++] == '-';
    if (pos == s.size()) return end = true, false;
    if (!digit(s[pos])) return false;
    __int128 x = 0;
    const __int128 limit = (__int128)LLONG_MAX + (negative ? 1 : 0);
    while (pos < s.size() && digit(s[pos])) {
      x = x * 10 + (s[pos++] - '0');
      if (x > limit) x = limit;
    }
    if (pos == s.size()) end = true;
    v = negative ? (long long)-x : (long long)x;
    return true;
  }

  // One call of `count` conversions: how many it stored.
  int call(int count, long long* v) {
    int got = 0;
    while (got < count && next(v[got])) ++got;
    return got;
  }
};

struct Expected {
  enum Kind { kAnswer, kReject, kAssert } kind = kAnswer;
  std::string reason;  // kReject
  dfs::Limit limit;    // kAssert
  tamvire_rule::Test test;  // kAnswer: the test as read
};

Expected reject(const std::string& why) {
  Expected e;
  e.kind = Expected::kReject;
  e.reason = why;
  return e;
}

bool fits_int(long long v) { return v >= INT_MIN && v <= INT_MAX; }

std::string place(const char* what, long long i, long long total) {
  return std::string(what) + " " + std::to_string(i) + " of " + std::to_string(total);
}

// A refusal of one reading call, if any: a number beyond 32 bits among
// those stored (refused as soon as it is read, before the next is tried),
// or (for a pair read into locals) fewer than two.
std::optional<std::string> read_fault(const Scanner& sc, int got, const long long* v,
                                      int want, const std::string& where) {
  for (int i = 0; i < got; ++i)
    if (!fits_int(v[i])) return std::string("a number lies outside the signed 32-bit range");
  if (got < want) {
    if (sc.end) return "the test ends early, in " + where;
    return "a token in " + where + " is not a number";
  }
  return std::nullopt;
}

std::string str(long long v) { return std::to_string(v); }

Expected model(const std::string& p, const std::string& in) {
  const bool whole_range = p == "tamvire_band";
  const long long maxn = dfs::kMaxn;
  Scanner sc{in};
  long long v[2];
  int got = sc.call(2, v);
  if (auto f = read_fault(sc, got, v, 0, "n and m")) return reject(*f);
  const long long n = got >= 1 ? v[0] : 0, m = got >= 2 ? v[1] : 0;
  Expected e;
  if ((e.limit = dfs::nm_limit(p, n, m)).line) return e.kind = Expected::kAssert, e;
  e.test.n = static_cast<int>(n);
  for (long long i = 1; i <= m; ++i) {
    const std::string where = place("edge", i, m);
    got = sc.call(2, v);
    if (auto f = read_fault(sc, got, v, 2, where)) return reject(*f);
    const long long a = v[0], b = v[1];
    const std::string edge = str(a) + " " + str(b);
    if (a == INT_MIN || b == INT_MIN)
      return reject("the 0-based end of edge " + edge + " overflows");
    if (!fits_int(b - a)) return reject("b - a overflows for edge " + edge);
    if (b - a >= -7 && b - a <= 7)
      for (long long x : {a, b})
        if (x < 1 || x > maxn)
          return reject("vertex " + str(x) + " in edge " + edge +
                        " lies outside the table of vertices 1 .. " + str(maxn));
    if (a != b) e.test.edges.insert({(int)std::min(a, b), (int)std::max(a, b)});
  }
  got = sc.call(1, v);
  if (auto f = read_fault(sc, got, v, 0, "q")) return reject(*f);
  const long long q = got ? v[0] : 0;
  if ((e.limit = dfs::q_limit(p, q)).line) return e.kind = Expected::kAssert, e;
  for (long long j = 1; j <= q; ++j) {
    got = sc.call(2, v);
    if (auto f = read_fault(sc, got, v, 2, place("query", j, q))) return reject(*f);
    const long long l = v[0], r = v[1];
    if (l == INT_MIN) return reject("l - 1 overflows for l = " + str(l));
    if (r == INT_MIN) return reject("r - 1 overflows for r = " + str(r));
    const long long L = l - 1, R = r - 1;
    if (!whole_range && L + 4 > INT_MAX)
      return reject("(l - 1) + 4 overflows for l = " + str(l));
    const long long hi = whole_range ? R : std::min(L + 4, R);
    if (hi - L < INT_MIN || hi - L + 1 > INT_MAX)
      return reject("the clearing length overflows for l = " + str(l) + ", r = " + str(r));
    if (hi >= L && (L < 0 || hi >= maxn))
      return reject("the searched vertices " + str(L + 1) + " .. " + str(hi + 1) +
                    " reach outside the table of vertices 1 .. " + str(maxn));
    e.test.queries.push_back({(int)l, (int)r});
  }
  return e;
}

// The run of `p` on `in` as the model says.
void check(const std::string& p, const std::string& in) {
  const Expected want = model(p, in);
  const auto r = harness::run_input(p, "tamvire", in, 10);
  const std::string shown = "input: [" + in.substr(0, 300) + "]";
  switch (want.kind) {
    case Expected::kReject:
      EXPECT_TRUE(dfs::refused(r, p, want.reason)) << p << " " << shown;
      return;
    case Expected::kAssert:
      EXPECT_TRUE(dfs::asserted(r, p, want.limit)) << p << " " << shown;
      return;
    case Expected::kAnswer:
      break;
  }
  EXPECT_TRUE(dfs::answers(r)) << p << " " << shown;
  EXPECT_EQ(tamvire_rule::check_output(want.test, r.out), "") << p << " " << shown;
}

std::vector<std::string> crafted() {
  return {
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
      "5 1\n100179 100179\n1\n1 5\n", "5 1\n100179 100172\n1\n100172 100179\n",
      "5 1\n100180 100179\n1\n1 5\n", "5 1\n100180 100180\n1\n1 5\n",
      "5 1\n1 100180\n1\n1 5\n", "5 1\n-5 -3\n1\n1 5\n", "5 1\n-5 200000\n1\n1 5\n",
      "5 1\n-2147483648 1\n1\n1 5\n", "5 1\n1 -2147483648\n1\n1 5\n",
      "5 1\n2147483647 -2147483647\n1\n1 5\n", "5 1\n-2147483647 2147483647\n1\n1 5\n",
      "5 1\n2147483647 2147483647\n1\n1 5\n", "5 1\n-2 2147483647\n1\n1 5\n",
      "5 1\n2147483648 1\n1\n1 5\n",
      // queries: vertex 0, empty ranges, the table's end, the 32-bit ends
      "5 0\n1\n0 5\n", "5 0\n1\n0 0\n", "5 0\n1\n1 0\n", "5 0\n1\n0 -1\n", "5 0\n1\n5 1\n",
      "5 0\n1\n-3 -5\n", "5 0\n1\n100179 100179\n", "5 0\n1\n100179 100180\n",
      "5 0\n1\n100176 200000\n", "5 0\n1\n100175 200000\n", "5 0\n1\n100175 100179\n",
      "5 0\n1\n100180 100180\n", "5 0\n1\n100180 100179\n", "5 0\n1\n2147483647 2147483647\n",
      "5 0\n1\n2147483644 1\n", "5 0\n1\n2147483645 1\n", "5 0\n1\n2147483644 2147483647\n",
      "5 0\n1\n-2147483648 5\n", "5 0\n1\n5 -2147483648\n", "5 0\n1\n2147483647 -2147483647\n",
      "5 0\n1\n-2147483647 2147483647\n", "5 0\n1\n1000000000 -1500000000\n",
      "5 0\n1\n1 2147483647\n", "5 0\n1\n1 2147483648\n", "5 0\n2\n1 5\n2147483647 0\n",
      "5 0\n3\n1 5\n2 3\n0 5\n",
  };
}

const std::vector<std::string> kSpecial = {
    "0", "-1", "6", "100179", "100180", "2147483647", "-2147483648", "2147483644",
    "2147483645", "2147483648", "-2147483649", "99999999999999999999", "x", "-", "+",
    "1e3", "0x1", "+7", "-0", "", "1000", "1001", "100000", "100001"};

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
    tokens[k] = kSpecial[gen::uniform(rng, 0, kSpecial.size() - 1)];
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
  const int seeded = dfs::kSanitized ? 30 : 120;
  for (int i = 0; i < seeded; ++i) inputs.push_back(mutated(rng));
  for (const auto& in : inputs) check(GetParam(), in);
}

INSTANTIATE_TEST_SUITE_P(Programs, TamvireDfsSweep, ::testing::ValuesIn(dfs::kPrograms),
                         [](const auto& info) { return info.param; });

}  // namespace
