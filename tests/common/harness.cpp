/*
 * Runs one program as a child process, isolated in a fresh temporary directory that holds only the
 * given files. The child sets its stack and address-space limits, moves into that directory, reads
 * standard input from /dev/null and writes standard output there too, sends standard error to a
 * file beside the directory, and then starts the program, optionally under valgrind. The parent
 * polls until a deadline and kills the child if it runs late. It then gathers the status, standard
 * error, valgrind's log and the task's output file, and deletes them all. The remaining functions
 * build the texts the checks compare against.
 */
#include "harness.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace harness {
namespace {

// The bytes are written as they are, in binary mode; the stream state afterwards catches a failed
// open as well as a failed write.
void spit(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + p.string());
}

// mkdtemp replaces the X's with a unique suffix and creates the directory, so concurrent runs each
// get their own.
fs::path fresh_directory() {
  std::string templ = (fs::temp_directory_path() / "run-XXXXXX").string();
  if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  return templ;
}

}  // namespace

// A file that cannot be opened yields an empty string: nothing is read, and only the string
// stream's failbit is set.
std::string slurp(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool memcheck() {
  const char* v = std::getenv("MEMCHECK");
  // Any non-empty value other than exactly "0" turns it on, "false" included.
  return v && *v && std::string(v) != "0";
}

std::string binary(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  return std::string(BIN_DIR) + "/" + program;
}

// mib << 20 turns MiB into bytes, e.g. 256 gives 268435456; the stack is left unlimited, soft and
// hard.
Limits judge(rlim_t mib) { return {RLIM_INFINITY, RLIM_INFINITY, mib << 20}; }

Result run(const std::string& program, const std::string& task,
           const std::vector<File>& files, double timeout_s, bool under_memcheck,
           const Limits& limits) {
  const std::string exe = binary(program);
  if (access(exe.c_str(), X_OK) != 0) throw std::runtime_error("no program " + exe);
  const fs::path dir = fresh_directory();
  for (const auto& [name, bytes] : files) {
    // bare drops the last character and is used only for the '/' and '@' forms; for '@' the bytes
    // are the link's target, not its content.
    const std::string bare = name.empty() ? name : name.substr(0, name.size() - 1);
    if (!name.empty() && name.back() == '/')
      fs::create_directory(dir / bare);
    else if (!name.empty() && name.back() == '@')
      fs::create_symlink(bytes, dir / bare);
    else
      spit(dir / name, bytes);
  }
  // Both files sit beside the run directory, not inside it, so the program's directory holds only
  // the given files and whatever it writes.
  const fs::path err_path = dir.parent_path() / (dir.filename().string() + ".err");
  const fs::path log_path = dir.parent_path() / (dir.filename().string() + ".memcheck");
  const std::string log_option = "--log-file=" + log_path.string();

  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const rlimit stack{limits.stack_soft, limits.stack_hard};
    const rlimit space{limits.address_space, limits.address_space};
    const bool space_capped = limits.address_space != RLIM_INFINITY;
    int err_fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int null_fd = open("/dev/null", O_RDWR);
    // Any failure in setup ends the child with status 127, which the parent reads as an ordinary
    // exit.
    if (chdir(dir.c_str()) != 0 || setrlimit(RLIMIT_STACK, &stack) != 0 ||
        (space_capped && setrlimit(RLIMIT_AS, &space) != 0) || err_fd < 0 || null_fd < 0)
      _exit(127);
    // Standard input and output point at /dev/null, so a program that uses the console instead of
    // its files reads nothing and its prints are lost.
    dup2(null_fd, 0);
    dup2(null_fd, 1);
    dup2(err_fd, 2);
    if (under_memcheck)
      // The switch onto the program's own stack is no stack frame: valgrind
      // notes it only in its chatter, which --quiet leaves out.
      execlp("valgrind", "valgrind", "--tool=memcheck", "--quiet", "--error-exitcode=99",
             log_option.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    else
      execl(exe.c_str(), fs::path(program).filename().c_str(), static_cast<char*>(nullptr));
    // Reached only if exec fails; _exit skips the atexit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
  }

  Result r;
  int wstatus = 0;
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration<double>(timeout_s);
  // The pause doubles while it is below 20 ms: 200, 400, ... 12800, then 25600 microseconds, where
  // it stays.
  auto pause = std::chrono::microseconds(200);
  while (true) {
    pid_t done = waitpid(pid, &wstatus, WNOHANG);
    if (done == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // After SIGKILL, the blocking wait reaps the child, so wstatus holds the signal and no
      // zombie remains.
      waitpid(pid, &wstatus, 0);
      r.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(pause);
    if (pause < std::chrono::milliseconds(20)) pause *= 2;
  }
  // A status that is neither an exit nor a signal leaves exited false and signal 0.
  if (WIFEXITED(wstatus)) {
    r.exited = true;
    r.status = WEXITSTATUS(wstatus);
  } else if (WIFSIGNALED(wstatus)) {
    r.signal = WTERMSIG(wstatus);
  }
  r.err = slurp(err_path);
  const bool logged = under_memcheck && fs::exists(log_path);
  if (logged) r.memcheck = slurp(log_path);
  const fs::path out_path = dir / (task + ".out");
  std::error_code ec;
  // The error_code form never throws. A directory named like the output, as the '/' file form
  // makes, counts as no output file.
  r.out_exists = fs::is_regular_file(out_path, ec);
  if (r.out_exists) r.out = slurp(out_path);
  // Cleanup errors are collected in ec and ignored.
  fs::remove_all(dir, ec);
  fs::remove(err_path, ec);
  fs::remove(log_path, ec);
  // The throw comes after cleanup, so no temporary files remain; without a log, the memcheck field
  // would look like that of a run with no reports.
  if (under_memcheck && !logged) throw std::runtime_error("valgrind did not start for " + exe);
  return r;
}

Result run_input(const std::string& program, const std::string& task,
                 const std::string& input, double timeout_s, const Limits& limits) {
  return run(program, task, {{task + ".in", input}}, timeout_s, memcheck(), limits);
}

std::string assert_report(const std::string& program, int line,
                          const std::string& expression) {
  return program + ": " + program + ".cpp:" + std::to_string(line) +
         ": int main(): Assertion `" + expression + "' failed.\n";
}

std::string describe(const Result& r) {
  std::ostringstream s;
  if (r.timed_out) s << "timed out; ";
  if (r.exited) s << "exit " << r.status;
  else s << "signal " << r.signal << " (" << strsignal(r.signal) << ")";
  s << "; stderr: [" << r.err << "]; out";
  if (!r.out_exists) s << " missing";
  else if (r.out.size() > 400) s << ": [" << r.out.substr(0, 400) << "...]";
  else s << ": [" << r.out << "]";
  if (!r.memcheck.empty()) s << "; memcheck: [" << r.memcheck << "]";
  return s.str();
}

}  // namespace harness
