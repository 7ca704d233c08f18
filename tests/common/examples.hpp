/*
 * Holds a few small, labelled, valid inputs per task, which every program of that task must
 * answer. of_task picks the list by task name.
 */
#pragma once
// Worked examples: small valid tests of a task that every program of the
// task answers.

#include <string>
#include <vector>

namespace examples {

struct Example {
  const char* what;
  const char* input;
};

// Any unknown name falls back to castle's list. The lists are function-local statics, built once,
// so the returned reference stays valid for the whole run.
inline const std::vector<Example>& of_task(const std::string& task) {
  static const std::vector<Example> tamvire = {
      {"worked example, a triangle", "3 3\n1 2\n2 3\n1 3\n1\n1 3\n"},
      {"worked example, edges 1 2 and 3 4", "4 2\n1 2\n3 4\n1\n1 4\n"},
  };
  static const std::vector<Example> ostrevin = {
      {"worked example, star abac", "4\n1 2\n1 3\n1 4\nabac\n"},
      {"worked example, path abc", "3\n1 2\n2 3\nabc\n"},
  };
  static const std::vector<Example> stones = {
      {"worked example", "3\n100 7 7\n"},
      {"two windows", "4\n1 2 9 10\n"},
  };
  static const std::vector<Example> castle = {
      {"worked example", "10\n"},
      {"a triangular number", "6\n"},
  };
  if (task == "tamvire") return tamvire;
  if (task == "ostrevin") return ostrevin;
  if (task == "stones") return stones;
  return castle;
}

}  // namespace examples
