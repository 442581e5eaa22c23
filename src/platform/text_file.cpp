/*
 * Buffered reading and writing of text over file descriptors. A reader refills one buffer through
 * fill(), and its reading methods use up the bytes between pos_ and end_; offset_ runs ahead to
 * the end of what was read, which lets position() be worked out. A writer gathers bytes in its own
 * buffer and sends them on through flush(). Its first failure sticks in failed_ and stops later
 * output, so only finish() tells whether everything arrived, and a writer destroyed without it
 * loses what is still buffered.
 */
#include "platform/text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/write_all.hpp"

namespace quillora {
namespace {

constexpr std::size_t BufferBytes = 1 << 16;
constexpr char EndOfFileByte = 0x1A;

// Resetting the descriptor makes a second close harmless.
void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

TextReader::TextReader(int fd) : fd_(fd), buffer_(new char[BufferBytes]) {}

// The text counts as already read: for five bytes, position() starts at 5 - (5 - 0) = 0.
TextReader::TextReader(std::string text)
    : buffer_(new char[text.size()]),
      end_(text.size()),
      offset_(text.size()),
      in_memory_(true),
      memory_size_(text.size()) {
  std::memcpy(buffer_.get(), text.data(), text.size());
}

TextReader::TextReader(TextReader&& other) noexcept {
  *this = std::move(other);
}

// Taking the descriptor and in_memory_ away leaves the source closed, so its destructor can't
// close the file under the new owner.
TextReader& TextReader::operator=(TextReader&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    buffer_ = std::move(other.buffer_);
    pos_ = other.pos_;
    end_ = other.end_;
    offset_ = other.offset_;
    at_end_ = other.at_end_;
    in_memory_ = std::exchange(other.in_memory_, false);
    memory_size_ = other.memory_size_;
    utf8_ = std::move(other.utf8_);
  }
  return *this;
}

TextReader::~TextReader() {
  close();
}

void TextReader::close() {
  close_fd(fd_);
  in_memory_ = false;
}

bool TextReader::seek(std::uint64_t offset) {
  if (fd_ < 0 || ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) return false;
  // The buffered bytes belong to the old place. Clearing at_end_ lets reading go on after an end
  // was met.
  pos_ = end_ = 0;
  offset_ = offset;
  at_end_ = false;
  return true;
}

// Call only when the buffer is used up, since new bytes overwrite it from the start.
bool TextReader::fill() {
  if (in_memory_) {
    // All of the text was in the buffer from the start.
    pos_ = end_ = 0;
    at_end_ = true;
    return true;
  }
  ssize_t got;
  do {
    got = ::read(fd_, buffer_.get(), BufferBytes);
  } while (got < 0 && errno == EINTR);
  if (got < 0) return false;
  pos_ = 0;
  end_ = static_cast<std::size_t>(got);
  offset_ += end_;
  at_end_ = got == 0;
  return true;
}

// Takes the stored bytes without UTF-8 decoding. CRs don't count towards `limit`: "ab\r\ncd" with
// a limit of 10 gives "ab\n", then "cd". A failed read gives Failed even when some characters were
// already copied.
ReadResult TextReader::read_piece(char* piece, std::size_t limit, std::size_t& length) {
  length = 0;
  if (!is_open()) return ReadResult::Failed;
  while (length < limit) {
    if (pos_ == end_ && !at_end_ && !fill()) return ReadResult::Failed;
    if (pos_ == end_) break;
    char c = buffer_[pos_++];
    if (c == '\r') continue;
    if (c == EndOfFileByte) {
      // Drops the rest of the buffer and keeps later calls at the end until a seek.
      at_end_ = true;
      pos_ = end_ = 0;
      break;
    }
    piece[length++] = c;
    if (c == '\n') break;
  }
  return length > 0 ? ReadResult::Piece : ReadResult::End;
}

// The chunk points into buffer_, so it holds only until the next read.
ReadResult TextReader::read_stored(std::string_view& chunk) {
  if (!is_open()) return ReadResult::Failed;
  if (pos_ == end_ && !at_end_ && !fill()) return ReadResult::Failed;
  if (pos_ == end_) return ReadResult::End;
  chunk = std::string_view(buffer_.get() + pos_, end_ - pos_);
  pos_ = end_;
  return ReadResult::Piece;
}

// At the end, whatever finish() still yields goes out as a Piece; at_end_ stays set, so the next
// call comes back here and can report End.
ReadResult TextReader::read_raw(std::string_view& chunk) {
  for (;;) {
    ReadResult got = read_stored(chunk);
    if (!utf8_ || got == ReadResult::Failed) return got;
    // A piece may hold only the start of a character: the next one ends it.
    chunk = got == ReadResult::End ? utf8_->finish() : utf8_->decode(chunk);
    if (!chunk.empty()) return ReadResult::Piece;
    if (got == ReadResult::End) return got;
  }
}

void TextReader::read_as(Encoding encoding) {
  if (encoding == Encoding::Utf8) {
    utf8_ = std::make_unique<Utf8Reading>();
  } else {
    utf8_.reset();
  }
}

std::optional<TextSurvey> TextReader::survey() const {
  TextSurvey survey;
  if (in_memory_) {
    // Uses memory_size_, because fill() sets end_ to zero once the text is used up.
    survey.add(std::string_view(buffer_.get(), memory_size_));
    survey.finish();
    return survey;
  }
  if (fd_ < 0) return std::nullopt;
  std::unique_ptr<char[]> block(new char[BufferBytes]);
  for (off_t at = 0;;) {
    // pread leaves the descriptor's own position alone, and the separate block spares the bytes
    // waiting in buffer_.
    ssize_t got = ::pread(fd_, block.get(), BufferBytes, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    survey.add(std::string_view(block.get(), static_cast<std::size_t>(got)));
    at += got;
  }
  survey.finish();
  return survey;
}

std::uint64_t TextReader::length() const {
  if (in_memory_) return memory_size_;
  struct stat about;
  if (fd_ < 0 || ::fstat(fd_, &about) != 0 || about.st_size < 0) return 0;
  return static_cast<std::uint64_t>(about.st_size);
}

TextWriter::TextWriter(int fd, std::string directory)
    : fd_(fd), directory_(std::move(directory)), buffer_(new char[OutBufferBytes]) {}

TextWriter::TextWriter(TextWriter&& other) noexcept {
  *this = std::move(other);
}

// Unflushed bytes move along with the buffer; those this writer still held are dropped.
TextWriter& TextWriter::operator=(TextWriter&& other) noexcept {
  if (this != &other) {
    discard();
    fd_ = std::exchange(other.fd_, -1);
    directory_ = std::move(other.directory_);
    forms_ = other.forms_;
    buffer_ = std::move(other.buffer_);
    used_ = other.used_;
    failed_ = other.failed_;
  }
  return *this;
}

TextWriter::~TextWriter() {
  discard();
}

void TextWriter::discard() {
  close_fd(fd_);
  used_ = 0;
}

// The buffer is emptied even after a failure, so callers always find room again.
bool TextWriter::flush() {
  if (!failed_ && !write_all(fd_, buffer_.get(), used_)) failed_ = true;
  used_ = 0;
  return !failed_;
}

void TextWriter::set_format(FileFormat format) {
  bool pc_format = format.encoding == Encoding::Cp437 && format.line_ends == LineEnds::CrLf;
  // Null stands for code page 437 with CR LF, which needs no table.
  forms_ = pc_format ? nullptr : &byte_forms(format);
}

bool TextWriter::write_forms(std::string_view text) {
  for (char c : text) {
    if (failed_) break;
    const ByteForm& form = (*forms_)[static_cast<unsigned char>(c)];
    // The whole form array is copied whatever its length, so room is needed for all of it, though
    // used_ grows by form.length only.
    if (used_ + sizeof form.bytes > OutBufferBytes) flush();
    std::memcpy(buffer_.get() + used_, form.bytes, sizeof form.bytes);
    used_ += form.length;
  }
  return !failed_;
}

// Flushes only when a byte finds the buffer full: with one byte free, a CR LF leaves its CR in
// this block and its LF in the next.
void TextWriter::put(const char* bytes, std::size_t count) {
  while (count > 0 && !failed_) {
    if (used_ == OutBufferBytes) flush();
    std::size_t n = std::min(count, OutBufferBytes - used_);
    std::memcpy(buffer_.get() + used_, bytes, n);
    used_ += n;
    bytes += n;
    count -= n;
  }
}

bool TextWriter::write(std::string_view text) {
  if (fd_ < 0) failed_ = true;
  if (forms_) return write_forms(text);
  while (!text.empty() && !failed_) {
    // With no LF left, find gives npos and min turns it into the rest of the text.
    std::size_t line_end = std::min(text.find('\n'), text.size());
    put(text.data(), line_end);
    if (line_end == text.size()) break;
    put("\r\n", 2);
    text.remove_prefix(line_end + 1);
  }
  return !failed_;
}

bool TextWriter::write_bytes(std::string_view bytes) {
  if (fd_ < 0) failed_ = true;
  put(bytes.data(), bytes.size());
  return !failed_;
}

bool TextWriter::finish() {
  if (fd_ < 0) return false;
  bool good = flush() && ::fsync(fd_) == 0;
  // close comes first in the condition so that it runs even after a failed flush or sync.
  good = ::close(fd_) == 0 && good;
  fd_ = -1;
  // The new name in its directory reaches the disk too; a directory that
  // can't be synced (some file systems) is no failure of the file.
  int dir = directory_.empty() ? -1 : ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  failed_ = !good;
  return good;
}

}  // namespace quillora
