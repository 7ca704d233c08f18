#pragma once
// Runs a deliverable as a whole process: a fresh temporary directory that
// holds only the given files, an 8 MiB stack limit as an ordinary shell
// grants (or the limits of a judge), and the exit status, standard error
// and output file observed.

#include <sys/resource.h>

#include <string>
#include <utility>
#include <vector>

namespace harness {

struct Result {
  bool exited = false;    // ended through exit / return from main
  int status = -1;        // exit status when exited
  int signal = 0;         // terminating signal otherwise
  bool timed_out = false; // killed after the time allowed
  std::string err;        // all of standard error
  bool out_exists = false;
  std::string out;        // bytes of the task's output file
  std::string memcheck;   // valgrind's log, when run under it (memcheck())
};

// A file to lay into the run directory; a name ending in '/' makes a
// directory of that name instead (an output that cannot be created), and
// one ending in '@' a symbolic link of that name to the path given as the
// bytes (e.g. to /dev/full, an output that refuses every write).
using File = std::pair<std::string, std::string>;

// True when MEMCHECK is set (and not "0"): run() then starts the program
// under valgrind's memcheck, quiet, so that its log holds only reports.
bool memcheck();

// All bytes of a file; empty when it cannot be read.
std::string slurp(const std::string& path);

// Path of a program in the programs' folder; a name with a '/' is a path.
std::string binary(const std::string& program);

// The resource limits set in the child before it starts the program.
// The default is an ordinary shell's stack limit of 8 MiB.
struct Limits {
  rlim_t stack_soft = rlim_t(8) << 20;
  rlim_t stack_hard = rlim_t(8) << 20;
  rlim_t address_space = RLIM_INFINITY;
};

// A judge's memory limit of `mib` MiB: the address space capped, the
// stack left unlimited within it.
Limits judge(rlim_t mib);

// Runs `program` in a new directory holding `files`; the output file read
// back is `task`.out. Killed after `timeout_s` seconds. Under valgrind
// when `under_memcheck`.
Result run(const std::string& program, const std::string& task,
           const std::vector<File>& files, double timeout_s = 60,
           bool under_memcheck = memcheck(), const Limits& limits = {});

// The usual case: `task`.in holds `input`.
Result run_input(const std::string& program, const std::string& task,
                 const std::string& input, double timeout_s = 60, const Limits& limits = {});

// Text of the standard assertion report of `program` for an assertion in
// main() at `line` of its source file.
std::string assert_report(const std::string& program, int line,
                          const std::string& expression);

// Human-readable summary of a run, for failure messages.
std::string describe(const Result& r);

}  // namespace harness
