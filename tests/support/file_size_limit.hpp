// While it lives, writes past `bytes` fail (SIGXFSZ ignored): a limit
// that binds root too.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace quillora::test {

struct FileSizeLimit {
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = bytes;
    handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);
  }
  rlimit saved;
  void (*handler)(int);
};

}  // namespace quillora::test
