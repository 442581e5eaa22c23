#include "platform/key_reader.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace quillora {
namespace {

// A key reader over a pipe that the test writes into.
class KeyReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe(keys_), 0);
    ASSERT_EQ(pipe(wake_), 0);
  }
  void TearDown() override {
    for (int fd : {keys_[0], keys_[1], wake_[0], wake_[1]}) close(fd);
  }
  void type(const std::string& bytes) {
    ASSERT_EQ(write(keys_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  KeyCode next_key(KeyReader& reader) {
    auto d = reader.next(1000);
    return d && d->result == Decode::Key ? d->key : 9999;
  }

  int keys_[2];
  int wake_[2];
};

TEST_F(KeyReaderTest, EscAloneOnceTheDelayPasses) {
  KeyReader reader(keys_[0], wake_[0], 20);
  type("\x1b");
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(next_key(reader), key::Esc);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

TEST_F(KeyReaderTest, EscWithAKeyWaitingIsAlt) {
  KeyReader reader(keys_[0], wake_[0], 20);
  type("\x1bq\x1b[A");
  EXPECT_EQ(next_key(reader), extended_key(scan::AltQ));
  EXPECT_EQ(next_key(reader), extended_key(scan::Up));
}

TEST_F(KeyReaderTest, KeyArrivingWithinTheDelayMakesAlt) {
  KeyReader reader(keys_[0], wake_[0], 2000);
  type("\x1b");
  std::thread later([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    type("x");
  });
  EXPECT_EQ(next_key(reader), extended_key(scan::AltX));
  later.join();
}

TEST_F(KeyReaderTest, SequenceSplitAcrossReadsIsOneKey) {
  KeyReader reader(keys_[0], wake_[0], 2000);
  type("\x1b[1;");
  std::thread later([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    type("5D");
  });
  EXPECT_EQ(next_key(reader), extended_key(scan::CtrlLeft));
  later.join();
}

TEST_F(KeyReaderTest, WakeEndsTheWaitAndHangUpIsSeen) {
  KeyReader reader(keys_[0], wake_[0], 20);
  ASSERT_EQ(write(wake_[1], "!", 1), 1);
  EXPECT_FALSE(reader.next(-1));
  EXPECT_FALSE(reader.closed());
  close(keys_[1]);
  keys_[1] = -1;
  EXPECT_FALSE(reader.next(0));
  EXPECT_TRUE(reader.closed());
}

TEST(EscDelay, FromTheEnvironmentValue) {
  EXPECT_EQ(esc_delay_ms(nullptr), 25);
  EXPECT_EQ(esc_delay_ms("100"), 100);
  EXPECT_EQ(esc_delay_ms("0"), 0);
  EXPECT_EQ(esc_delay_ms("fast"), 25);
  EXPECT_EQ(esc_delay_ms("-5"), 25);
  EXPECT_EQ(esc_delay_ms("99999999"), 10000);
}

}  // namespace
}  // namespace quillora
