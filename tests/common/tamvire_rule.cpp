/*
 * Parses a tamvire test into a normalised set of edges and its queries, and judges program output
 * against it. A pair of vertices has one colour when it is an edge and the other when it is not.
 * has_cycle decides whether a range holds a one-colour cycle, check_line judges one answer line,
 * check_output walks the lines of a whole file, and format writes a test back as input text.
 */
#include "tamvire_rule.hpp"

#include <algorithm>
#include <sstream>

namespace tamvire_rule {

bool Test::edge(int a, int b) const {
  // Keys are stored as (min, max), so the order of a and b does not matter.
  return edges.count({std::min(a, b), std::max(a, b)}) != 0;
}

Test parse(const std::string& input) {
  std::istringstream in(input);
  Test t;
  int m = 0, q = 0;
  in >> t.n >> m;
  for (int i = 0; i < m; ++i) {
    int a, b;
    in >> a >> b;
    // Self-loops are dropped and repeated edges merge in the set, so format may write a count
    // below the m read here.
    if (a != b) t.edges.insert({std::min(a, b), std::max(a, b)});
  }
  in >> q;
  for (int i = 0; i < q; ++i) {
    int l, r;
    in >> l >> r;
    t.queries.push_back({l, r});
  }
  return t;
}

namespace {

bool one_colour(const Test& t, const std::vector<int>& cycle) {
  // The colour is taken from the first pair; the modulo closes the cycle back to cycle[0].
  const bool colour = t.edge(cycle[0], cycle[1]);
  for (size_t i = 0; i < cycle.size(); ++i)
    if (t.edge(cycle[i], cycle[(i + 1) % cycle.size()]) != colour) return false;
  return true;
}

}  // namespace

bool has_cycle(const Test& t, int l, int r) {
  if (r - l + 1 >= 5) return true;  // any five vertices hold one
  std::vector<int> v;
  for (int x = l; x <= r; ++x) v.push_back(x);
  if (v.size() < 3) return false;
  // Every cycle of three or four vertices is some order of a subset.
  for (unsigned mask = 0; mask < (1u << v.size()); ++mask) {
    std::vector<int> s;
    for (size_t i = 0; i < v.size(); ++i)
      if (mask >> i & 1) s.push_back(v[i]);
    if (s.size() < 3) continue;
    do {
      if (one_colour(t, s)) return true;
    } while (std::next_permutation(s.begin(), s.end()));
  }
  return false;
}

std::string check_line(const Test& t, int l, int r, const std::string& line) {
  std::istringstream in(line);
  std::vector<long long> nums;
  std::string tok;
  while (in >> tok) {
    try {
      size_t used = 0;
      // used rejects tokens such as "12x"; stoll throws on non-numbers and on values outside long
      // long.
      nums.push_back(std::stoll(tok, &used));
      if (used != tok.size()) return "not a number: " + tok;
    } catch (...) {
      return "not a number: " + tok;
    }
  }
  const bool exists = has_cycle(t, l, r);
  // A -1 is accepted only as the lone token; "-1 5" fails below as a length under 3.
  if (nums.size() == 1 && nums[0] == -1)
    return exists ? "-1 although the range holds a cycle" : "";
  if (nums.empty()) return "empty line";
  const long long p = nums[0];
  if (p < 3) return "cycle length below 3";
  // "3 1 2 3" holds p+1 = 4 numbers.
  if (static_cast<long long>(nums.size()) != p + 1) return "length does not match the vertices";
  std::vector<int> cycle(nums.begin() + 1, nums.end());
  std::set<int> distinct(cycle.begin(), cycle.end());
  if (static_cast<long long>(distinct.size()) != p) return "repeated vertex";
  for (int x : cycle)
    if (x < l || x > r) return "vertex " + std::to_string(x) + " outside the range";
  if (!one_colour(t, cycle)) return "pairs of both colours";
  return "";
}

std::string check_output(const Test& t, const std::string& output) {
  size_t pos = 0;
  for (size_t i = 0; i < t.queries.size(); ++i) {
    // Each query needs its own '\n'; a final line without one counts as missing.
    const size_t end = output.find('\n', pos);
    if (end == std::string::npos) return "line " + std::to_string(i + 1) + " missing";
    const std::string line = output.substr(pos, end - pos);
    const auto [l, r] = t.queries[i];
    const std::string fault = check_line(t, l, r, line);
    if (!fault.empty())
      return "query " + std::to_string(i + 1) + " (" + std::to_string(l) + " " +
             std::to_string(r) + "): [" + line + "]: " + fault;
    pos = end + 1;
  }
  // Anything after the last needed line break, even an empty line, is a fault.
  if (pos != output.size()) return "text after the last line";
  return "";
}

std::string format(const Test& t) {
  std::ostringstream s;
  // Writes the deduplicated edge count, not the m originally read.
  s << t.n << ' ' << t.edges.size() << '\n';
  for (auto [a, b] : t.edges) s << a << ' ' << b << '\n';
  s << t.queries.size() << '\n';
  for (auto [l, r] : t.queries) s << l << ' ' << r << '\n';
  return s.str();
}

}  // namespace tamvire_rule
