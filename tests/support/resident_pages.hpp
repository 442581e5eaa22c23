// Which pages of memory the system has given memory to, for tests of what
// a piece of code touches.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillora::test {

inline constexpr std::uintptr_t LargePageBytes = std::uintptr_t{2} << 20;

inline std::uintptr_t large_page_down(const std::uint8_t* p) {
  return reinterpret_cast<std::uintptr_t>(p) & ~(LargePageBytes - 1);
}
inline std::uintptr_t large_page_up(const std::uint8_t* p) {
  return large_page_down(p + LargePageBytes - 1);
}

inline std::size_t pages_between(std::uintptr_t from, std::uintptr_t to) {
  return to <= from ? 0 : (to - from) / static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
}

// How many pages from `from` to `to` (both on page boundaries) have memory.
inline std::size_t resident_pages(std::uintptr_t from, std::uintptr_t to) {
  if (to <= from) return 0;
  std::vector<unsigned char> marks(pages_between(from, to));
  if (mincore(reinterpret_cast<void*>(from), to - from, marks.data()) != 0) return marks.size() + 1;
  std::size_t resident = 0;
  for (unsigned char mark : marks) resident += mark & 1;
  return resident;
}

}  // namespace quillora::test
