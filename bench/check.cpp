// Answer check of the benchmark, by the tests' independent oracles:
//
//   check <task> <test.in> <output>
//
// prints one line: "ok <answer>" for a correct answer; "wrong <what>" for
// answers the rule rejects (a partial program's misses); "invalid <what>"
// for output that is no answer at all. tamvire: every line by the answer
// rule (tests/common/tamvire_rule); stones: the count of every window by
// binary search (stones::rule); castle: exact 128-bit arithmetic
// (castle::rule). Exit status 2 on a usage or file error.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "castle_rule.hpp"
#include "stones_rule.hpp"
#include "tamvire_rule.hpp"

static bool slurp(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

// Every line is judged: "-1" where a cycle exists counts as a miss, any
// other fault as an invalid line; the first fault is shown.
static std::string check_tamvire(const std::string& input, const std::string& out) {
  const tamvire_rule::Test t = tamvire_rule::parse(input);
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  long long bad = 0, missed = 0;
  std::string first;
  const size_t q = t.queries.size();
  if (lines.size() != q) {
    bad += lines.size() > q ? lines.size() - q : q - lines.size();
    first = std::to_string(lines.size()) + " lines for " + std::to_string(q) + " queries";
  } else if (!out.empty() && out.back() != '\n') {
    ++bad;
    first = "no line break after the last line";
  }
  for (size_t i = 0; i < lines.size() && i < q; ++i) {
    const auto [l, r] = t.queries[i];
    const std::string fault = tamvire_rule::check_line(t, l, r, lines[i]);
    if (fault.empty()) continue;
    const bool miss = lines[i] == "-1";
    (miss ? missed : bad) += 1;
    if (first.empty())
      first = "query " + std::to_string(i + 1) + " (" + std::to_string(l) + " " +
              std::to_string(r) + "): [" + lines[i].substr(0, 60) + "] " + fault;
  }
  if (bad) return "invalid " + std::to_string(bad) + " invalid lines; " + first;
  if (missed) return "wrong -1 on " + std::to_string(missed) + " ranges with a cycle";
  return "ok valid";
}

// One number and a line break, compared with the expected one.
static std::string check_number(const std::string& out, long long expected) {
  std::string shown = out;
  while (!shown.empty() && (shown.back() == '\n' || shown.back() == ' ')) shown.pop_back();
  size_t used = 0;
  bool number = false;
  try {
    std::stoll(shown, &used);
    number = used == shown.size() && out == shown + "\n";
  } catch (...) {
  }
  if (!number) return "invalid not one number: [" + shown.substr(0, 60) + "]";
  if (shown != std::to_string(expected))
    return "wrong answer " + shown + ", expected " + std::to_string(expected);
  return "ok " + shown;
}

static std::string check_stones(const std::string& input, const std::string& out) {
  std::istringstream in(input);
  int n = 0;
  in >> n;
  std::vector<int> coords(n);
  for (int& x : coords) in >> x;
  return check_number(out, stones::rule(coords));
}

static std::string check_castle(const std::string& input, const std::string& out) {
  long long n = 0;
  std::istringstream(input) >> n;
  return check_number(out, castle::rule(n));
}

int main(int argc, char** argv) {
  std::string input, out;
  if (argc != 4 || !slurp(argv[2], input) || !slurp(argv[3], out)) {
    std::fprintf(stderr, "usage: check tamvire|stones|castle <test.in> <output>\n");
    return 2;
  }
  const std::string task = argv[1];
  if (task == "tamvire") std::cout << check_tamvire(input, out) << '\n';
  else if (task == "stones") std::cout << check_stones(input, out) << '\n';
  else if (task == "castle") std::cout << check_castle(input, out) << '\n';
  else {
    std::fprintf(stderr, "check: no check for task %s\n", argv[1]);
    return 2;
  }
  return 0;
}
