/*
 * Turns raw file bytes into items: bytes, line ends, the end or a failure. read() only counts CRs
 * and 0x1A bytes until a later byte settles what they were; hold() then parks that byte and moves
 * the counts to the outgoing ones, which read() drains before taking the byte again.
 */
#include "files/file_bytes.hpp"

namespace quillora {
namespace {

constexpr int CR = '\r';
constexpr int LF = '\n';
constexpr int PadByte = 0x1A;

FileItem byte_item(int byte) {
  return {FileItem::Kind::Byte, static_cast<unsigned char>(byte), false};
}

FileItem line_end(bool bare_lf) {
  return {FileItem::Kind::LineEnd, 0, bare_lf};
}

}  // namespace

FileBytes::FileBytes(TextReader& file, const ByteSet& special) : file_(file), stops_(special) {
  stops_[CR] = stops_[LF] = stops_[PadByte] = true;
}

std::string_view FileBytes::take_plain() {
  // Anything held back goes out through next() first.
  if (!clear()) return {};
  // Locals, not members: the compiler need not reload them after each byte.
  const char* bytes = chunk_.data();
  const bool* stops = stops_.data();
  std::size_t from = at_, end = chunk_.size(), i = from;
  while (i < end && !stops[static_cast<unsigned char>(bytes[i])]) ++i;
  at_ = i;
  return chunk_.substr(from, i - from);
}

FileItem FileBytes::next() {
  if (peeked_) {
    FileItem item = *peeked_;
    peeked_.reset();
    return item;
  }
  return read();
}

const FileItem& FileBytes::peek() {
  if (!peeked_) peeked_ = read();
  return *peeked_;
}

int FileBytes::take() {
  if (holding_) {
    holding_ = false;
    return held_;
  }
  if (at_ == chunk_.size()) {
    ReadResult got = file_.read_raw(chunk_);
    if (got == ReadResult::Failed) return ReadFailure;
    if (got == ReadResult::End) return EndOfFile;
    at_ = 0;
  }
  // The cast keeps byte 0xFF at 255; as a signed char it would come out as -1, which is EndOfFile.
  return static_cast<unsigned char>(chunk_[at_++]);
}

void FileBytes::hold(int byte) {
  held_ = byte;
  holding_ = true;
  // Overwriting the outgoing counts loses nothing, since read() gets here only once both are 0.
  pads_out_ = pads_;
  line_ends_out_ = crs_;
  pads_ = crs_ = 0;
}

FileItem FileBytes::read() {
  for (;;) {
    if (pads_out_ > 0) {
      --pads_out_;
      return byte_item(PadByte);
    }
    if (line_ends_out_ > 0) {
      --line_ends_out_;
      return line_end(false);
    }
    int c = take();
    if (c == ReadFailure) return {FileItem::Kind::Failed};
    if (c == EndOfFile) {
      pads_ = 0;  // padding at the end is no text
      if (crs_ == 0) return {FileItem::Kind::End};
      // After CR CR at the end, two line ends go out before the held EndOfFile returns and gives
      // End.
      hold(EndOfFile);
      continue;
    }
    // An LF behind 0x1A bytes goes to hold() instead: 0x1A LF gives a byte, then a bare line end.
    if (c == LF && pads_ == 0) {
      bool bare = crs_ == 0;
      crs_ = 0;
      return line_end(bare);
    }
    if (c == CR && pads_ == 0) {
      ++crs_;
      continue;
    }
    if (c == PadByte && crs_ == 0) {
      ++pads_;
      continue;
    }
    if (pads_ > 0 || crs_ > 0) {
      hold(c);
      continue;
    }
    return byte_item(c);
  }
}

}  // namespace quillora
