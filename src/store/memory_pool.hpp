// The memory pool: one block claimed at start-up from which every node,
// text and work buffer is taken with its exact size and given back with
// the same size. Blocks are addressed by 32-bit offsets (0 is "absent").
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/memory_block.hpp"

namespace quillora {

using PoolRef = std::uint32_t;
inline constexpr PoolRef NoBlock = 0;

class MemoryPool {
 public:
  static constexpr std::size_t MaxCapacity = 0xF0000000u;

  // Throws std::bad_alloc when the memory can't be had from the system.
  explicit MemoryPool(std::size_t capacity);

  // A block of exactly `size` bytes, or NoBlock when there is none.
  PoolRef allocate(std::size_t size) {
    // While nothing is free (a document being loaded), every block comes
    // from the untouched end, which then holds at least the free bytes.
    if (free_blocks_ == 0 && size != 0 && taken_ + size <= capacity_) {
      auto block = static_cast<PoolRef>(bump_);
      bump_ += size;
      taken_ += size;
      return block;
    }
    return allocate_reusing(size);
  }
  // The text of the one byte `byte`, or NoBlock when there is no room. It
  // is counted as a block of two bytes and given back as one, but every
  // holder of the same byte shares it: a document's many blanks and line
  // ends cost no pages of their own.
  PoolRef byte_text(unsigned char byte) {
    if (taken_ + 2 > capacity_) return NoBlock;
    taken_ += 2;
    return static_cast<PoolRef>(ByteTexts + 2 * byte);
  }
  // The shared text of byte_text(byte), for a caller that counts it itself.
  static PoolRef shared_byte_text(unsigned char byte) { return static_cast<PoolRef>(ByteTexts + 2 * byte); }
  // For a caller that adds many blocks in a row itself (a file being
  // loaded): whether every block now comes from the untouched end (see
  // untouched_from). It may then take up to free_bytes() from there,
  // counted as allocate and byte_text count them, and says so with
  // took_from_end.
  bool all_from_end() const { return free_blocks_ == 0; }
  // `bytes` were taken from the untouched end, counted as `counted` bytes
  // (a one-byte text is counted but takes none).
  void took_from_end(std::size_t bytes, std::size_t counted) {
    bump_ += bytes;
    taken_ += counted;
  }
  void release(PoolRef block, std::size_t size);
  // A block holding `text` and a NUL (released with text.size() + 1), or
  // NoBlock when there is none.
  PoolRef store_text(std::string_view text) {
    PoolRef block = allocate(text.size() + 1);
    if (block == NoBlock) return NoBlock;
    std::uint8_t* bytes = data(block);
    if (!text.empty()) std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = 0;
    return block;
  }
  // Discard everything at once.
  void reset();

  std::size_t capacity() const { return capacity_; }
  std::size_t free_bytes() const { return capacity_ - taken_; }

  // How many bytes from `block` on lie inside what the pool has handed out
  // (0 for a block outside it).
  std::size_t used_from(PoolRef block) const {
    if (is_byte_text(block)) return Reserved - block;
    return block >= Reserved && block < bump_ ? bump_ - block : 0;
  }

  // Blocks from the untouched end start here; it reaches up to end().
  std::size_t untouched_from() const { return bump_; }
  std::size_t end() const { return Reserved + capacity_; }

  // The bytes of a block; the eight bytes from any byte of a block on can
  // be read, even past the pool's last block.
  std::uint8_t* data(PoolRef block) { return base_.get() + block; }
  const std::uint8_t* data(PoolRef block) const { return base_.get() + block; }

 private:
  // The one-byte texts of byte_text, each with its NUL, from this offset
  // on; 0 means "absent".
  static constexpr std::size_t ByteTexts = 16;
  // Blocks are handed out from this offset on.
  static constexpr std::size_t Reserved = ByteTexts + 2 * 256;
  static constexpr std::size_t SmallLimit = 256;
  // Bytes after the last block that can be read, never handed out.
  static constexpr std::size_t TailBytes = 8;

  static bool is_byte_text(PoolRef block) { return block >= ByteTexts && block < Reserved; }
  PoolRef allocate_reusing(std::size_t size);
  PoolRef take_free(std::size_t size);
  PoolRef split_larger(std::size_t size);
  void keep_free(PoolRef block, std::size_t size);

  std::size_t capacity_;
  std::size_t taken_ = 0;
  std::size_t bump_ = Reserved;
  // Blocks on the free lists: while there are none (a document being
  // loaded), every request comes from the untouched end at once.
  std::size_t free_blocks_ = 0;
  MemoryBlock base_;
  // Freed blocks by exact size; larger ones in a list of their own.
  std::array<std::vector<PoolRef>, SmallLimit + 1> small_free_;
  struct Span {
    PoolRef block;
    std::size_t size;
  };
  std::vector<Span> large_free_;
};

}  // namespace quillora
