#include <cstdio>

// The collector's entry point. The pipeline is wired in as its stages land.
int main() {
  std::puts("ostrel: the collector's pipeline is not built yet; nothing is received");
  return 0;
}
