/*
 * Reduces a text to one word or marker a line, so that two documents can be compared however their
 * lines wrap. One function scans saved bytes, one plain text, and one walks the chain of an open
 * editor. Each carries a flag for the gap between words: in words_and_returns it is a separator
 * still owed, while in the other two it says that no word is open.
 */
#include "support/saved_words.hpp"

#include "store/chain.hpp"

namespace quillora::test {

std::string words_and_returns(std::string_view text) {
  const std::string hard_return = "\n<return>\n";
  std::string out;
  bool gap = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    // Length of the line end after byte i. A break byte with none after it is no break here and is
    // kept as a character of the word.
    std::size_t end = text.substr(i + 1, 2) == "\r\n"   ? 2
                      : text.substr(i + 1, 1) == "\n" ? 1
                                                       : 0;
    if (c == HyphenBreakChar && end != 0) {
      // The gap flag stays as it was, so "ab", a hyphen break and "cd" come out as "abcd".
      i += end;
    } else if ((c == SoftBreakChar && end != 0) || c == ' ' || c == '\t') {
      i += c == SoftBreakChar ? end : 0;
      gap = true;
    } else if (c == '\r' || c == '\n' || c == '\f') {
      out += c == '\f' ? "\n<page>\n" : hard_return;
      gap = false;
    } else {
      // The owed separator is written only between two words, so blanks at the start or after a
      // marker leave no empty line.
      if (gap && !out.empty() && out.back() != '\n') out += '\n';
      gap = false;
      out += text[i];
    }
  }
  std::size_t n = hard_return.size();
  while (out.size() >= n && out.compare(out.size() - n, n, hard_return) == 0) out.resize(out.size() - n);
  return out;
}

std::string plain_words(std::string_view text) {
  std::string out;
  bool gap = true;
  auto token = [&](const char* name) {
    // An open word is ended first; the marker then ends its own line, so blanks after it add
    // nothing.
    out += gap ? "" : "\n";
    out += name;
    out += '\n';
    gap = true;
  };
  // The length of the line end at i: 2 for CR LF, 1 for LF or CR, else 0.
  auto line_end = [&](std::size_t i) -> std::size_t {
    if (text.substr(i, 2) == "\r\n") return 2;
    return i < text.size() && (text[i] == '\n' || text[i] == '\r') ? 1 : 0;
  };
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '\f') {
      token("<page>");
      // The line end goes with the form feed: "\f\r\n" gives one "<page>" and no "<return>".
      i += 1 + line_end(i + 1);
    } else if (std::size_t end = line_end(i)) {
      token("<return>");
      i += end;
    } else if (c == ' ' || c == '\t') {
      if (!gap) out += '\n';
      gap = true;
      ++i;
    } else {
      out += c;
      gap = false;
      ++i;
    }
  }
  return out;
}

std::string document_words(const Editor& ed) {
  std::string out;
  bool gap = true;
  auto part = [&] {
    if (!gap) out += '\n';
    gap = true;
  };
  // True while something other than a hyphen break or word cut has come since the last hard return
  // or page break.
  bool line_open = false;
  for (NodeRef n = next_node(ed, ed.doc.head); n != NoNode && !is_end_mark(ed, n); n = next_node(ed, n)) {
    if (is_word(ed, n)) {
      // Blanks typed past the end of a line stand inside a Word.
      for (char c : node_text(ed, n)) {
        if (c == ' ' || c == '\t') {
          part();
        } else {
          out += c;
          gap = false;
        }
      }
      line_open = true;
    } else if (is_hard_return(ed, n) || is_page_break(ed, n)) {
      part();
      out += is_page_break(ed, n) ? "<page>\n" : "<return>\n";
      line_open = false;
    } else if (!is_hyphen_break(ed, n) && !is_word_cut(ed, n)) {
      part();
      line_open = true;
    }
  }
  // A plain document's last line ends as its file's did, whether the
  // document holds that line end or not.
  if (line_open && ed.doc.format.form == DocumentForm::Plain && ed.doc.format.last_line_end) {
    part();
    out += "<return>\n";
  }
  return out;
}

}  // namespace quillora::test
