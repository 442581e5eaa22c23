/*
 * Keeps the files a search found as records in the document's pool, with one array of references
 * to the records and a parallel one to their date texts. Entries are added, sorted, and then given
 * their date texts: sorting swaps the record references alone, so texts made earlier would end up
 * beside the wrong files. Names and dates are handed out as views into the pool, good only until
 * release gives the blocks back.
 */
#include "files/directory_table.hpp"

#include <cstdio>
#include <cstring>
#include <string>

namespace quillora {
namespace {

// Record layout: attribute, time and date (16 bits each), size (64 bits),
// the listed name (13 bytes with its NUL), then the full name and its NUL.
constexpr std::size_t AttributeAt = 0, TimeAt = 2, DateAt = 4, SizeAt = 6, NameAt = 14,
                      FullNameAt = 27;

// Copied bytewise because a field, such as the 64-bit size at byte 6, need not be aligned for its
// type.
template <typename T>
void put(std::uint8_t* record, std::size_t at, T value) {
  std::memcpy(record + at, &value, sizeof value);
}

template <typename T>
T get(const std::uint8_t* record, std::size_t at) {
  T value;
  std::memcpy(&value, record + at, sizeof value);
  return value;
}

std::string_view text_at(const std::uint8_t* p) {
  return reinterpret_cast<const char*>(p);
}

}  // namespace

bool DirectoryTable::add(const FoundFile& file) {
  PoolRef block = ed_.doc.pool.allocate(FullNameAt + file.full_name.size() + 1);
  if (block == NoBlock) return false;
  std::uint8_t* record = ed_.doc.pool.data(block);
  put(record, AttributeAt, file.attribute);
  put(record, TimeAt, file.time);
  put(record, DateAt, file.date);
  put(record, SizeAt, file.size);
  std::memset(record + NameAt, 0, FullNameAt - NameAt);
  // At most 12 characters are copied, so the last of the 13 zeroed bytes remains as the NUL that
  // text_at needs.
  std::memcpy(record + NameAt, file.name.data(), std::min<std::size_t>(file.name.size(), 12));
  std::memcpy(record + FullNameAt, file.full_name.c_str(), file.full_name.size() + 1);
  entries_[count_++] = block;
  return true;
}

void DirectoryTable::sort_by_name() {
  // A Shell sort: 10 entries are compared at gaps of 5, 2 and 1.
  for (int gap = count_ / 2; gap > 0; gap /= 2) {
    for (int i = gap; i < count_; ++i) {
      for (int j = i - gap; j >= 0 && name(j) > name(j + gap); j -= gap) {
        std::swap(entries_[j], entries_[j + gap]);
      }
    }
  }
}

bool DirectoryTable::make_date_texts() {
  for (int i = 0; i < count_; ++i) {
    if (dates_[i] != NoBlock) continue;
    const std::uint8_t* record = ed_.doc.pool.data(entries_[i]);
    auto date = get<std::uint16_t>(record, DateAt);
    auto time = get<std::uint16_t>(record, TimeAt);
    char text[24];
    // The fields are unpacked by shifts: a time of 0x6C40 has 13 in its top five bits and 34 in
    // the next six, giving 13:34.
    std::snprintf(text, sizeof text, "%02d/%02d/%02d %02d:%02d", (date >> 5) & 0x0F, date & 0x1F,
                  80 + (date >> 9), time >> 11, (time >> 5) & 0x3F);
    dates_[i] = ed_.doc.pool.store_text(text);
    if (dates_[i] == NoBlock) return false;
  }
  return true;
}

void DirectoryTable::mark_deleted(int i) {
  // The zero is typed as 64 bits so that put clears all eight bytes of the size.
  put(ed_.doc.pool.data(entries_[i]), SizeAt, std::uint64_t{0});
  // Blanks over the whole text, so that no digit of the date stays.
  if (dates_[i] != NoBlock) {
    std::uint8_t* text = ed_.doc.pool.data(dates_[i]);
    // The NUL stays where it was, so the text keeps the length from which release works out the
    // block's size.
    std::memset(text, ' ', std::strlen(reinterpret_cast<const char*>(text)));
  }
}

void DirectoryTable::release() {
  for (int i = 0; i < count_; ++i) {
    if (dates_[i] != NoBlock) ed_.doc.pool.release(dates_[i], date_text(i).size() + 1);
    ed_.doc.pool.release(entries_[i], record_bytes(i));
    // The date slot must be reset, since make_date_texts skips a slot that still holds a block.
    entries_[i] = dates_[i] = NoBlock;
  }
  count_ = 0;
}

std::size_t DirectoryTable::record_bytes(int i) const {
  // Has to equal what add allocated: 27 + 12 + 1 = 40 bytes for a full name of 12 characters.
  return FullNameAt + full_name(i).size() + 1;
}

std::string_view DirectoryTable::name(int i) const {
  return text_at(ed_.doc.pool.data(entries_[i]) + NameAt);
}

std::string_view DirectoryTable::full_name(int i) const {
  return text_at(ed_.doc.pool.data(entries_[i]) + FullNameAt);
}

std::uint64_t DirectoryTable::file_size(int i) const {
  return get<std::uint64_t>(ed_.doc.pool.data(entries_[i]), SizeAt);
}

std::string_view DirectoryTable::date_text(int i) const {
  return dates_[i] == NoBlock ? std::string_view() : text_at(ed_.doc.pool.data(dates_[i]));
}

}  // namespace quillora
