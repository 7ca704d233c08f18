// Hostile-input sweep: seeded malformed and out-of-range tests for every
// ostrevin program. Each run must end by itself without a crash or a
// sanitizer report, and must do what a model of the program's reading
// says: refuse with one line and an empty output (a missing input file
// with its own reason), assert a failed reopen, or print the answer of
// the rule applied to the test as the program reads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <csignal>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "gen.hpp"
#include "harness.hpp"
#include "oracle.hpp"
#include "outcome.hpp"

namespace {

struct Expect {
  enum Kind { ANSWER, REFUSE, BOUNDS, REPORT } kind = REFUSE;
  std::string text;  // the answer's bytes, the assertion report, or the
                     // reason of a refusal (empty: any one-line reason)
  int lo = 0, hi = 0;
};

Expect answer(const std::string& out) { return {Expect::ANSWER, out}; }
Expect refuse() { return {}; }
Expect no_input() { return {Expect::REFUSE, "cannot open ostrevin.in"}; }

// The input as the programs see it: white-space separated tokens.
struct Reader {
  std::vector<std::string> tok;
  std::size_t pos = 0;

  explicit Reader(const std::string& input) {
    std::string cur;
    for (char ch : input) {
      if (std::isspace(static_cast<unsigned char>(ch))) {
        if (!cur.empty()) tok.push_back(cur);
        cur.clear();
      } else {
        cur += ch;
      }
    }
    if (!cur.empty()) tok.push_back(cur);
  }

  enum Num { OK, NONE, WIDE };
  // A decimal number: consumed when it is one; WIDE beyond 32 bits.
  Num number(long long& v) {
    if (pos >= tok.size()) return NONE;
    const std::string& t = tok[pos];
    const std::size_t sign = t[0] == '-' ? 1 : 0;
    if (t.size() == sign || !std::all_of(t.begin() + sign, t.end(), ::isdigit)) return NONE;
    ++pos;
    std::string digits = t.substr(sign);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits.size() > 10) return WIDE;
    v = std::stoll(digits) * (sign ? -1 : 1);
    return v < INT_MIN || v > INT_MAX ? WIDE : OK;
  }

  // n - 1 edges forming a tree on 1..n; false when the program refuses.
  bool edges(long long n, oracle::Edges& out) {
    std::vector<int> root(n, -1);
    std::function<int(int)> find = [&](int x) { return root[x] < 0 ? x : root[x] = find(root[x]); };
    for (long long i = 1; i < n; ++i) {
      long long a, b;
      if (number(a) != OK || number(b) != OK) return false;
      if (a < 1 || a > n || b < 1 || b > n) return false;
      const int ra = find(static_cast<int>(a - 1)), rb = find(static_cast<int>(b - 1));
      if (ra == rb) return false;
      root[ra] = rb;
      out.push_back({static_cast<int>(a), static_cast<int>(b)});
    }
    return true;
  }

  // "%s": the next token, whatever it holds.
  bool word(std::string& w) {
    if (pos >= tok.size()) return false;
    w = tok[pos++];
    return true;
  }

  // n reads of " %c": the next non-blank characters.
  bool chars(long long n, std::string& w) {
    for (; pos < tok.size() && static_cast<long long>(w.size()) < n; ++pos)
      w += tok[pos].substr(0, n - w.size());
    return static_cast<long long>(w.size()) == n;
  }

  // std::cin >> n: 0 on a failed read, refused when beyond 32 bits.
  Num stream_number(long long& v) {
    v = 0;
    return number(v);
  }
};

std::vector<int> codes(const std::string& w) {
  std::vector<int> out;
  for (char ch : w) out.push_back(static_cast<unsigned char>(ch));
  return out;
}

int rule(int n, const oracle::Edges& e, const std::vector<int>& letter) {
  return n <= 10 ? oracle::answer(n, e, letter) : oracle::answer_memo(n, e, letter);
}

