// Loading a large file fills the pool's untouched end at a steady rate:
// the pages it is about to fill are given their memory on another thread
// meanwhile, so that the system clears them beside the reading.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/memory_block.hpp"
#include "store/memory_pool.hpp"

namespace quillora {

class FillAhead {
 public:
  // The load will read `input_bytes` more bytes into the pool.
  FillAhead(const MemoryPool& pool, std::uint64_t input_bytes);

  // `read` of those bytes are in the pool: the pages the rest is expected
  // to fill, at the rate so far, are warmed (a window of them at a time).
  void progress(std::uint64_t read);

 private:
  const MemoryPool& pool_;
  std::uint64_t input_bytes_;
  std::size_t start_;
  std::optional<PageWarmer> warmer_;
};

}  // namespace quillora
