/*
 * Loops because write may take only part of the buffer; a result of 0 counts as failure, so the
 * loop can't spin on it.
 */
#include "platform/write_all.hpp"

#include <unistd.h>

#include <cerrno>

namespace quillora {

bool write_all(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    ssize_t n = ::write(fd, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace quillora
