// The programs' folder and the README against programs.cmake.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "harness.hpp"
#include "programs.hpp"

namespace {

TEST(Programs, TheProgramsFolderHoldsExactlyTheListedPrograms) {
  std::vector<std::string> found;
  for (const auto& e : std::filesystem::directory_iterator(BIN_DIR))
    found.push_back(e.path().filename().string());
  std::vector<std::string> listed = programs::of_task();
  std::sort(found.begin(), found.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed.size(), 26u);
  EXPECT_EQ(found, listed);
}

// The table between the two markers of README.md is the one the build
// makes from programs.cmake (build/programs.md): copy it there after an
// edit of the list.
TEST(Programs, TheReadmeTableIsTheListed) {
  const std::string readme = harness::slurp(SOURCE_DIR "/README.md");
  const std::string begin = "<!-- programs.cmake -->\n", end = "<!-- end -->\n";
  const size_t from = readme.find(begin), to = readme.find(end);
  ASSERT_NE(from, std::string::npos) << "README.md has no marker " << begin;
  ASSERT_NE(to, std::string::npos) << "README.md has no marker " << end;
  EXPECT_EQ(readme.substr(from + begin.size(), to - from - begin.size()),
            harness::slurp(BUILD_DIR "/programs.md"));
}

}  // namespace
