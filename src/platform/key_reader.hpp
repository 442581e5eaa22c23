// Keys from a terminal: bytes read from a descriptor and decoded, with the
// ESC delay that tells Esc alone from Alt with a key.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/key_decoder.hpp"

namespace quillora {

// The ESC delay in milliseconds: the ESCDELAY environment value, or 25.
int esc_delay_ms(const char* escdelay);

class KeyReader {
 public:
  // `wake_fd` (or -1): a descriptor whose readiness ends a wait for keys.
  KeyReader(int fd, int wake_fd, int esc_delay_ms);

  // The next key, dropped sequence or refused character. Waits up to
  // timeout_ms (-1: for ever) for a first byte, and nothing comes back when
  // none came or the wake descriptor became readable. After an ESC (or part
  // of a character) it waits up to the ESC delay for the rest: a byte
  // already waiting, or arriving in that time, makes ESC Alt with the key.
  std::optional<DecodedKey> next(int timeout_ms);

  // The input has ended: the terminal hung up.
  bool closed() const { return closed_; }
  // The text of the paste that next() last gave as Decode::Paste.
  std::string take_paste() { return std::exchange(paste_, std::string()); }

 private:
  // Read what has come; false when nothing came in the time.
  bool fill(int timeout_ms, bool wakeable);
  // Everything up to the paste's end marker, however many reads it takes.
  DecodedKey read_paste(std::size_t start_length);

  int fd_, wake_fd_, esc_delay_ms_;
  std::string pending_;
  std::string paste_;
  bool closed_ = false;
};

}  // namespace quillora
