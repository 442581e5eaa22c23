// The spool file of a print job: formatted lines written once and read
// back exactly as written, record by record. A record ends in CR LF; only
// that line end is taken off when it is read, so every other byte of the
// text (a CR, a 0x1A) reaches the printer.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text_file.hpp"

namespace quillora {

class SpoolFile {
 public:
  SpoolFile() = default;
  SpoolFile(const SpoolFile&) = delete;
  SpoolFile& operator=(const SpoolFile&) = delete;
  // Closes the file; it stays on disk.
  ~SpoolFile();

  // Creates `name` in the current directory; where that directory can't
  // take it or a file of that name is there already, a new file in the
  // temporary directory ($TMPDIR, else /tmp). False when neither can be had.
  bool create(const std::string& name);
  bool is_open() const { return fd_ >= 0; }
  // Where the file is.
  const std::string& path() const { return path_; }

  // One record and its line end; false once any write has failed.
  bool write_record(std::string_view text);
  // Everything written is in the file; false when any write failed.
  bool finish_writing();
  // The next piece of a record: up to and including its LF, at most
  // `limit` bytes, the CR before the LF dropped. End at the end of the file.
  ReadResult read_piece(char* piece, std::size_t limit, std::size_t& length);
  // Reading starts again at the beginning; false when the file can't be read.
  bool rewind();
  // Closes the file and deletes it.
  void remove();

 private:
  bool fill();
  void close();

  int fd_ = -1;
  std::string path_;
  std::string out_;
  bool write_failed_ = false;
  std::unique_ptr<char[]> in_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
};

}  // namespace quillora
