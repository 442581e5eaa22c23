#include "platform/memory_block.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "support/resident_pages.hpp"

namespace quillora {
namespace {

using test::large_page_down;
using test::large_page_up;
using test::pages_between;
using test::resident_pages;

// The warmer gives memory to the whole large pages between the bytes
// filled and those expected, never to one past the expected bytes or the
// limit, and leaves every byte as it was.
TEST(PageWarmer, WarmsOnlyThePagesExpectedWithinItsLimit) {
#ifndef MADV_POPULATE_WRITE
  GTEST_SKIP() << "the system has no advice to populate pages";
#endif
  constexpr std::size_t MB = 1 << 20;
  struct Case {
    std::size_t filled, expected, limit;
  } cases[] = {
      {0, 20 * MB, 64 * MB},
      {8 * MB, 40 * MB, 24 * MB},
  };
  for (const Case& c : cases) {
    MemoryBlock block = claim_memory(64 * MB);
    const std::uint8_t* begin = block.get();
    std::uintptr_t from = large_page_up(begin + c.filled);
    std::uintptr_t to = large_page_down(begin + std::min(c.expected, c.limit));
    {
      PageWarmer warmer(begin, begin + c.limit);
      warmer.follow(begin + c.filled, begin + c.expected);
      // The other thread is given a while, however busy the machine.
      for (int tries = 0; tries < 500 && resident_pages(from, to) < pages_between(from, to); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
    EXPECT_EQ(resident_pages(from, to), pages_between(from, to)) << c.expected;
    EXPECT_EQ(resident_pages(to, large_page_down(begin + 64 * MB)), 0u) << c.expected;
    EXPECT_EQ(resident_pages(large_page_up(begin), large_page_down(begin + c.filled)), 0u);
    EXPECT_TRUE(std::all_of(begin, begin + 64 * MB, [](std::uint8_t b) { return b == 0; }));
  }
}

}  // namespace
}  // namespace quillora
