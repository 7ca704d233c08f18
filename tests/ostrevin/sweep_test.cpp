// Hostile-input sweep: seeded malformed and out-of-range tests for every
// ostrevin program. Whatever a program's checks are, each run must end by
// itself, and either refuse the test with one well-formed line or print
// the answer of the rule (oracle.hpp) for the test as the program reads
// it: its reading calls (tests/common/reading.hpp) and its letters, as
// declared below.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "gen.hpp"
#include "harness.hpp"
#include "oracle.hpp"
#include "outcome.hpp"
#include "programs.hpp"
#include "reading.hpp"

namespace {

// The answers a program may print for the test it read: lo .. hi.
struct Answers {
  int lo = 0, hi = 0;
};

bool int32(const reading::Number& x) {
  return x.got == 1 && !x.beyond && x.value >= INT_MIN && x.value <= INT_MAX;
}

int rule(int n, const oracle::Edges& e, const std::vector<int>& letter) {
  return n <= 10 ? oracle::answer(n, e, letter) : oracle::answer_memo(n, e, letter);
}

Answers exactly(int n, const oracle::Edges& e, const std::vector<int>& letter) {
  const int a = rule(n, e, letter);
  return {a, a};
}

// The n - 1 edges read with read_int; empty unless every number was read
// as an int and the edges join 1..n into a tree.
std::optional<oracle::Edges> read_tree(reading::Input& in, long long n) {
  oracle::Edges e;
  for (long long i = 1; i < n; ++i) {
    const reading::Number a = in.scan_number();
    if (!int32(a)) return std::nullopt;
    const reading::Number b = in.scan_number();
    if (!int32(b)) return std::nullopt;
    e.push_back({static_cast<int>(a.value), static_cast<int>(b.value)});
  }
  std::vector<int> root(n > 0 ? n : 0);
  std::iota(root.begin(), root.end(), 0);
  std::function<int(int)> find = [&](int x) { return root[x] == x ? x : root[x] = find(root[x]); };
  for (auto [a, b] : e) {
    if (a < 1 || a > n || b < 1 || b > n || find(a - 1) == find(b - 1)) return std::nullopt;
    root[find(a - 1)] = find(b - 1);
  }
  return e;
}

// murdak_ok_zol: read_int n, read_int edges when n > 1, one "%s" word.
// n <= 0 searches vertex 1 alone, with the word's first letter; letters
// are a .. t.
std::optional<Answers> murdak_reads(const std::string& input) {
  reading::Input in(input);
  const reading::Number n = in.scan_number();
  if (!int32(n)) return std::nullopt;
  const long long vertices = std::max(n.value, 1LL);
  oracle::Edges e;
  if (n.value > 1) {
    auto tree = read_tree(in, n.value);
    if (!tree) return std::nullopt;
    e = *tree;
  }
  const auto word = in.scan_word();
  if (!word || static_cast<long long>(word->size()) < vertices) return std::nullopt;
  std::vector<int> letter;
  for (long long v = 0; v < vertices; ++v) {
    const char c = (*word)[v];
    if (c < 'a' || c > 't') return std::nullopt;
    letter.push_back(c);
  }
  return exactly(static_cast<int>(vertices), e, letter);
}

// ostrevin_memo: read_int n (a failed read leaves n = 0), read_int edges
// when n > 1, one "%s" word. n <= 0 is one vertex of letter a; letters
// beyond a .. t, and vertices past the word's end, are never chosen.
std::optional<Answers> memo_reads(const std::string& input) {
  reading::Input in(input);
  const reading::Number n = in.scan_number();
  if (n.got == 1 && !int32(n)) return std::nullopt;
  const long long count = n.got == 1 ? n.value : 0;
  if (count <= 0) return exactly(1, {}, {'a'});
  oracle::Edges e;
  if (count > 1) {
    auto tree = read_tree(in, count);
    if (!tree) return std::nullopt;
    e = *tree;
  }
  std::string word = in.scan_word().value_or("");
  word.resize(count, '\0');
  return exactly(static_cast<int>(count), e, oracle::letters(word));
}

// std::cin >> n: empty when the read failed on a number beyond 32 bits; a
// read that found no number leaves n = 0.
std::optional<long long> stream_count(reading::Input& in) {
  long long stored = 0;
  if (auto n = in.stream_number(32, &stored)) return *n;
  if (stored != 0) return std::nullopt;
  return 0;
}

// The n letters read with " %c"; empty when the file ends first.
std::optional<std::string> chars(reading::Input& in, long long n) {
  std::string w;
  for (long long i = 0; i < n; ++i) {
    const auto c = in.scan_char();
    if (!c) return std::nullopt;
    w += static_cast<char>(*c);
  }
  return w;
}

// The tree and letters after std::cin >> n: read_int edges when n > 1,
// then n letters read with " %c".
struct Tree {
  int n = 0;
  oracle::Edges edges;
  std::string letters;
};

std::optional<Tree> stream_reads(const std::string& input) {
  reading::Input in(input);
  const auto n = stream_count(in);
  if (!n || *n < 0) return std::nullopt;
  Tree t;
  t.n = static_cast<int>(*n);
  if (*n > 1) {
    auto tree = read_tree(in, *n);
    if (!tree) return std::nullopt;
    t.edges = *tree;
  }
  const auto w = chars(in, *n);
  if (!w) return std::nullopt;
  t.letters = *w;
  return t;
}

// ostrevin_join11: letters a .. j by the rule, and k, which takes the
// index of no letter: the tables then lose chains but never make one up,
// so the answer lies between the best choice without k and the rule's.
std::optional<Answers> join11_reads(const std::string& input) {
  const auto t = stream_reads(input);
  if (!t) return std::nullopt;
  if (!std::all_of(t->letters.begin(), t->letters.end(), [](char c) { return c >= 'a' && c <= 'k'; }))
    return std::nullopt;
  const int full = rule(t->n, t->edges, oracle::letters(t->letters, 'a', 'k'));
  if (t->letters.find('k') == std::string::npos) return Answers{full, full};
  return Answers{std::max(1, rule(t->n, t->edges, oracle::letters(t->letters, 'a', 'j'))), full};
}

// ostrevin_brute: any byte is a letter.
std::optional<Answers> brute_reads(const std::string& input) {
  const auto t = stream_reads(input);
  if (!t) return std::nullopt;
  std::vector<int> letter;
  for (char c : t->letters) letter.push_back(static_cast<unsigned char>(c));
  return exactly(t->n, t->edges, letter);
}

// The white-space separated tokens of an input.
std::vector<std::string> tokens(const std::string& s) {
  reading::Input in(s);
  std::vector<std::string> t;
  while (auto w = in.scan_word()) t.push_back(*w);
  return t;
}

// Numbers at the ends of their range or of the programs' tables.
std::vector<std::string> edge_numbers(int n) {
  std::vector<std::string> v = {"0", "-1", std::to_string(n + 1), std::to_string(n + 2),
                                "2147483647", "-2147483648", "2147483648", "-2147483649",
                                "9223372036854775807", "99999999999999999999"};
  for (const std::string& p : programs::of_task("ostrevin")) {
    const long long most = programs::limit(p, "VERTICES");
    v.push_back(std::to_string(most));
    v.push_back(std::to_string(most + 1));
  }
  return v;
}

// Seeded hostile tests: a small valid test, then one way of breaking it.
std::string hostile(gen::Rng& rng, int kind) {
  const int longest = static_cast<int>(programs::limit("ostrevin_brute", "PATH"));
  const int n = static_cast<int>(kind == 11 ? gen::uniform(rng, longest + 1, longest + 4)
                                            : gen::uniform(rng, 1, 9));
  const char lasts[] = {'c', 'j', 'k', 't'};
  const char last = lasts[gen::uniform(rng, 0, 3)];
  auto edges = gen::tree(rng, n, static_cast<int>(gen::uniform(rng, 0, 3)));
  std::string word = gen::letters(rng, n, last);
  auto pick = [&rng](const std::vector<std::string>& from) {
    return from[gen::uniform(rng, 0, static_cast<long long>(from.size()) - 1)];
  };
  auto with_tokens = [&](std::function<void(std::vector<std::string>&)> change) {
    std::vector<std::string> t = tokens(gen::ostrevin(n, edges, word));
    change(t);
    std::string s;
    for (const auto& x : t) s += x + (rng() % 4 ? " " : "\n");
    return s;
  };
  switch (kind) {
    case 1:
      return "";
    case 2: {  // cut anywhere, but not to a lone sign
      std::string s = gen::ostrevin(n, edges, word);
      s.resize(gen::uniform(rng, 0, static_cast<long long>(s.size()) - 1));
      while (!s.empty() && s.back() == '-') s.pop_back();
      return s;
    }
    case 3:  // a token that is not a number
      return with_tokens([&](std::vector<std::string>& t) {
        t[gen::uniform(rng, 0, static_cast<long long>(t.size()) - 1)] = pick({"x", "#", "?", "Q9", "_"});
      });
    case 4:  // a number at an end of its range or of a table
      return with_tokens([&](std::vector<std::string>& t) {
        const long long at = gen::uniform(rng, 0, std::max(0LL, 2LL * (n - 1)));
        t[at] = pick(edge_numbers(n));
      });
    case 5:  // another n before the same edges and letters
      return with_tokens([&](std::vector<std::string>& t) {
        t[0] = pick({"-5", "-1", "0", "1", "2", std::to_string(n - 1), std::to_string(n + 1)});
      });
    case 6:  // letters from far outside a .. t
      for (char& ch : word) ch = "abtuzAZ09{`~"[gen::uniform(rng, 0, 11)];
      return gen::ostrevin(n, edges, word);
    case 7: {  // letters separated by blanks and line breaks
      std::string s = gen::ostrevin(n, edges, "");
      for (char ch : word) s += std::string(1, ch) + (rng() & 1 ? " " : "\n");
      return s;
    }
    case 8:  // an edge repeated or looped: no tree
      if (n >= 3) edges[0] = rng() & 1 ? edges[1] : std::make_pair(edges[1].first, edges[1].first);
      else if (n == 2) edges[0] = {2, 2};
      return gen::ostrevin(n, edges, word);
    case 9:  // fewer letters
      word.resize(gen::uniform(rng, 0, n - 1));
      return gen::ostrevin(n, edges, word);
    case 10:  // more letters than vertices
      return gen::ostrevin(n, edges, word + gen::letters(rng, 3, 'z'));
    case 11:  // paths longer than brute's search
      edges = gen::tree(rng, n, 1);
      return gen::ostrevin(n, edges, word);
    default:
      return gen::ostrevin(n, edges, word);
  }
}

std::string show(const std::string& s) { return s.size() > 300 ? s.substr(0, 300) + "..." : s; }

// The number of an answer written as `program` writes one, or empty.
std::optional<int> number_of(const std::string& program, const std::string& out) {
  const std::string end = oracle::printed(program, 0).substr(1);
  if (out.size() <= end.size() || out.size() > end.size() + 9 ||
      out.compare(out.size() - end.size(), end.size(), end) != 0)
    return std::nullopt;
  const std::string digits = out.substr(0, out.size() - end.size());
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoi(digits);
}

void sweep(const std::string& program, std::optional<Answers> (*reads)(const std::string&),
           int inputs, unsigned seed) {
  gen::Rng rng(seed);
  for (int i = 0; i < inputs; ++i) {
    const int kind = i % 12;
    const std::string input = hostile(rng, kind);
    const harness::Result r = outcome::run(program, input);
    const std::string where = program + " kind " + std::to_string(kind) + "\n" + show(input);
    ASSERT_TRUE(outcome::ended(r)) << where;
    if (!(r.exited && r.status == 0)) {
      ASSERT_TRUE(outcome::refused(r, program)) << where;
      continue;
    }
    ASSERT_TRUE(outcome::answered(r)) << where;
    const std::optional<Answers> want = reads(input);
    ASSERT_TRUE(want) << "an answer to no test it can have read: " << harness::describe(r) << "\n"
                      << where;
    if (want->lo == want->hi) {
      ASSERT_TRUE(outcome::answered(r, oracle::printed(program, want->lo))) << where;
      continue;
    }
    const std::optional<int> got = number_of(program, r.out);
    ASSERT_TRUE(got && *got >= want->lo && *got <= want->hi)
        << "expected an answer within " << want->lo << " .. " << want->hi << ", got "
        << harness::describe(r) << "\n" << where;
  }
}

TEST(OstrevinSweep, MurdakOkZol) { sweep("murdak_ok_zol", murdak_reads, 144, 31); }
TEST(OstrevinSweep, Memo) { sweep("ostrevin_memo", memo_reads, 24, 32); }
TEST(OstrevinSweep, Join11) { sweep("ostrevin_join11", join11_reads, 144, 33); }
TEST(OstrevinSweep, Brute) { sweep("ostrevin_brute", brute_reads, 144, 34); }

}  // namespace
