#include "platform/memory_block.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <new>

namespace quillora {

void MemoryRelease::operator()(std::uint8_t* p) const {
  if (p) munmap(p, size);
}

MemoryBlock claim_memory(std::size_t size) {
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                 -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  // Large pages make filling a big document cost far fewer page faults.
  madvise(p, size, MADV_HUGEPAGE);
  return MemoryBlock(static_cast<std::uint8_t*>(p), MemoryRelease{size});
}

std::size_t physical_memory_bytes() {
  long pages = sysconf(_SC_PHYS_PAGES);
  long page_size = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || page_size <= 0) return 0;
  return static_cast<std::size_t>(pages) * static_cast<std::size_t>(page_size);
}

}  // namespace quillora
