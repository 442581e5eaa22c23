/*
 * Keeps a job's lines in a file through one descriptor, used first for writing and then for
 * reading. write_record gathers text in out_, finish_writing empties that to the descriptor, and
 * rewind goes back to the start so that read_piece can hand the text out from the buffer fill
 * loads. finish_writing has to come before rewind, which does not write out what is still
 * gathered.
 */
#include "platform/spool_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/disk.hpp"

namespace quillora {
namespace {

constexpr std::size_t WriteBatch = 1 << 16;
constexpr std::size_t ReadBytes = 1 << 13;

}  // namespace

SpoolFile::~SpoolFile() {
  close();
}

// Gathered text that was not yet written is dropped, also when the destructor comes here.
void SpoolFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  out_.clear();
  pos_ = end_ = 0;
}

bool SpoolFile::create(const std::string& name) {
  remove();  // a file this handle made before is its own to replace
  write_failed_ = false;
  path_ = name;
  // Only a file this job makes itself: a file already under the name (the
  // user's, another Quillora's spool, a link) is left alone.
  fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    // A fresh name of our own in a shared directory, never a fixed one.
    std::string pattern = temporary_directory() + "/" + name + ".XXXXXX";
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    // mkostemp has put the chosen name into pattern in place, so it is copied only after the call.
    path_ = pattern;
  }
  if (fd_ < 0) {
    path_.clear();
    return false;
  }
  if (!in_) in_.reset(new char[ReadBytes]);
  return true;
}

bool SpoolFile::write_record(std::string_view text) {
  out_.append(text);
  out_.append("\r\n");
  if (out_.size() >= WriteBatch) finish_writing();
  return !write_failed_;
}

bool SpoolFile::finish_writing() {
  std::size_t done = 0;
  while (!write_failed_ && done < out_.size()) {
    ssize_t n = ::write(fd_, out_.data() + done, out_.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (!(n < 0 && errno == EINTR)) {
      // A write that returns 0 counts as failed too, or the loop would never end. The flag stays
      // set until the next create.
      write_failed_ = true;
    }
  }
  out_.clear();
  return !write_failed_;
}

bool SpoolFile::rewind() {
  pos_ = end_ = 0;
  return fd_ >= 0 && ::lseek(fd_, 0, SEEK_SET) == 0;
}

bool SpoolFile::fill() {
  ssize_t got;
  do {
    got = ::read(fd_, in_.get(), ReadBytes);
  } while (got < 0 && errno == EINTR);
  if (got < 0) return false;
  pos_ = 0;
  // At the end of the file this is 0, so pos_ == end_ still holds, which is how read_piece tells
  // the end from a failure.
  end_ = static_cast<std::size_t>(got);
  return true;
}

ReadResult SpoolFile::read_piece(char* piece, std::size_t limit, std::size_t& length) {
  length = 0;
  if (fd_ < 0) return ReadResult::Failed;
  while (length < limit) {
    if (pos_ == end_ && !fill()) return ReadResult::Failed;
    if (pos_ == end_) break;
    std::size_t take = std::min(limit - length, end_ - pos_);
    const char* start = in_.get() + pos_;
    const char* line_end = static_cast<const char*>(std::memchr(start, '\n', take));
    if (line_end) take = static_cast<std::size_t>(line_end - start) + 1;
    std::memcpy(piece + length, start, take);
    pos_ += take;
    length += take;
    if (line_end) {
      // The CR is looked for in the piece, not in the read buffer, so a CR LF split between two
      // fills is still found: "ab\r\n" of length 4 becomes "ab\n" of length 3.
      if (length >= 2 && piece[length - 2] == '\r') piece[--length - 1] = '\n';
      break;
    }
  }
  return length > 0 ? ReadResult::Piece : ReadResult::End;
}

void SpoolFile::remove() {
  close();
  if (!path_.empty()) ::unlink(path_.c_str());
  path_.clear();
}

}  // namespace quillora
