#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace kablumers {

/// Mutes stderr while it lives. The system's drivers complain at length about every device that
/// they try in vain, which would bury the one line that tells the player what is wrong.
class QuietStderr {
 public:
  QuietStderr() : kept_(::dup(STDERR_FILENO)) {
    if (kept_ >= 0) becomeStderr(::open("/dev/null", O_WRONLY));
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;
  ~QuietStderr() { becomeStderr(kept_); }

 private:
  static void becomeStderr(int descriptor) {
    if (descriptor < 0) return;
    ::dup2(descriptor, STDERR_FILENO);
    ::close(descriptor);
  }

  int kept_;
};

}  // namespace kablumers
