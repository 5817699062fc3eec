#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

// Root may write into read-only files and folders, so the record tests give
// up root first: a read-only mode must stop them as it stops a player.
int main(int argc, char** argv) {
  constexpr uid_t Nobody = 65534;
  if (geteuid() == 0 &&
      (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)) {
    return 1;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
