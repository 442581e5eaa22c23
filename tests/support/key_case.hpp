// One runner for tables of key cases: a document shown as after loading,
// keys played through the main loop, and what the user then sees.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillora::test {

// A text window row as the screen shows it (see Harness::row).
struct ScreenRow {
  int row;
  std::string text;
};

// What a case leaves out is not checked (the members it leaves out have
// initializers, so that a table may give only the first few).
struct KeyCase {
  std::string picture;  // the document, shown from its top (see show)
  std::string keys = {};
  // Where the cursor stands, as where() tells it: element, offset, status.
  std::optional<std::string> cursor = std::nullopt;
  // The text window row the cursor is on.
  std::optional<int> cursor_row = std::nullopt;
  std::vector<ScreenRow> rows = {};
  // The document's elements afterwards, as Harness::chain tells them.
  std::optional<std::string> chain = std::nullopt;
};

// Each case on a fresh harness; a failure names the case's keys and document.
void check_key_cases(std::span<const KeyCase> cases);

// Rows 0, 1, ... from their texts joined by "|".
std::vector<ScreenRow> top_rows(std::string_view joined);

}  // namespace quillora::test
