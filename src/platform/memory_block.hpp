// Memory claimed from the system for the pool, in one block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace quillora {

struct MemoryRelease {
  std::size_t size = 0;
  void operator()(std::uint8_t* p) const;
};
using MemoryBlock = std::unique_ptr<std::uint8_t[], MemoryRelease>;

// A block of `size` bytes whose pages are only touched when first used;
// throws std::bad_alloc when the system refuses.
MemoryBlock claim_memory(std::size_t size);
// The machine's physical memory in bytes (0 when the system won't say).
std::size_t physical_memory_bytes();

}  // namespace quillora
