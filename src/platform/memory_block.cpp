#include "platform/memory_block.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <system_error>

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

namespace {

// Pages are warmed a large page at a time: the size the huge-page advice
// gives the pool's pages, and a short step for stopping.
constexpr std::uintptr_t LargePage = std::uintptr_t{2} << 20;

std::uintptr_t round_down(std::uintptr_t at) {
  return at & ~(LargePage - 1);
}
std::uintptr_t round_up(std::uintptr_t at) {
  return round_down(at + LargePage - 1);
}
std::uintptr_t address(const std::uint8_t* p) {
  return reinterpret_cast<std::uintptr_t>(p);
}

}  // namespace

PageWarmer::PageWarmer(const std::uint8_t* begin, const std::uint8_t* limit)
    : warmed_(round_up(address(begin))),
      filled_(address(begin)),
      expected_(address(begin)),
      limit_(address(limit)) {
#ifdef MADV_POPULATE_WRITE
  try {
    thread_ = std::thread(&PageWarmer::run, this);
  } catch (const std::system_error&) {
    // No thread: the caller's writes give the pages their memory.
  }
#endif
}

PageWarmer::~PageWarmer() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void PageWarmer::follow(const std::uint8_t* filled, const std::uint8_t* expected) {
  {
    std::lock_guard lock(mutex_);
    filled_ = address(filled);
    expected_ = address(expected);
  }
  wake_.notify_one();
}

// Whole large pages only: the one the caller is filling is left to it, and
// none is warmed that reaches past what it expects to fill or the limit.
PageWarmer::Span PageWarmer::next_span() const {
  std::uintptr_t from = std::max(warmed_, round_up(filled_));
  std::uintptr_t end = round_down(std::min(expected_, limit_));
  return Span{from, std::min(end, from + LargePage)};
}

void PageWarmer::run() {
#ifdef MADV_POPULATE_WRITE
  std::unique_lock lock(mutex_);
  for (;;) {
    Span span{};
    wake_.wait(lock, [&] {
      span = next_span();
      return stop_ || span.from < span.to;
    });
    if (stop_) return;
    lock.unlock();
    // Writes nothing: the pages are given memory as a first write would.
    int refused = madvise(reinterpret_cast<void*>(span.from), span.to - span.from, MADV_POPULATE_WRITE);
    lock.lock();
    warmed_ = span.to;
    // A system without the advice, or short of memory, refuses the rest as
    // well: the caller's own writes will meet whatever it has to say.
    if (refused != 0) return;
  }
#endif
}

std::size_t physical_memory_bytes() {
  long pages = sysconf(_SC_PHYS_PAGES);
  long page_size = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || page_size <= 0) return 0;
  return static_cast<std::size_t>(pages) * static_cast<std::size_t>(page_size);
}

}  // namespace quillora
