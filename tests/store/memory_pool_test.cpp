#include "store/memory_pool.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string_view>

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
// at a page boundary still lets the eight bytes from its last text on be
// read.
TEST(MemoryPool, EightBytesFromTheLastTextCanBeRead) {
  PoolRef first_block = MemoryPool(16).allocate(1);
  std::size_t capacity = 8192 - first_block;
  MemoryPool pool(capacity);
  ASSERT_NE(pool.allocate(capacity - 4), NoBlock);
  PoolRef text = pool.store_text("abc");
  ASSERT_NE(text, NoBlock);
  EXPECT_EQ(pool.free_bytes(), 0u);
  char word[8];
  std::memcpy(word, pool.data(text), sizeof word);
  EXPECT_STREQ(word, "abc");
}

// One-byte texts are shared, but counted and given back like blocks of
// their own, and never handed out again as other blocks.
TEST(MemoryPool, SharedByteTextsCountAsTheirOwnBlocks) {
  MemoryPool pool(16);
  PoolRef blank = pool.byte_text(' ');
  EXPECT_EQ(pool.byte_text(' '), blank);
  EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(pool.data(blank))), " ");
  EXPECT_EQ(pool.used_from(blank), 2u + 2 * (255 - ' '));
  EXPECT_EQ(pool.free_bytes(), 12u);
  EXPECT_EQ(pool.byte_text('\r'), pool.byte_text(' ') - 2 * (' ' - '\r'));
  EXPECT_EQ(pool.free_bytes(), 8u);
  PoolRef node = pool.allocate(8);
  ASSERT_NE(node, NoBlock);
  EXPECT_EQ(pool.byte_text(' '), NoBlock);
  EXPECT_EQ(pool.allocate(1), NoBlock);
  pool.release(blank, 2);
  pool.release(blank, 2);
  EXPECT_EQ(pool.free_bytes(), 4u);
  // The untouched end has room left, but the count says what is free.
  EXPECT_EQ(pool.allocate(6), NoBlock);
  PoolRef four = pool.allocate(4);
  ASSERT_NE(four, NoBlock);
  EXPECT_NE(four, blank);
  EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(pool.data(blank))), " ");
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
