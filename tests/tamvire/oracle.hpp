#pragma once
// What each tamvire program is meant to do with an input file, read the
// way the program reads it: "%d" read 64 bits wide (a number beyond 32
// bits refuses the test) and std::cin's extraction (0 for a token that is
// not a number, nothing once failed; a number beyond 32 bits refuses the
// test), both on one shared position. Gives either a refusal or the
// exact output bytes.

#include <algorithm>
#include <cctype>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace oracle {

struct Expect {
  bool reject = false;
  std::string out;
};

// Thrown where the program refuses the test in the middle of its reading.
struct Refused {};

class Input {
 public:
  explicit Input(std::string s) : s_(std::move(s)) {}

  // One "%d" conversion: 1 stored, 0 no number at this place, -1 at the
  // end; a number beyond 32 bits throws Refused.
  int scan(int& v) {
    skip_space();
    if (pos_ == s_.size()) return -1;
    long long x;
    const int got = number(x);
    if (got != 1) return got;
    if (x < INT_MIN || x > INT_MAX) throw Refused();
    v = static_cast<int>(x);
    return 1;
  }
  bool scan2(int& a, int& b) { return scan(a) == 1 && scan(b) == 1; }

  // std::cin >> v.
  bool cin(int& v) {
    if (cin_failed_) return false;
    skip_space();
    if (pos_ == s_.size()) return !(cin_failed_ = true);
    long long x;
    if (number(x) != 1) {
      v = 0;
      return !(cin_failed_ = true);
    }
    if (x > INT_MAX || x < INT_MIN) throw Refused();
    v = static_cast<int>(x);
    return true;
  }

 private:
  void skip_space() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  // Sign and digits from pos_; a sign without digits is consumed. Beyond
  // 64 bits the value sticks at the 64-bit end, as strtol does.
  int number(long long& x) {
    bool neg = false;
    if (s_[pos_] == '-' || s_[pos_] == '+') neg = s_[pos_++] == '-';
    if (pos_ == s_.size() || !std::isdigit(static_cast<unsigned char>(s_[pos_])))
      return pos_ == s_.size() ? -1 : 0;
    unsigned long long mag = 0;
    bool big = false;
    for (; pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_])); ++pos_) {
      const unsigned d = s_[pos_] - '0';
      if (mag > (ULLONG_MAX - d) / 10) big = true;
      else mag = mag * 10 + d;
    }
    const unsigned long long top = neg ? 1ULL << 63 : (1ULL << 63) - 1;
    if (big || mag > top) mag = top;
    x = neg ? static_cast<long long>(0 - mag) : static_cast<long long>(mag);
    return 1;
  }

  std::string s_;
  size_t pos_ = 0;
  bool cin_failed_ = false;
};

// Edges as (smaller, larger) pairs of different vertices.
using Edges = std::set<std::pair<int, int>>;

inline void add_edge(Edges& e, int a, int b) {
  if (a != b) e.insert({std::min(a, b), std::max(a, b)});
}

inline bool joined(const Edges& e, int a, int b) {
  return e.count({std::min(a, b), std::max(a, b)}) != 0;
}

// Whether w[0..k-1], the last back to the first, is of one colour.
inline bool one_colour(const Edges& e, const std::vector<int>& w) {
  const bool c = joined(e, w[0], w[1]);
  for (size_t i = 0; i < w.size(); ++i)
    if (joined(e, w[i], w[(i + 1) % w.size()]) != c) return false;
  return true;
}

// The window lo..hi (1-based, at most a few vertices).
inline std::vector<int> window(int lo, int hi) {
  std::vector<int> w;
  if (lo <= hi)
    for (long long x = lo; x <= hi; ++x) w.push_back(static_cast<int>(x));
  return w;
}

// The order search: the first order in lexicographic order with a prefix
// of at least three vertices whose consecutive pairs share the colour of
// the first one and that closes in it; the shortest such prefix.
inline std::vector<int> order_search(const Edges& e, std::vector<int> w) {
  if (w.size() < 3) return {};
  do {
    const bool c = joined(e, w[0], w[1]);
    for (size_t k = 2; k < w.size() && joined(e, w[k - 1], w[k]) == c; ++k)
      if (joined(e, w[k], w[0]) == c) return std::vector<int>(w.begin(), w.begin() + k + 1);
  } while (std::next_permutation(w.begin(), w.end()));
  return {};
}

// Of the cycles of the largest length 5, 4 or 3 that `accept` lets
// through, the lexicographically greatest sequence.
inline std::vector<int> greatest_cycle(const Edges& e, const std::vector<int>& w,
                                       const std::function<bool(const std::vector<int>&)>& accept) {
  for (size_t k = 5; k >= 3; --k) {
    if (w.size() < k) continue;
    std::vector<int> best;
    for (unsigned mask = 0; mask < (1u << w.size()); ++mask) {
      std::vector<int> s;
      for (size_t i = 0; i < w.size(); ++i)
        if (mask >> i & 1) s.push_back(w[i]);
      if (s.size() != k) continue;
      do {
        if (accept(s) && one_colour(e, s) && s > best) best = s;
      } while (std::next_permutation(s.begin(), s.end()));
    }
    if (!best.empty()) return best;
  }
  return {};
}

