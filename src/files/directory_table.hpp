// The files of a directory list, held in the memory pool while the list
// is shown: one record a file and its date text, each taken with its exact
// size and given back with it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/file_search.hpp"
#include "store/editor.hpp"

namespace quillora {

inline constexpr int MaxDirectoryEntries = 256;

class DirectoryTable {
 public:
  explicit DirectoryTable(Editor& ed) : ed_(ed) {}
  DirectoryTable(const DirectoryTable&) = delete;
  DirectoryTable& operator=(const DirectoryTable&) = delete;
  ~DirectoryTable() { release(); }

  bool full() const { return count_ == MaxDirectoryEntries; }
  // False when the pool can't hold the entry.
  bool add(const FoundFile& file);
  // Shell sort by listed name, byte by byte.
  void sort_by_name();
  // "MM/DD/YY HH:MM" for every entry (the year counted from 1900, three
  // digits from 2000 on); false when the pool can't hold them.
  bool make_date_texts();
  // A deleted file stays listed with size 0 and a blank date.
  void mark_deleted(int i);
  // Everything back to the pool.
  void release();

  int size() const { return count_; }
  std::string_view name(int i) const;
  std::string_view full_name(int i) const;
  std::uint64_t file_size(int i) const;
  std::string_view date_text(int i) const;

 private:
  std::size_t record_bytes(int i) const;

  Editor& ed_;
  std::array<PoolRef, MaxDirectoryEntries> entries_{};
  std::array<PoolRef, MaxDirectoryEntries> dates_{};
  int count_ = 0;
};

}  // namespace quillora
