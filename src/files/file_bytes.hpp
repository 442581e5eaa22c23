// The bytes of a document file with its line ends made one kind of item.
// LF ends a line, and so does CR LF (every CR directly before an LF is
// dropped); a CR followed by anything else ends a line by itself, one line
// for each CR, as in files from systems that end lines with CR alone.
// 0x1A bytes that only pad the end of the file are no text; a 0x1A with
// anything else after it is an ordinary byte.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/text_file.hpp"

namespace quillora {

struct FileItem {
  enum class Kind { Byte, LineEnd, End, Failed };
  Kind kind = Kind::End;
  unsigned char byte = 0;
  // A line end that was an LF with no CR before it.
  bool bare_lf = false;
};

// Bytes that a reader of the file takes one at a time (marked true).
using ByteSet = std::array<bool, 256>;

class FileBytes {
 public:
  // `special` are the bytes the reader handles one by one; every other
  // byte may come in a run (take_plain).
  FileBytes(TextReader& file, const ByteSet& special);
  FileItem next();
  const FileItem& peek();
  // The ordinary bytes that come next, straight from the file's buffer:
  // none that is special to the reader or a line end or 0x1A. Empty when
  // the next item is no such byte, or when the buffer is used up; next()
  // goes on from there.
  std::string_view take_plain();
  // Takes the next byte when it is `c`, an ordinary byte that nothing
  // held back comes before.
  bool take_if(unsigned char c) {
    if (!clear() || at_ == chunk_.size() || static_cast<unsigned char>(chunk_[at_]) != c) return false;
    ++at_;
    return true;
  }

 private:
  static constexpr int EndOfFile = -1;
  static constexpr int ReadFailure = -2;

  // Nothing is held back: the next item is the next byte of the buffer.
  bool clear() const {
    return !peeked_ && !holding_ && crs_ == 0 && pads_ == 0 && line_ends_out_ == 0 && pads_out_ == 0;
  }
  FileItem read();
  // The next raw byte, EndOfFile or ReadFailure.
  int take();
  // A byte ended a run of CRs or 0x1A bytes: the run goes out first.
  void hold(int byte);

  TextReader& file_;
  // The bytes that end a run of plain ones.
  ByteSet stops_;
  std::string_view chunk_;
  std::size_t at_ = 0;
  int held_ = EndOfFile;
  bool holding_ = false;
  // CRs seen and not yet known to stand before an LF.
  std::size_t crs_ = 0;
  // 0x1A bytes seen and not yet known to be padding.
  std::size_t pads_ = 0;
  // Runs known to be line ends or ordinary bytes, still to go out.
  std::size_t line_ends_out_ = 0;
  std::size_t pads_out_ = 0;
  std::optional<FileItem> peeked_;
};

}  // namespace quillora
