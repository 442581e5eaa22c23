// A fresh editor over the headless front end, and helpers that turn the
// chain and the screen into short readable strings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/disk.hpp"
#include "platform/headless_platform.hpp"
#include "shell/session.hpp"
#include "store/editor.hpp"
#include "store/store_reports.hpp"

namespace quillora::test {

// Element tags in chain pictures: words stand as themselves.
//   [_] Blank   [tab] TabMark   [ret] HardReturn   [soft] SoftBreak
//   [hyph] HyphenBreak   [page] PageBreak   [cut] WordCut
struct Harness {
  explicit Harness(std::size_t pool_bytes = 1 << 20, bool colour = true);

  // The empty document with the menu area drawn, as after start-up.
  void start_editing();
  // Replace the document with the elements of a chain picture and put the
  // cursor on the first element at line 1, page 1, row 0.
  void load_chain(std::string_view picture);
  // Queue keys in key-script notation.
  void keys(std::string_view script);
  // Play keys through the main loop until they are used up. The turn that
  // finds no key still runs its first step (storing a word ended by a blank).
  void run(std::string_view script);
  // Fails the running test when the store's invariants are broken (in
  // Debug and sanitizer builds).
  void check_store() const;
  // What check_document finds, the search texts counted as held; `other`
  // are further bytes a test holds outside the chain.
  std::string store_problems(std::size_t other = 0) const;
  // Put the cursor on element `index` of the chain (0 = the first element),
  // at `offset` inside it, with the screen position given.
  void put_cursor(int index, int offset, int col, int row = 0, int line = 1, int page = 1);

  // The elements from the head to the end mark, tags for separators.
  std::string chain() const;
  // The current node as a picture element ("<end>" for the end mark).
  std::string current() const;
  // Screen row as UTF-8 text without trailing blanks.
  std::string row(int r) const;
  // Text window row (0..19).
  std::string text_row(int r) const { return row(r); }
  // The menu window's interior row (0..2), without the frame.
  std::string menu_row(int r) const;

  HeadlessPlatform platform;
  Disk disk;
  Session session;
  Editor& ed = session.ed;
  PrintState& print = session.print;
  SearchTexts& search = session.search;
};

// The pool's free bytes but `leave` taken for as long as the object lives,
// for tests of a change that finds the pool full or nearly so. They are
// given back at its end, so that the store check sees a whole pool.
class PoolTaken {
 public:
  explicit PoolTaken(Editor& ed, std::size_t leave = 0);
  ~PoolTaken();
  PoolTaken(const PoolTaken&) = delete;
  PoolTaken& operator=(const PoolTaken&) = delete;

 private:
  Editor& ed_;
  std::vector<std::pair<PoolRef, std::size_t>> taken_;
};

// The store's reports go on to where they went (the menu area), and those
// that said memory ran out are counted, for as long as the object lives.
class OutOfMemorySeen : public StoreReports {
 public:
  explicit OutOfMemorySeen(Editor& ed);
  ~OutOfMemorySeen() override;
  OutOfMemorySeen(const OutOfMemorySeen&) = delete;
  OutOfMemorySeen& operator=(const OutOfMemorySeen&) = delete;

  void free_memory_changed(Editor& ed) override;
  void out_of_memory(Editor& ed, const char* message) override;
  int count() const { return count_; }

 private:
  Editor& ed_;
  StoreReports* shown_;
  int count_ = 0;
};

// Split a chain picture into its elements.
std::vector<std::string> picture_elements(std::string_view picture);

}  // namespace quillora::test
