// Recurses through frames of over 1000 bytes, as many as probe.in says
// (200000, about 200 MB, without it), and writes to probe.out the depth
// and the stack main ran on: "system", the process's own [stack]
// mapping, or "reserve".
#include <cstdio>
#include <cstring>

static int descend(int depth, volatile char* above) {
  volatile char frame[1000];
  frame[0] = static_cast<char>(depth);
  frame[999] = above ? above[0] : 0;
  if (depth == 0) return 0;
  return descend(depth - 1, frame) + 1;
}

static const char* stack_of(const volatile void* p) {
  std::FILE* maps = std::fopen("/proc/self/maps", "r");
  if (!maps) return "unknown";
  const char* where = "reserve";
  char line[512];
  unsigned long lo, hi;
  const unsigned long at = reinterpret_cast<unsigned long>(p);
  while (std::fgets(line, sizeof line, maps))
    if (std::strstr(line, "[stack]") && std::sscanf(line, "%lx-%lx", &lo, &hi) == 2 &&
        lo <= at && at < hi)
      where = "system";
  std::fclose(maps);
  return where;
}

int main() {
  volatile char here = 0;
  const char* where = stack_of(&here);
  int depth = 200000;
  if (std::FILE* in = std::fopen("probe.in", "r")) {
    if (std::fscanf(in, "%d", &depth) != 1) return 1;
    std::fclose(in);
  }
  if (!std::freopen("probe.out", "w", stdout)) return 1;
  std::printf("%d %s\n", descend(depth, nullptr), where);
  return 7;
}
