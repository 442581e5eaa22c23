// Text-mode streams over host files, as the program's files are read and
// written: reading drops every CR and ends the file at a 0x1A byte;
// writing puts out each LF as CR LF. Both report failures honestly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quillora {

enum class ReadResult { Piece, End, Failed };

class TextReader {
 public:
  TextReader() = default;
  explicit TextReader(int fd);
  TextReader(TextReader&& other) noexcept;
  TextReader& operator=(TextReader&& other) noexcept;
  ~TextReader();

  bool is_open() const { return fd_ >= 0; }
  // The next piece of the file: at most `limit` characters, ending after
  // an LF. End at the end of the file (or its 0x1A); Failed when the
  // system refuses a read.
  ReadResult read_piece(char* piece, std::size_t limit, std::size_t& length);
  // Reading goes on at a byte of the file counted from its start (CRs and
  // a 0x1A included); false when the system refuses.
  bool seek(std::uint64_t offset);
  // The next bytes of the file as they stand (no CR dropped, no 0x1A
  // taken as the end): Piece with `chunk` set, End at the end of the file,
  // Failed when the system refuses a read.
  ReadResult read_raw(std::string_view& chunk);
  // Whether `byte` stands anywhere in the file; nothing when the file
  // can't be read. The reading position stays where it is.
  std::optional<bool> holds(char byte) const;
  void close();

 private:
  bool fill();

  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
};

class TextWriter {
 public:
  TextWriter() = default;
  // `directory` is where the file's name lives; it is synced with the
  // file (none: not synced).
  TextWriter(int fd, std::string directory);
  TextWriter(TextWriter&& other) noexcept;
  TextWriter& operator=(TextWriter&& other) noexcept;
  // Closes the file without the checks of finish().
  ~TextWriter();

  bool is_open() const { return fd_ >= 0; }
  // False once anything written so far has failed.
  bool write(std::string_view text);
  // Everything written reaches the disk (fsync) and the file is closed;
  // false when any of it failed.
  bool finish();
  // Close without caring about what was written.
  void discard();

 private:
  bool flush();

  int fd_ = -1;
  std::string directory_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace quillora