Expect murdak_model(const std::string* input) {
  if (!input)
    return {Expect::REPORT, harness::assert_report("murdak_ok_zol", 138,
                                                   "freopen(\"ostrevin.in\", \"r\", stdin)")};
  Reader in(*input);
  long long n;
  if (in.number(n) != Reader::OK || n > 50009) return refuse();
  oracle::Edges e;
  std::string w;
  if ((n > 1 && !in.edges(n, e)) || !in.word(w) || w.size() > 50009) return refuse();
  const long long searched = std::max(n, 1LL);
  if (static_cast<long long>(w.size()) < searched) return refuse();
  for (long long v = 0; v < searched; ++v)
    if (w[v] < 'a' || w[v] > 't') return refuse();
  if (n <= 0) return answer("1\n");
  return answer(std::to_string(rule(n, e, oracle::letters(w.substr(0, n)))) + "\n");
}

Expect memo_model(const std::string* input) {
  if (!input) return no_input();
  Reader in(*input);
  long long n = 0;
  if (in.number(n) == Reader::WIDE || n > 100178) return refuse();
  if (n <= 0) n = 0;
  oracle::Edges e;
  std::string w;
  if (n > 1 && !in.edges(n, e)) return refuse();
  if (in.word(w) && w.size() > 100178) return refuse();
  if (n == 0) return answer("1\n");
  w.resize(n, '\0');
  std::vector<int> children(n, 0);
  for (auto [a, b] : e) ++children[a - 1], ++children[b - 1];
  long long nodes = 0;
  for (int v = 0; v < n; ++v) nodes += std::max(children[v] - (v ? 1 : 0) - 1, 1);
  if (nodes > 100179) return refuse();
  return answer(std::to_string(rule(n, e, oracle::letters(w))) + "\n");
}

Expect join11_model(const std::string* input) {
  if (!input) return no_input();
  Reader in(*input);
  long long n;
  if (in.stream_number(n) != Reader::OK || n <= 0 || n > 50007) return refuse();
  oracle::Edges e;
  std::string w;
  if ((n > 1 && !in.edges(n, e)) || !in.chars(n, w)) return refuse();
  if (!std::all_of(w.begin(), w.end(), [](char ch) { return ch >= 'a' && ch <= 'k'; }))
    return refuse();
  const int full = rule(n, e, oracle::letters(w, 'a', 'k'));
  if (w.find('k') == std::string::npos) return answer(std::to_string(full));
  // With k the tables lose chains but never make one up: the answer lies
  // between the best choice without k and the rule's.
  return {Expect::BOUNDS, "", std::max(1, rule(n, e, oracle::letters(w, 'a', 'j'))), full};
}

int longest_path(int n, const oracle::Edges& e) {
  std::vector<std::vector<int>> adj(n);
  for (auto [a, b] : e) adj[a - 1].push_back(b - 1), adj[b - 1].push_back(a - 1);
  std::function<int(int, int)> depth = [&](int v, int from) {
    int best = 0;
    for (int u : adj[v])
      if (u != from) best = std::max(best, depth(u, v));
    return best + 1;
  };
  int best = 0;
  for (int v = 0; v < n; ++v) best = std::max(best, depth(v, -1));
  return best;
}

Expect brute_model(const std::string* input) {
  if (!input) return no_input();
  Reader in(*input);
  long long n;
  const Reader::Num got = in.stream_number(n);
  if (got == Reader::WIDE || n < 0 || n > 200007) return refuse();
  if (n == 0) return answer("0");
  oracle::Edges e;
  std::string w;
  if ((n > 1 && !in.edges(n, e)) || !in.chars(n, w)) return refuse();
  if (longest_path(n, e) > 30) return refuse();
  return answer(std::to_string(rule(n, e, codes(w))));
}

