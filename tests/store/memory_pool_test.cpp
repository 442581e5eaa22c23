#include "store/memory_pool.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace quillora {
namespace {

TEST(MemoryPool, CountsExactRequestSizes) {
  MemoryPool pool(1000);
  PoolRef node = pool.allocate(12);
  PoolRef text = pool.allocate(4);
  ASSERT_NE(node, NoBlock);
  ASSERT_NE(text, NoBlock);
  EXPECT_EQ(pool.free_bytes(), 1000u - 16u);
  pool.release(text, 4);
  EXPECT_EQ(pool.free_bytes(), 1000u - 12u);
  pool.release(node, 12);
  EXPECT_EQ(pool.free_bytes(), 1000u);
}

TEST(MemoryPool, RunsOutExactlyAtItsCapacity) {
  MemoryPool pool(36);
  EXPECT_NE(pool.allocate(12), NoBlock);
  EXPECT_NE(pool.allocate(12), NoBlock);
  EXPECT_NE(pool.allocate(12), NoBlock);
  EXPECT_EQ(pool.free_bytes(), 0u);
  EXPECT_EQ(pool.allocate(1), NoBlock);
}

TEST(MemoryPool, ReusesFreedBlocksAndSplitsLargerOnes) {
  MemoryPool pool(100);
  PoolRef a = pool.allocate(50);
  PoolRef b = pool.allocate(50);
  ASSERT_NE(b, NoBlock);
  pool.release(a, 50);
  // The untouched end is used up: a 12-byte node is cut from the freed 50.
  PoolRef node = pool.allocate(12);
  EXPECT_EQ(node, a);
  PoolRef rest = pool.allocate(38);
  EXPECT_EQ(rest, a + 12);
  EXPECT_EQ(pool.free_bytes(), 0u);
}

TEST(MemoryPool, BlocksNeverOverlap) {
  MemoryPool pool(4096);
  std::set<PoolRef> starts;
  std::vector<std::pair<PoolRef, std::size_t>> live;
  for (std::size_t i = 0; i < 200; ++i) {
    std::size_t size = 2 + (i * 7) % 30;
    PoolRef p = pool.allocate(size);
    if (p == NoBlock) break;
    live.emplace_back(p, size);
    if (i % 3 == 0) {
      pool.release(live.front().first, live.front().second);
      live.erase(live.begin());
    }
  }
  std::sort(live.begin(), live.end());
  for (std::size_t i = 1; i < live.size(); ++i) {
    EXPECT_LE(live[i - 1].first + live[i - 1].second, live[i].first);
  }
}

// The writer reads texts eight bytes at a time. A pool whose blocks end
// at a page boundary (16 reserved bytes + 4080) still lets the eight bytes
// from its last text on be read.
TEST(MemoryPool, EightBytesFromTheLastTextCanBeRead) {
  MemoryPool pool(4080);
  ASSERT_NE(pool.allocate(4076), NoBlock);
  PoolRef text = pool.store_text("abc");
  ASSERT_NE(text, NoBlock);
  EXPECT_EQ(pool.free_bytes(), 0u);
  char word[8];
  std::memcpy(word, pool.data(text), sizeof word);
  EXPECT_STREQ(word, "abc");
}

TEST(MemoryPool, ResetDiscardsEverythingAtOnce) {
  MemoryPool pool(64);
  pool.allocate(12);
  pool.allocate(40);
  pool.reset();
  EXPECT_EQ(pool.free_bytes(), 64u);
  EXPECT_NE(pool.allocate(64), NoBlock);
}

}  // namespace
}  // namespace quillora
