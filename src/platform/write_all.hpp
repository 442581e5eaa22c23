// Writing a whole buffer to a file descriptor.
#pragma once

#include <cstddef>

namespace quillora {

// Writes all `length` bytes, retrying after a signal interrupts a write;
// false when the descriptor takes no more. Safe in a signal handler.
bool write_all(int fd, const char* bytes, std::size_t length);

}  // namespace quillora