// Seeded hostile tests: a small valid test, then one way of breaking it.
std::string hostile(gen::Rng& rng, int kind) {
  const int n = static_cast<int>(kind == 11 ? gen::uniform(rng, 31, 34) : gen::uniform(rng, 1, 9));
  const char lasts[] = {'c', 'j', 'k', 't'};
  const char last = lasts[gen::uniform(rng, 0, 3)];
  auto edges = gen::tree(rng, n, static_cast<int>(gen::uniform(rng, 0, 3)));
  std::string word = gen::letters(rng, n, last);
  auto pick = [&rng](const std::vector<std::string>& from) {
    return from[gen::uniform(rng, 0, static_cast<long long>(from.size()) - 1)];
  };
  auto with_tokens = [&](std::function<void(std::vector<std::string>&)> change) {
    Reader r(gen::ostrevin(n, edges, word));
    change(r.tok);
    std::string s;
    for (const auto& t : r.tok) s += t + (rng() % 4 ? " " : "\n");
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
    case 4:  // a number at an end of its range or beyond a table
      return with_tokens([&](std::vector<std::string>& t) {
        const long long at = gen::uniform(rng, 0, std::max(0LL, 2LL * (n - 1)));
        t[at] = pick({"0", "-1", std::to_string(n + 1), std::to_string(n + 2), "2147483647",
                      "-2147483648", "2147483648", "-2147483649", "9223372036854775807",
                      "99999999999999999999", "50009", "50010", "100178", "100179", "200008"});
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
    case 11:  // longer paths: brute's search ends at 30 vertices
      edges = gen::tree(rng, n, 1);
      return gen::ostrevin(n, edges, word);
    default:
      return gen::ostrevin(n, edges, word);
  }
}

std::string show(const std::string& s) { return s.size() > 300 ? s.substr(0, 300) + "..." : s; }

void sweep(const std::string& program, Expect (*model)(const std::string*), int inputs,
           unsigned seed) {
  gen::Rng rng(seed);
  for (int i = 0; i < inputs; ++i) {
    const int kind = i % 13;
    const bool missing = kind == 12;
    const std::string input = missing ? "" : hostile(rng, kind);
    const Expect want = model(missing ? nullptr : &input);
    const harness::Result r = missing ? harness::run(program, "ostrevin", {}, 20)
                                      : outcome::run(program, input, 20);
    ASSERT_FALSE(r.timed_out) << program << " kind " << kind << "\n" << show(input);
    switch (want.kind) {
      case Expect::ANSWER:
        ASSERT_TRUE(outcome::answered(r, want.text)) << program << " kind " << kind << "\n" << show(input);
        break;
      case Expect::REFUSE:
        ASSERT_TRUE(outcome::refused(r, program, want.text)) << program << " kind " << kind << "\n" << show(input);
        break;
      case Expect::REPORT:
        ASSERT_TRUE(!r.exited && r.signal == SIGABRT && r.err == want.text && !r.out_exists)
            << program << " kind " << kind << ": " << harness::describe(r);
        break;
      case Expect::BOUNDS: {
        ASSERT_TRUE(r.exited && r.status == 0 && r.err.empty() && !r.out.empty() &&
                    std::all_of(r.out.begin(), r.out.end(), ::isdigit))
            << harness::describe(r) << "\n" << show(input);
        const int got = std::stoi(r.out);
        ASSERT_TRUE(got >= want.lo && got <= want.hi)
            << program << " printed " << got << ", not within " << want.lo << " .. " << want.hi
            << "\n" << show(input);
        break;
      }
    }
  }
}

TEST(OstrevinSweep, MurdakOkZol) { sweep("murdak_ok_zol", murdak_model, 156, 31); }
TEST(OstrevinSweep, Memo) { sweep("ostrevin_memo", memo_model, 26, 32); }
TEST(OstrevinSweep, Join11) { sweep("ostrevin_join11", join11_model, 156, 33); }
TEST(OstrevinSweep, Brute) { sweep("ostrevin_brute", brute_model, 156, 34); }

}  // namespace
