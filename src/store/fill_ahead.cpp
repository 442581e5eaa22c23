#include "store/fill_ahead.hpp"

#include <algorithm>

namespace quillora {
namespace {

// Smaller loads take too little of the pool for a thread to pay off: at
// 10 MB the thread's start and its share of the two cores of a small
// machine cost more than the page clearing it takes over.
constexpr std::uint64_t MinInputBytes = std::uint64_t{32} << 20;
// How far beyond the bytes filled pages are warmed at most: far enough to
// keep the other thread busy, little enough to cost nothing when the rate
// guessed is wrong.
constexpr double WindowBytes = 32.0 * (1 << 20);
// Until the first bytes are read the rate is unknown: a pool byte for
// every input byte is less than any file of text takes.
constexpr double FirstRate = 1.0;

}  // namespace

FillAhead::FillAhead(const MemoryPool& pool, std::uint64_t input_bytes)
    : pool_(pool), input_bytes_(input_bytes), start_(pool.untouched_from()) {
  if (input_bytes < MinInputBytes) return;
  warmer_.emplace(pool.data(static_cast<PoolRef>(start_)), pool.data(NoBlock) + pool.end());
  progress(0);
}

void FillAhead::progress(std::uint64_t read) {
  if (!warmer_) return;
  std::size_t filled = pool_.untouched_from();
  read = std::min(read, input_bytes_);
  double rate = read == 0 ? FirstRate : static_cast<double>(filled - start_) / static_cast<double>(read);
  double ahead = std::min(WindowBytes, rate * static_cast<double>(input_bytes_ - read));
  std::size_t expected = std::min(pool_.end(), filled + static_cast<std::size_t>(ahead));
  const std::uint8_t* base = pool_.data(NoBlock);
  warmer_->follow(base + filled, base + expected);
}

}  // namespace quillora
