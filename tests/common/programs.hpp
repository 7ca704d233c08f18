#pragma once
// The programs as programs.cmake lists them: names, tasks, roles, limits.

#include <stdexcept>
#include <string>
#include <vector>

#include "program_table.hpp"  // generated: programs::kEntries, programs::kLimits

namespace programs {

// The names of a task's programs (every program for an empty task), in
// the order of programs.cmake.
inline std::vector<std::string> of_task(const std::string& task = "") {
  std::vector<std::string> v;
  for (const Entry& e : kEntries)
    if (task.empty() || task == e.task) v.push_back(e.name);
  return v;
}

inline const Entry& entry(const std::string& name) {
  for (const Entry& e : kEntries)
    if (name == e.name) return e;
  throw std::logic_error("no program " + name + " in programs.cmake");
}

inline std::string task_of(const std::string& name) { return entry(name).task; }
inline std::string role_of(const std::string& name) { return entry(name).role; }

inline const Limit* find_limit(const std::string& name, const std::string& key) {
  for (const Limit& l : kLimits)
    if (name == l.program && key == l.key) return &l;
  return nullptr;
}

// A limit of the program; a test asking for one it lacks is wrong.
inline long long limit(const std::string& name, const std::string& key) {
  if (const Limit* l = find_limit(name, key)) return l->value;
  throw std::logic_error(name + " has no limit " + key + " in programs.cmake");
}

// The limit as written, e.g. "1e9", for texts that show it so.
inline std::string limit_text(const std::string& name, const std::string& key) {
  if (const Limit* l = find_limit(name, key)) return l->text;
  throw std::logic_error(name + " has no limit " + key + " in programs.cmake");
}

inline bool has_limit(const std::string& name, const std::string& key) {
  return find_limit(name, key) != nullptr;
}

}  // namespace programs
