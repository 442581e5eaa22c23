/*
 * Turns the page sources into the bytes of the help file in two passes. First each page is checked
 * against the screen and encoded, the index before the topics; then the pages are laid out by
 * offset with line feeds between them. The first failure ends the build with its reason in
 * `error`, so a page too wide is reported before one that overruns its neighbour.
 */
#include "help_file_builder.hpp"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string_view>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace quillora {
namespace {

// first_row and column are the screen position of the page's first byte. The file offset is kept
// apart, in build_help_file, and bytes stays empty until make_page fills it.
struct Page {
  std::string name;  // for messages
  int first_row;
  int column;
  std::string bytes;
};

// The source text in code page 437, or nothing when it is not UTF-8 or a
// character has no CP437 byte or is a control character (in a text file
// those bytes end lines, end the file or are dropped).
std::optional<std::string> to_cp437(std::string_view utf8) {
  std::string bytes;
  while (!utf8.empty()) {
    Utf8Char c = decode_utf8(utf8);
    if (c.result != Utf8Char::Result::Char) return std::nullopt;
    auto byte = unicode_to_cp437(c.ch);
    // A tab is below 0x20 and is refused here too.
    if (!byte || *byte < 0x20) return std::nullopt;
    bytes.push_back(static_cast<char>(*byte));
    utf8.remove_prefix(c.length);
  }
  return bytes;
}

// The views point into `text`, which must outlive them. Empty lines inside the text are kept, as
// they take up screen rows; those at the end are dropped.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    // A last line without a line feed has end equal to the size, and the min keeps the removal
    // within the text.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string line_error(const Page& page, std::size_t line, const std::string& what) {
  return page.name + " line " + std::to_string(line + 1) + ": " + what;
}

// Checks the source of one page and makes its bytes: the title marked
// with "{", every line ended by LF.
bool make_page(Page& page, std::string_view source, std::string& error) {
  std::vector<std::string_view> lines = split_lines(source);
  if (lines.empty() || lines.front().empty()) {
    error = page.name + ": the first line must be its title";
    return false;
  }
  // Both the first and the last row can be used, hence the 1.
  int rows = HelpLastRow - page.first_row + 1;
  if (static_cast<int>(lines.size()) > rows) {
    error = page.name + ": " + std::to_string(lines.size()) + " lines, the screen shows " +
            std::to_string(rows);
    return false;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto bytes = to_cp437(lines[i]);
    if (!bytes) {
      error = line_error(page, i, "a character the screen can't show");
      return false;
    }
    // The mark takes a column of its own, so it is added before the width is measured.
    std::string line = (i == 0 ? std::string(1, HelpPageMark) : std::string()) + *bytes;
    if (i > 0 && line.starts_with(HelpPageMark)) {
      error = line_error(page, i, "begins with \"{\", which starts a page");
      return false;
    }
    int row = page.first_row + static_cast<int>(i);
    int end = page.column + static_cast<int>(line.size());
    // `last` is the first column the line may not reach. Only the index page gives way to the
    // number field, and only on that one row. For a topic line with end 81 and last 80, the
    // message names columns 80 and 79.
    int last = row == HelpNumberRow && page.first_row == HelpIndexRow ? HelpNumberColumn
                                                                      : HelpLastColumn + 1;
    if (end > last) {
      error = line_error(page, i,
                         "runs to column " + std::to_string(end - 1) + ", " +
                             std::to_string(last - 1) + " is the last it may use");
      return false;
    }
    page.bytes += line + "\n";
  }
  return true;
}

}  // namespace

std::optional<std::string> build_help_file(const HelpSource& source, std::string& error) {
  // offsets and pages share their indexes: 0 is the index page, n is topic n.
  std::vector<std::size_t> offsets{0};
  std::vector<Page> pages{{"index", HelpIndexRow, HelpIndexColumn, {}}};
  for (int n = 1; n <= HelpTopicCount; ++n) {
    offsets.push_back(HelpTopicOffsets[n - 1]);
    pages.push_back({"topic " + std::to_string(n), HelpTopicRow, HelpTopicColumn, {}});
  }
  if (!make_page(pages[0], source.index, error)) return std::nullopt;
  for (int n = 1; n <= HelpTopicCount; ++n) {
    if (!make_page(pages[n], source.topics[n - 1], error)) return std::nullopt;
  }

  // Pages in the order they stand in the file.
  std::vector<std::size_t> order(pages.size());
  std::iota(order.begin(), order.end(), 0);
  // Offsets need not rise with the topic number, so indexes are sorted and both vectors stay as
  // they are.
  std::sort(order.begin(), order.end(), [&](auto a, auto b) { return offsets[a] < offsets[b]; });
  std::string file;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const Page& page = pages[order[k]];
    // The check below has kept the file from passing this offset, so after the padding the page
    // starts exactly on it.
    if (file.size() < offsets[order[k]]) file.append(offsets[order[k]] - file.size(), '\n');
    file += page.bytes;
    // A page may end exactly at the next offset. The last page in the file has no such limit.
    if (k + 1 < order.size() && file.size() > offsets[order[k + 1]]) {
      error = page.name + ": " + std::to_string(page.bytes.size()) + " bytes, " +
              std::to_string(offsets[order[k + 1]] - offsets[order[k]]) + " fit before " +
              pages[order[k + 1]].name;
      return std::nullopt;
    }
  }
  return file;
}

}  // namespace quillora
