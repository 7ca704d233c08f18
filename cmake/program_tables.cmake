# Writes what programs.cmake says in the forms its readers take, at
# configure time and only when it changes:
#   generated/program_table.hpp  the tests' table (tests/common/programs.hpp)
#   programs.tsv            the benchmark's (bench/run)
#   programs.md             the README's table, which a test compares

set(hpp "")
set(limits_hpp "")
set(tsv "")
set(md "| program | task | role | method | time | limits | refuses |\n")
string(APPEND md "|---|---|---|---|---|---|---|\n")
foreach(name IN LISTS PROGRAMS)
  set(task ${${name}_TASK})
  set(role ${${name}_ROLE})
  string(APPEND hpp "    {\"${name}\", \"${task}\", \"${role}\"},\n")
  set(shown "")
  foreach(kind ASSERTS LIMITS)
    set(pairs "")
    foreach(pair IN LISTS ${name}_${kind})
      string(REPLACE "=" ";" kv "${pair}")
      list(GET kv 0 key)
      list(GET kv 1 value)
      set(asserted false)
      if(kind STREQUAL "ASSERTS")
        set(asserted true)
      endif()
      string(APPEND limits_hpp
             "    {\"${name}\", \"${key}\", \"${value}\", static_cast<long long>(${value}), ${asserted}},\n")
      list(APPEND pairs "${key} ${value}")
    endforeach()
    list(JOIN pairs ", " pairs)
    if(pairs AND kind STREQUAL "ASSERTS")
      set(shown "asserts ${pairs}; ")
    else()
      string(APPEND shown "${pairs}")
    endif()
  endforeach()
  list(JOIN ${name}_LIMITS "," tsv_limits)
  list(JOIN ${name}_ASSERTS "," tsv_asserts)
  string(APPEND tsv "${name}\t${task}\t${role}\t${tsv_asserts}\t${tsv_limits}\t${${name}_TIME}\n")
  string(APPEND md "| `${name}` | ${task} | ${role} | ${${name}_METHOD} | ${${name}_TIME} | ${shown} | ${${name}_REFUSES} |\n")
endforeach()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/program_table.hpp CONTENT
"// Made from programs.cmake by cmake/program_tables.cmake.
#pragma once

namespace programs {

struct Entry {
  const char* name;
  const char* task;
  const char* role;
};

struct Limit {
  const char* program;
  const char* key;
  const char* text;  // as written in programs.cmake
  long long value;
  bool asserted;     // a test group's limit, handed to the compile
};

inline constexpr Entry kEntries[] = {
${hpp}};

inline constexpr Limit kLimits[] = {
${limits_hpp}};

}  // namespace programs
" @ONLY)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/programs.tsv CONTENT "${tsv}" @ONLY)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/programs.md CONTENT "${md}" @ONLY)
