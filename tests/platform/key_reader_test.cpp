/*
 * Drives a KeyReader through two real pipes, one standing for the terminal and one for the wake-up
 * signal. A test writes bytes, at times from a second thread, and asks next for what they amount
 * to. The constructor's last argument is the escape delay in milliseconds: short where a test
 * waits for it to run out, long where later bytes must arrive within it.
 */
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
  // A failed ASSERT here leaves only this helper; the calling test carries on.
  void type(const std::string& bytes) {
    ASSERT_EQ(write(keys_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Scan 9999 stands for no key at all, so a timeout or a paste shows up as an ordinary mismatch
  // instead of a read through an empty optional.
  Key next_key(KeyReader& reader) {
    auto d = reader.next(1000);
    return d && d->result == Decode::Key ? d->key : Key(Scan{9999});
  }

  // In both pipes [0] is the end the reader gets and [1] the end the test writes to.
  int keys_[2];
  int wake_[2];
};

// A paste is one piece however the terminal's writes cut it, escape
// sequences and all; the keys after it are keys again.
TEST_F(KeyReaderTest, APasteIsOnePieceUpToItsEndMarker) {
  KeyReader reader(keys_[0], wake_[0], 20);
  const std::string text = "one\rtwo \x1b[A\x1bq " + std::string(10000, 'x') + "\r";
  const std::string sent = "\x1b[200~" + text + "\x1b[201~\x1b[B";
  std::thread typist([&] {
    // Pieces that split the markers too.
    for (std::size_t at = 0; at < sent.size(); at += 3) {
      type(sent.substr(at, 3));
      // The first pause follows the very first piece, "\x1b[2", so the reader can meet a start
      // marker that is cut in half.
      if (at % 3000 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  auto d = reader.next(1000);
  // Joined before the ASSERT below, which returns on failure: destroying a thread that is still
  // joinable ends the process.
  typist.join();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->result, Decode::Paste);
  EXPECT_TRUE(reader.take_paste() == text);
  EXPECT_EQ(next_key(reader), Key(scan::Down));
}

// A terminal that never ends its paste loses none of it.
TEST_F(KeyReaderTest, APasteWithoutItsEndIsWhatCame) {
  KeyReader reader(keys_[0], wake_[0], 20);
  type("\x1b[200~cut short");
  // The write end stays open, so it is silence and not a hang-up that ends this paste.
  auto d = reader.next(1000);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->result, Decode::Paste);
  EXPECT_EQ(reader.take_paste(), "cut short");
}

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
  EXPECT_EQ(next_key(reader), Key(scan::AltQ));
  EXPECT_EQ(next_key(reader), Key(scan::Up));
}

TEST_F(KeyReaderTest, KeyArrivingWithinTheDelayMakesAlt) {
  // The delay is far longer than the 30 ms pause, which leaves room for a slow machine.
  KeyReader reader(keys_[0], wake_[0], 2000);
  type("\x1b");
  std::thread later([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    type("x");
  });
  EXPECT_EQ(next_key(reader), Key(scan::AltX));
  later.join();
}

TEST_F(KeyReaderTest, SequenceSplitAcrossReadsIsOneKey) {
  KeyReader reader(keys_[0], wake_[0], 2000);
  type("\x1b[1;");
  std::thread later([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    type("5D");
  });
  EXPECT_EQ(next_key(reader), Key(scan::CtrlLeft));
  later.join();
}

TEST_F(KeyReaderTest, WakeEndsTheWaitAndHangUpIsSeen) {
  KeyReader reader(keys_[0], wake_[0], 20);
  ASSERT_EQ(write(wake_[1], "!", 1), 1);
  // With -1 there is no time limit, so the wake byte has to end this wait.
  EXPECT_FALSE(reader.next(-1));
  EXPECT_FALSE(reader.closed());
  close(keys_[1]);
  // Keeps TearDown from closing a descriptor number that may have been given out again; close(-1)
  // merely fails.
  keys_[1] = -1;
  EXPECT_FALSE(reader.next(0));
  EXPECT_TRUE(reader.closed());
}

// A missing, unreadable or negative value falls back to 25, zero is kept, and large values are
// held to 10000.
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
