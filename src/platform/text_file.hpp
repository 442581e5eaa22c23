// Text-mode streams over host files, as the program's files are read and
// written: reading drops every CR and ends the file at a 0x1A byte;
// writing puts out each LF as CR LF (or as the file's format has it, with
// the characters in UTF-8). Both report failures honestly.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_format.hpp"
#include "platform/file_transcoding.hpp"
#include "platform/text_survey.hpp"

namespace quillora {

enum class ReadResult { Piece, End, Failed };

class TextReader {
 public:
  TextReader() = default;
  explicit TextReader(int fd);
  // Reads text held in memory (a paste) as a file.
  explicit TextReader(std::string text);
  TextReader(TextReader&& other) noexcept;
  TextReader& operator=(TextReader&& other) noexcept;
  ~TextReader();

  bool is_open() const { return fd_ >= 0 || in_memory_; }
  // The next piece of the file: at most `limit` characters, ending after
  // an LF. End at the end of the file (or its 0x1A); Failed when the
  // system refuses a read.
  ReadResult read_piece(char* piece, std::size_t limit, std::size_t& length);
  // Reading goes on at a byte of the file counted from its start (CRs and
  // a 0x1A included); false when the system refuses.
  bool seek(std::uint64_t offset);
  // The next bytes of the file as they stand (no CR dropped, no 0x1A
  // taken as the end): Piece with `chunk` set, End at the end of the file,
  // Failed when the system refuses a read. A UTF-8 file (see read_as)
  // gives the code page 437 bytes of its characters.
  ReadResult read_raw(std::string_view& chunk);
  // How the file's characters are stored: code page 437 (the default) or
  // UTF-8, which read_raw turns into code page 437.
  void read_as(Encoding encoding);
  Encoding encoding() const { return utf8_ ? Encoding::Utf8 : Encoding::Cp437; }
  // What the whole file holds; nothing when it can't be read. The reading
  // position stays where it is.
  std::optional<TextSurvey> survey() const;
  // The bytes of the file (0 when the system won't say), and how many of
  // them the reads so far have handed out.
  std::uint64_t length() const;
  std::uint64_t position() const { return offset_ - (end_ - pos_); }
  void close();

 private:
  bool fill();
  ReadResult read_stored(std::string_view& chunk);

  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  // The byte of the file after those read into buffer_.
  std::uint64_t offset_ = 0;
  bool at_end_ = false;
  // The text is all in buffer_, read from memory rather than a file.
  bool in_memory_ = false;
  std::size_t memory_size_ = 0;
  std::unique_ptr<Utf8Reading> utf8_;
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
  // How the bytes written go to the file; code page 437 and CR LF until set.
  void set_format(FileFormat format);
  // False once anything written so far has failed.
  bool write(std::string_view text);
  // Writes `text` up to its NUL and says how many bytes it held; whether
  // the writing went well, good() tells. Texts are short and many: they are
  // read eight bytes at a time, so the seven bytes after the NUL must be
  // readable too (the pool keeps room after its last block for this), and
  // room is made first for the longest a chunk of text can become. Every
  // format writes the ASCII bytes other than LF as themselves; only the
  // others need a look at the format's forms.
  std::size_t write_text(const char* text) {
    if (fd_ < 0) failed_ = true;
    std::size_t length = 0;
    bool ended = false;
    while (!ended && !failed_) {
      if (used_ + ChunkRoom > OutBufferBytes) flush();
      char* out = buffer_.get() + used_;
      char* start = out;
      ended = copy_chunk(text, length, out);
      used_ += static_cast<std::size_t>(out - start);
    }
    return length;
  }
  // Bytes that go to the file as they are, whatever its format: a line
  // end of a kind other than the format's.
  bool write_bytes(std::string_view bytes);
  // The same as write("\n"), in line: a document has many lines. The
  // buffer is flushed where write would flush it (CR LF is split there).
  bool write_line_end() {
    if (fd_ < 0) failed_ = true;
    std::size_t bytes = forms_ ? MostBytesPerByte : 2;
    if (!failed_ && used_ + bytes > OutBufferBytes) flush();
    if (failed_) return false;
    used_ = static_cast<std::size_t>(put_form(buffer_.get() + used_, '\n') - buffer_.get());
    return true;
  }
  // A caller that writes many short texts in a row copies the common ones
  // straight into the file's buffer, with no call and no bookkeeping per
  // text: room() is the buffer's free part, Room::put copies texts there,
  // and fill_room() takes what was copied before anything else is
  // written. A text is only taken where write_text would write it without
  // a flush, so that the buffer is flushed at the same bytes either way
  // and a failure shows at the same text; the room is empty once the
  // writing has failed (or with no file open), and write_text reports it.
  class Room {
   public:
    // Copies `text` up to its NUL when all of it is printable ASCII
    // (0x20-0x7F, which every format writes as itself) and, eight bytes at
    // a time, it fits; else copies nothing the room keeps and says false.
    // As for write_text, the seven bytes after the NUL must be readable.
    bool put(const char* text) {
      if constexpr (std::endian::native != std::endian::little) return false;
      for (char* to = at_; to < chunk_limit_; to += 8, text += 8) {
        std::uint64_t word;
        std::memcpy(&word, text, sizeof word);
        std::memcpy(to, &word, sizeof word);
        std::uint64_t marks = below_blank_or_beyond_ascii(word);
        if (marks == 0) continue;
        // The first such byte must be the NUL that ends the text.
        std::size_t at = static_cast<unsigned>(std::countr_zero(marks)) / 8;
        if (text[at] != 0) return false;
        at_ = to + at;
        return true;
      }
      return false;
    }

