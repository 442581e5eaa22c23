#include "store/memory_pool.hpp"

#include <new>

namespace quillora {

MemoryPool::MemoryPool(std::size_t capacity) : capacity_(capacity) {
  if (capacity > MaxCapacity) throw std::bad_alloc();
  // No page of the pool is touched until it is used, so even a large pool
  // costs nothing at start-up. The tail after the last block lets a text
  // be read eight bytes at a time, however near the end it lies.
  base_ = claim_memory(Reserved + capacity + TailBytes);
  for (std::size_t byte = 1; byte < 256; ++byte) base_[ByteTexts + 2 * byte] = static_cast<std::uint8_t>(byte);
}

PoolRef MemoryPool::allocate_reusing(std::size_t size) {
  if (size == 0 || size > free_bytes()) return NoBlock;
  PoolRef block = free_blocks_ == 0 ? NoBlock : take_free(size);
  if (block == NoBlock && bump_ + size <= Reserved + capacity_) {
    block = static_cast<PoolRef>(bump_);
    bump_ += size;
  }
  if (block == NoBlock && free_blocks_ != 0) block = split_larger(size);
  if (block != NoBlock) taken_ += size;
  return block;
}

void MemoryPool::release(PoolRef block, std::size_t size) {
  if (block == NoBlock || size == 0) return;
  taken_ -= size;
  if (!is_byte_text(block)) keep_free(block, size);
}

void MemoryPool::reset() {
  taken_ = 0;
  bump_ = Reserved;
  free_blocks_ = 0;
  for (auto& list : small_free_) list.clear();
  large_free_.clear();
}

void MemoryPool::keep_free(PoolRef block, std::size_t size) {
  ++free_blocks_;
  if (size <= SmallLimit) {
    small_free_[size].push_back(block);
  } else {
    large_free_.push_back(Span{block, size});
  }
}

PoolRef MemoryPool::take_free(std::size_t size) {
  if (size <= SmallLimit) {
    auto& list = small_free_[size];
    if (list.empty()) return NoBlock;
    PoolRef block = list.back();
    list.pop_back();
    --free_blocks_;
    return block;
  }
  for (std::size_t i = 0; i < large_free_.size(); ++i) {
    if (large_free_[i].size == size) {
      PoolRef block = large_free_[i].block;
      large_free_[i] = large_free_.back();
      large_free_.pop_back();
      --free_blocks_;
      return block;
    }
  }
  return NoBlock;
}

// The untouched end of the pool is used up: cut the request from a larger
// freed block and keep the remainder free.
PoolRef MemoryPool::split_larger(std::size_t size) {
  for (std::size_t s = size + 1; s <= SmallLimit; ++s) {
    auto& list = small_free_[s];
    if (list.empty()) continue;
    PoolRef block = list.back();
    list.pop_back();
    --free_blocks_;
    keep_free(static_cast<PoolRef>(block + size), s - size);
    return block;
  }
  for (std::size_t i = 0; i < large_free_.size(); ++i) {
    Span span = large_free_[i];
    if (span.size <= size) continue;
    large_free_[i] = large_free_.back();
    large_free_.pop_back();
    --free_blocks_;
    keep_free(static_cast<PoolRef>(span.block + size), span.size - size);
    return span.block;
  }
  return NoBlock;
}

}  // namespace quillora
