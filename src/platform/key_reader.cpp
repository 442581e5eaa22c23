/*
 * Gathers terminal bytes in pending_ and decodes one key at a time from its front. Keys that
 * arrive in one read come out over later calls of next() without another wait, since it reads only
 * when pending_ is empty or ends in an unfinished sequence. Pasted text moves from the same buffer
 * to paste_, and once closed_ is set nothing more is read.
 */
#include "platform/key_reader.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

namespace quillora {

int esc_delay_ms(const char* escdelay) {
  constexpr int Default = 25, Longest = 10000;
  if (!escdelay) return Default;
  const char* end = escdelay + std::strlen(escdelay);
  int ms = 0;
  auto [stop, ec] = std::from_chars(escdelay, end, ms);
  // The whole value must be a number: "25ms", "" and "-5" give the default, while 20000 is cut to
  // 10000.
  if (ec != std::errc() || stop != end || ms < 0) return Default;
  return ms > Longest ? Longest : ms;
}

KeyReader::KeyReader(int fd, int wake_fd, int esc_delay_ms)
    : fd_(fd), wake_fd_(wake_fd), esc_delay_ms_(esc_delay_ms) {}

std::optional<DecodedKey> KeyReader::next(int timeout_ms) {
  if (pending_.empty() && !fill(timeout_ms, true)) return std::nullopt;
  DecodedKey d = decode_key(pending_);
  while (d.result == Decode::Partial) {
    // When the delay passes with no new bytes, decoding with false cannot give Partial again, so
    // the loop ends.
    d = fill(esc_delay_ms_, false) ? decode_key(pending_) : decode_key(pending_, false);
  }
  if (d.result == Decode::Paste) return read_paste(d.length);
  pending_.erase(0, d.length);
  return d;
}

DecodedKey KeyReader::read_paste(std::size_t start_length) {
  static constexpr std::string_view EndMarker = "\x1b[201~";
  // A terminal that stops before the end marker: what came is the paste.
  constexpr int LongestGapMs = 1000;
  pending_.erase(0, start_length);
  // No end marker starts before this index, so a long paste is not searched from its beginning
  // after each read.
  std::size_t searched = 0;
  for (;;) {
    std::size_t end = pending_.find(EndMarker, searched);
    if (end != std::string::npos) {
      paste_.assign(pending_, 0, end);
      pending_.erase(0, end + EndMarker.size());
      break;
    }
    // Only the last bytes can begin a marker that the next read completes.
    searched = pending_.size() - std::min(pending_.size(), EndMarker.size() - 1);
    if (!fill(LongestGapMs, false)) {
      paste_ = std::exchange(pending_, std::string());
      break;
    }
  }
  return {Decode::Paste, Key(), 0};
}

bool KeyReader::fill(int timeout_ms, bool wakeable) {
  pollfd fds[2] = {{fd_, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
  nfds_t count = wakeable && wake_fd_ >= 0 ? 2 : 1;
  if (closed_ || poll(fds, count, timeout_ms) <= 0) return false;
  // Only the wake descriptor is ready: reading fd_ now could block.
  if (fds[0].revents == 0) return false;
  char bytes[4096];
  ssize_t n = ::read(fd_, bytes, sizeof bytes);
  if (n > 0) {
    pending_.append(bytes, static_cast<std::size_t>(n));
    return true;
  }
  // An interrupted or empty-handed read leaves the input open; end of input or another error
  // closes it for good.
  if (n == 0 || (errno != EINTR && errno != EAGAIN)) closed_ = true;
  return false;
}

}  // namespace quillora
