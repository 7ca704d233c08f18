// Runs one program in a directory and reports its wall time and peak
// resident memory.
//
//   measure <dir> <timeout-seconds> <program>
//
// The program starts in <dir> with no arguments, standard input and
// output on /dev/null and standard error in <dir>/stderr. One line goes
// to standard output:
//
//   <wall seconds> <peak RSS in KiB> <exit status or -1> <signal or 0> <timed out 0/1>
//
// This launcher stays small (libc only) because the kernel counts the
// resident set of the process before exec into the child's peak.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

static volatile pid_t child = 0;
static volatile sig_atomic_t timed_out = 0;

static void on_alarm(int) {
  timed_out = 1;
  if (child > 0) kill(child, SIGKILL);
}

static double now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: measure <dir> <timeout-seconds> <program>\n");
    return 2;
  }
  const char* dir = argv[1];
  const unsigned timeout = static_cast<unsigned>(std::atoi(argv[2]));
  const char* program = argv[3];

  struct sigaction sa = {};
  sa.sa_handler = on_alarm;
  sigaction(SIGALRM, &sa, nullptr);

  const double start = now();
  pid_t pid = fork();
  if (pid < 0) {
    std::perror("fork");
    return 2;
  }
  if (pid == 0) {
    if (chdir(dir) != 0) _exit(126);
    int in = open("/dev/null", O_RDONLY);
    int out = open("/dev/null", O_WRONLY);
    int err = open("stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    char* args[] = {const_cast<char*>(program), nullptr};
    execv(program, args);
    _exit(127);
  }
  child = pid;
  alarm(timeout);

  int status = 0;
  rusage usage = {};
  while (wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      std::perror("wait4");
      return 2;
    }
  }
  const double wall = now() - start;
  alarm(0);

  std::printf("%.6f %ld %d %d %d\n", wall, usage.ru_maxrss,
              WIFEXITED(status) ? WEXITSTATUS(status) : -1,
              WIFSIGNALED(status) ? WTERMSIG(status) : 0, timed_out ? 1 : 0);
  return 0;
}