// One line: the cycle with its length, `tail` after the last number.
inline std::string line(const std::vector<int>& cycle, const char* tail) {
  if (cycle.empty()) return "-1\n";
  std::string s = std::to_string(cycle.size());
  for (int v : cycle) s += " " + std::to_string(v);
  return s + tail + "\n";
}

inline Expect refuse() { return {true, ""}; }

// The model run, with a refusal in the middle of the reading.
inline Expect guarded(Expect (*model)(const std::string&, int), const std::string& text,
                      int variant) {
  try {
    return model(text, variant);
  } catch (const Refused&) {
    return refuse();
  }
}

// The six-vertex order search: the reference (keys unique for 0 ..
// 2^30 - 1, n and m read with "%d%d") and perm6 (keys unique for 1 ..
// 10^6, n and m read with std::cin, windows of three or more checked).
inline Expect six(const std::string& text, int is_perm6) {
  Input in(text);
  int n = 0, m = 0, q;
  if (is_perm6) {
    if (in.cin(n)) in.cin(m);
  } else if (!in.scan2(n, m)) {
    return refuse();
  }
  const int lowest = is_perm6 ? 1 : 0, highest = is_perm6 ? 1000000 : (1 << 30) - 1;
  auto safe = [&](int x) { return lowest <= x && x <= highest; };
  Edges e;
  for (int i = 0; i < m; ++i) {
    int a, b;
    if (!in.scan2(a, b)) return refuse();
    if (a != b && !(safe(a) && safe(b))) return refuse();
    add_edge(e, a, b);
  }
  if (in.scan(q) != 1) return refuse();
  Expect x;
  for (int j = 0; j < q; ++j) {
    int l, r;
    if (!in.scan2(l, r)) return refuse();
    if (l > INT_MAX - 5) return refuse();
    r = std::min(l + 5, r);
    if (is_perm6 && l <= r && r - l >= 2 && !(safe(l) && safe(r))) return refuse();
    x.out += line(order_search(e, window(l, r)), is_perm6 ? " " : "");
  }
  return x;
}

inline Expect murdak_ac(const std::string& text) { return guarded(six, text, 0); }
inline Expect perm6(const std::string& text) { return guarded(six, text, 1); }

// perm5: the first five vertices of the range, within its table of
// vertices; n, m and q keep 0 where they cannot be read.
inline Expect five(const std::string& text, int) {
  Input in(text);
  int n = 0, m = 0, q = 0;
  if (in.scan(n) == 1) in.scan(m);
  Edges e;
  auto safe = [](int x) { return 1 <= x && x <= 100179; };
  for (int i = 0; i < m; ++i) {
    int a, b;
    if (!in.scan2(a, b)) return refuse();
    if (!safe(a) || !safe(b)) return refuse();
    add_edge(e, a, b);
  }
  in.scan(q);
  Expect x;
  for (int j = 0; j < q; ++j) {
    int l, r;
    if (!in.scan2(l, r)) return refuse();
    if (l == INT_MIN || r == INT_MIN || l > INT_MAX - 3) return refuse();
    const long long lo = l - 1LL, hi = std::min(r - 1LL, l + 3LL);
    if (hi - lo < INT_MIN) return refuse();
    if (hi - lo + 1 <= 2) {
      x.out += "-1\n";
      continue;
    }
    if (!safe(l) || !safe(static_cast<int>(hi + 1))) return refuse();
    x.out += line(order_search(e, window(l, static_cast<int>(hi + 1))), "");
  }
  return x;
}

// tamvire_tuples (width 8) and tamvire_combos (width 7).
inline Expect brute(const std::string& text, int width) {
  Input in(text);
  int n = 0, m = 0, q;
  if (in.cin(n)) in.cin(m);
  Edges e;
  for (int i = 0; i < m; ++i) {
    int a, b;
    if (!in.scan2(a, b)) return refuse();
    if (a == INT_MIN || b == INT_MIN) return refuse();
    add_edge(e, a, b);
  }
  if (!in.cin(q)) return refuse();
  Expect x;
  for (int j = 0; j < q; ++j) {
    int l, r;
    if (!in.scan2(l, r)) return refuse();
    if (l == INT_MIN || r == INT_MIN || l > INT_MAX - (width - 2)) return refuse();
    const auto w = window(l, static_cast<int>(std::min<long long>(r, l + (width - 1LL))));
    auto every = [](const std::vector<int>&) { return true; };
    auto decreasing = [](const std::vector<int>& s) {
      return std::is_sorted(s.rbegin(), s.rend()) && std::adjacent_find(s.begin(), s.end()) == s.end();
    };
    if (width == 8) x.out += line(greatest_cycle(e, w, every), " ");
    else x.out += line(greatest_cycle(e, w, decreasing), " ");
  }
  return x;
}

inline Expect perm5(const std::string& text) { return guarded(five, text, 0); }
inline Expect tuples(const std::string& text) { return guarded(brute, text, 8); }
inline Expect combos(const std::string& text) { return guarded(brute, text, 7); }

}  // namespace oracle