   private:
    friend class TextWriter;
    Room(char* at, const char* chunk_limit) : at_(at), chunk_limit_(chunk_limit) {}

    char* at_;
    // Chunks are stored from bytes before this one only.
    const char* chunk_limit_;
  };
  Room room() {
    char* at = buffer_.get() + used_;
    if (fd_ < 0 || failed_) return Room(at, at);
    return Room(at, buffer_.get() + (OutBufferBytes - ChunkRoom + 1));
  }
  // Takes the texts copied into the room; returns how many bytes they hold.
  std::size_t fill_room(const Room& room) {
    auto filled = static_cast<std::size_t>(room.at_ - buffer_.get());
    return filled - std::exchange(used_, filled);
  }
  bool good() const { return !failed_; }
  // Everything written reaches the disk (fsync) and the file is closed;
  // false when any of it failed.
  bool finish();
  // Close without caring about what was written.
  void discard();

 private:
  static constexpr std::size_t OutBufferBytes = 1 << 16;
  // How much of a text write_text copies between two checks for room.
  static constexpr std::size_t ChunkBytes = 256;
  // The most bytes one byte of text becomes in a file (UTF-8).
  static constexpr std::size_t MostBytesPerByte = sizeof(ByteForm::bytes);
  // The room a chunk needs: a chunk may run seven bytes long, and the last
  // eight bytes stored may lie past what it puts out.
  static constexpr std::size_t ChunkRoom = MostBytesPerByte * (ChunkBytes + 7) + 8;

  // Copies the text from `length` on to `out`, eight bytes at a time, until
  // its NUL (true) or for about ChunkBytes bytes (false); `length` and
  // `out` move past what was copied.
  bool copy_chunk(const char* text, std::size_t& length, char*& out) const {
    for (std::size_t end = length + ChunkBytes; length < end;) {
      std::uint64_t word;
      std::memcpy(&word, text + length, sizeof word);
      std::memcpy(out, &word, sizeof word);
      std::size_t plain = plain_bytes(word);
      out += plain;
      length += plain;
      if (plain == sizeof word) continue;
      auto c = static_cast<unsigned char>(text[length]);
      if (c == 0) return true;
      out = put_form(out, c);
      ++length;
    }
    return false;
  }
  // How many of the eight bytes (in memory order) come before the first
  // that is a NUL, an LF or not ASCII: those are written as they are.
  static std::size_t plain_bytes(std::uint64_t word) {
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    if constexpr (std::endian::native != std::endian::little) {
      unsigned char first;
      std::memcpy(&first, &word, 1);
      return first != 0 && first < 0x80 && first != '\n' ? 1 : 0;
    }
    // A byte is marked when its high bit is set, or when it (or it XOR LF)
    // is zero and the subtraction borrows through it. A borrow only marks
    // bytes after a marked one: the lowest mark is right.
    std::uint64_t lf = word ^ ('\n' * Ones);
    std::uint64_t marks = (word | (((word - Ones) | (lf - Ones)) & ~word)) & HighBits;
    if (marks == 0) return sizeof word;
    return static_cast<std::size_t>(std::countr_zero(marks) / 8);
  }

  // Marks the high bit of each of the eight bytes that is below a blank
  // or not ASCII: the high bit's own, or a borrow of the subtraction. A
  // borrow can mark bytes after a real one, never before it (in memory
  // order on little-endian machines): the lowest mark is right.
  static std::uint64_t below_blank_or_beyond_ascii(std::uint64_t word) {
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    return ((word - 0x20 * Ones) | word) & HighBits;
  }

  bool flush();
  bool write_forms(std::string_view text);
  // Puts the file's bytes of byte `c` at `out`; returns the end.
  char* put_form(char* out, unsigned char c) const {
    if (forms_ == nullptr) {
      if (c == '\n') *out++ = '\r';
      *out++ = static_cast<char>(c);
      return out;
    }
    const ByteForm& form = (*forms_)[c];
    std::memcpy(out, form.bytes, sizeof form.bytes);
    return out + form.length;
  }
  // Copies bytes as they are.
  void put(const char* bytes, std::size_t count);

  int fd_ = -1;
  // Other formats than code page 437 with CR LF: each byte's bytes.
  const ByteForms* forms_ = nullptr;
  std::string directory_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace quillora
