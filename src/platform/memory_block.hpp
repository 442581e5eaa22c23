// Memory claimed from the system for the pool, in one block.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace quillora {

struct MemoryRelease {
  std::size_t size = 0;
  void operator()(std::uint8_t* p) const;
};
using MemoryBlock = std::unique_ptr<std::uint8_t[], MemoryRelease>;

// A block of `size` bytes whose pages are only touched when first used;
// throws std::bad_alloc when the system refuses.
MemoryBlock claim_memory(std::size_t size);
// Has the system give pages of a claimed block their memory on a thread of
// its own, a little ahead of the bytes the caller is filling, so that the
// clearing of fresh pages runs beside the caller's work instead of inside
// its first write to each page. Only a hint: no byte changes, a refusal of
// the system is ignored, and nothing after `limit` is ever given memory.
class PageWarmer {
 public:
  PageWarmer(const std::uint8_t* begin, const std::uint8_t* limit);
  // Stops at once (after the step under way) and waits for the thread.
  ~PageWarmer();
  PageWarmer(const PageWarmer&) = delete;
  PageWarmer& operator=(const PageWarmer&) = delete;

  // The caller has filled the bytes before `filled` (they need no help)
  // and expects to fill those up to `expected`.
  void follow(const std::uint8_t* filled, const std::uint8_t* expected);

 private:
  // The next span of whole large pages to warm, empty when there is none.
  struct Span {
    std::uintptr_t from;
    std::uintptr_t to;
  };
  Span next_span() const;
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::uintptr_t warmed_;
  std::uintptr_t filled_;
  std::uintptr_t expected_;
  const std::uintptr_t limit_;
  bool stop_ = false;
  std::thread thread_;
};

// The machine's physical memory in bytes (0 when the system won't say).
std::size_t physical_memory_bytes();

}  // namespace quillora
