// Every program runs main on 256 MiB of stack wherever the system allows
// it: the tree and range searches recurse as deep as their input is long.
// A stack limit of 256 MiB or more (or none) is used as it is: the
// process's own stack grows on demand and costs address space only as it
// grows, so a judge's address-space limit counts only what a test uses.
// Under a smaller limit (a shell's 8 MiB) main runs on a reserve of its
// own; when the address space cannot hold the reserve, main runs on the
// process's stack after all, its soft limit raised as far as the hard
// one allows, up to 256 MiB.
//
// The build links each program with --wrap=main, so the C runtime calls
// __wrap_main after the static initialisers, and the exit handlers run
// after it returns, as usual. No thread is started: on the reserve, main
// runs on the same thread with the stack pointer moved (a plain switch on
// x86-64; a ucontext switch elsewhere).
//
// Once main returns, standard output is flushed: an answer that did not
// reach the output file (PROGRAM_OUTPUT) in full is refused as a test is,
// with one line on standard error and exit status 1.

#ifdef NDEBUG
#error "the programs' assertions are part of their behaviour: build without NDEBUG"
#endif

#include <sys/mman.h>
#include <sys/resource.h>
#if !defined(__x86_64__)
#include <ucontext.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "reject.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define STACK_SWITCH_ANNOTATED 1
#endif

extern "C" int __real_main(int argc, char** argv, char** envp);

namespace {

constexpr std::size_t kStackBytes = std::size_t(256) << 20;
constexpr rlim_t kStackLimit = kStackBytes;

int saved_argc;
char** saved_argv;
char** saved_envp;
int main_status;

#ifdef STACK_SWITCH_ANNOTATED
const void* caller_stack_bottom;
std::size_t caller_stack_size;
#endif

void run_main() {
#ifdef STACK_SWITCH_ANNOTATED
  __sanitizer_finish_switch_fiber(nullptr, &caller_stack_bottom, &caller_stack_size);
#endif
  main_status = __real_main(saved_argc, saved_argv, saved_envp);
#ifdef STACK_SWITCH_ANNOTATED
  __sanitizer_start_switch_fiber(nullptr, caller_stack_bottom, caller_stack_size);
#endif
}

#if defined(__x86_64__)
// Calls fn with the stack pointer at top (16-byte aligned) and puts the
// old one back afterwards; rbx, callee-saved, keeps it across the call.
void call_on_stack(char* top, void (*fn)()) {
  asm volatile(
      "mov %%rsp, %%rbx\n\t"
      "mov %0, %%rsp\n\t"
      "call *%1\n\t"
      "mov %%rbx, %%rsp\n\t"
      :
      : "r"(top), "r"(fn)
      : "rbx", "rax", "rcx", "rdx", "rsi", "rdi", "r8", "r9", "r10", "r11", "xmm0", "xmm1",
        "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11",
        "xmm12", "xmm13", "xmm14", "xmm15", "memory", "cc");
}
#else
ucontext_t caller_context;
ucontext_t main_context;

void call_on_stack(char* top, void (*fn)()) {
  getcontext(&main_context);
  main_context.uc_stack.ss_sp = top - kStackBytes;
  main_context.uc_stack.ss_size = kStackBytes;
  main_context.uc_link = &caller_context;
  makecontext(&main_context, fn, 0);
  swapcontext(&caller_context, &main_context);
}
#endif

// The process's own stack is enough when its limit is at least the 256 MiB.
bool own_stack_suffices() {
  rlimit limit;
  return getrlimit(RLIMIT_STACK, &limit) == 0 &&
         (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= kStackLimit);
}

// The reserve, with one inaccessible page below it that turns an overflow
// into a fault; nullptr when the address space cannot hold it.
char* map_reserve() {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  void* area = mmap(nullptr, kStackBytes + page, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
  if (area == MAP_FAILED) return nullptr;
  if (mprotect(area, page, PROT_NONE) != 0) {
    munmap(area, kStackBytes + page);
    return nullptr;
  }
  return static_cast<char*>(area) + page;
}

// Lets the process's own stack grow as far as the hard limit allows, up to
// the 256 MiB (RLIM_INFINITY is the largest rlim_t).
void raise_stack_limit() {
  rlimit limit;
  if (getrlimit(RLIMIT_STACK, &limit) != 0) return;
  limit.rlim_cur = std::min(limit.rlim_max, kStackLimit);
  setrlimit(RLIMIT_STACK, &limit);
}

void run_on_reserve(char* stack) {
#ifdef STACK_SWITCH_ANNOTATED
  void* fake_stack = nullptr;
  __sanitizer_start_switch_fiber(&fake_stack, stack, kStackBytes);
#endif
  call_on_stack(stack + kStackBytes, run_main);
#ifdef STACK_SWITCH_ANNOTATED
  __sanitizer_finish_switch_fiber(fake_stack, nullptr, nullptr);
#endif
}

}  // namespace

extern "C" int __wrap_main(int argc, char** argv, char** envp) {
  saved_argc = argc;
  saved_argv = argv;
  saved_envp = envp;
  if (own_stack_suffices()) {
    main_status = __real_main(argc, argv, envp);
  } else if (char* reserve = map_reserve()) {
    run_on_reserve(reserve);
  } else {
    raise_stack_limit();
    main_status = __real_main(argc, argv, envp);
  }
#ifdef PROGRAM_OUTPUT
  if (std::fflush(stdout) != 0 || std::ferror(stdout))
    reject_test("cannot write %s", PROGRAM_OUTPUT);
#endif
  return main_status;
}
