// The utility template (common/utility.hpp): its functions, and the
// extent MAXN of the tables it gives the programs that carry it.

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "common/utility.hpp"
#include "gen.hpp"
#include "outcome.hpp"
#include "programs.hpp"

namespace {

std::string source(const std::string& path) {
  std::ifstream in(std::string(SOURCE_DIR) + "/" + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Whether the file includes the template, itself or through the project's
// headers it includes.
bool carries_template(const std::string& path, std::set<std::string>& seen) {
  if (!seen.insert(path).second) return false;
  static const std::regex include("#include \"([^\"]+)\"");
  const std::string text = source(path);
  for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it) {
    const std::string name = (*it)[1];
    if (name == "common/utility.hpp" || carries_template(name, seen)) return true;
  }
  return false;
}

std::vector<std::string> carriers() {
  std::vector<std::string> v;
  for (const std::string& p : programs::of_task()) {
    std::set<std::string> seen;
    if (carries_template(programs::task_of(p) + "/" + p + ".cpp", seen)) v.push_back(p);
  }
  return v;
}

// A test whose largest vertex is `vertex`, in the program's task.
std::string reaching(const std::string& program, long long vertex) {
  const std::string task = programs::task_of(program);
  const std::string v = std::to_string(vertex);
  if (task == "tamvire") return "2 1\n" + v + " " + std::to_string(vertex - 1) + "\n1\n1 1\n";
  if (task == "ostrevin") {
    std::vector<std::pair<int, int>> path;
    for (int x = 2; x <= vertex; ++x) path.push_back({x - 1, x});
    std::string word(vertex, 'a');
    for (long long i = 1; i < vertex; i += 2) word[i] = 'b';
    return gen::ostrevin(static_cast<int>(vertex), path, word);
  }
  ADD_FAILURE() << "no test of the table's end for " << program;
  return "";
}

// The answer to reaching(program, vertex) while it fits the table.
std::string answer_of(const std::string& program) {
  return programs::task_of(program) == "tamvire" ? "-1\n" : "2\n";
}

// MAXN sizes the tables: a vertex at the table's last index is answered,
// one past it refused.
TEST(Utility, TableHoldsItsLastVertexAndNoMore) {
  const std::vector<std::string> programs_of_template = carriers();
  ASSERT_FALSE(programs_of_template.empty());
  for (const std::string& p : programs_of_template) {
    const long long most = programs::limit(p, "VERTICES");
    EXPECT_TRUE(outcome::answered(outcome::run(p, reaching(p, most)), answer_of(p))) << p;
    EXPECT_TRUE(outcome::refused(outcome::run(p, reaching(p, most + 1)), p)) << p;
  }
}

TEST(Utility, GcdKeepsTheSignTheStepsGive) {
  struct Case {
    long long a, b, want;
  } cases[] = {
      {12, 18, 6},   {18, 12, 6},   {-4, 6, 2},   {4, -6, -2},  {-12, -18, -6},
      {7, 0, 7},     {-7, 0, -7},   {0, 0, 0},    {0, 9, 9},    {0, -9, -9},
      {LLONG_MIN, 0, LLONG_MIN},    {LLONG_MIN, -1, -1},        {LLONG_MAX, LLONG_MAX, LLONG_MAX},
      {1000000007LL * 998244353, 998244353LL * 3, 998244353},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gcd(c.a, c.b), c.want) << "gcd(" << c.a << ", " << c.b << ")";
}

TEST(Utility, SqrOverloads) {
  static_assert(std::is_same_v<decltype(sqr(1)), long long>);
  static_assert(std::is_same_v<decltype(sqr(1LL)), long long>);
  static_assert(std::is_same_v<decltype(sqr(1.0L)), long double>);
  // The 32-bit square is widened first and does not wrap.
  EXPECT_EQ(sqr(1 << 16), 1LL << 32);
  EXPECT_EQ(sqr(INT_MIN), 1LL << 62);
  EXPECT_EQ(sqr(-3), 9);
  EXPECT_EQ(sqr(0), 0);
  // The 64-bit square keeps the low 64 bits of the product.
  EXPECT_EQ(sqr(1LL << 32), 0);
  EXPECT_EQ(sqr((1LL << 32) + 1), (1LL << 33) + 1);
  EXPECT_EQ(sqr(-(1LL << 31)), 1LL << 62);
  EXPECT_EQ(sqr(LLONG_MIN), 0);
  EXPECT_DOUBLE_EQ(sqr(-1.5), 2.25);
  EXPECT_EQ(sqr(3.0L), 9.0L);
}

}  // namespace
