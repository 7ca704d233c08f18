// Recurses through about 200 MB of stack frames and prints the depth.
#include <cstdio>
#include <cstdlib>

static int descend(int depth, volatile char* above) {
  volatile char frame[1000];
  frame[0] = static_cast<char>(depth);
  frame[999] = above ? above[0] : 0;
  if (depth == 0) return frame[0] + frame[999];
  return descend(depth - 1, frame) + 1;
}

int main(int argc, char** argv) {
  int depth = argc > 1 ? std::atoi(argv[1]) : 200000;
  std::printf("%d\n", descend(depth, nullptr));
  return 7;
}
