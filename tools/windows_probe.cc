// Prints one known line and exits 0. tools/check starts it under wine: only
// that line and that status show that this machine runs Windows code of the
// probe's kind (a 32-bit build under a loader that cannot start it may exit
// 0 having printed nothing).
#include <cstdio>

int main() {
  return std::fputs("Windows code runs here\n", stdout) >= 0 &&
                 std::fflush(stdout) == 0
             ? 0
             : 1;
}
