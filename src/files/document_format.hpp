// The document file: lines of text ending in CR LF. A 0x0C is a page
// break; in the marked form 0xF9 (or 0xF8 before a bare LF) and 0xC4 at
// the very end of a line end it at a soft break and a hyphen break;
// anywhere else, and in the plain form everywhere, they are text. How its
// bytes become elements, and elements bytes.
#pragma once

#include "platform/text_file.hpp"
#include "store/editor.hpp"

namespace quillora {

enum class ReadEnd { EndOfFile, ReadFailed, OutOfMemory };

// How the loader takes a file's bytes: in the file's form; in the plain
// form, with each line end that is not the document's own kept as it
// stands, or (a paste) all taken as the document's.
struct FileReading {
  DocumentForm form = DocumentForm::Marked;
  bool keep_line_ends = false;
};
// A file of `form` loaded into the document: its line ends are kept unless
// --line-ends writes them all alike.
FileReading file_reading(const Editor& ed, DocumentForm form);

// Inserts the file's elements one after another where the cursor stands,
// the cursor following them as store/cursor_changes puts one in; stops at
// the end of the file, a read failure, or when memory runs out (the user
// has been told). A word longer than a line is cut into Words with a
// WordCut between them. The file must hold no 0x00 byte: no text of the
// document can hold one. A file in the plain form holds no breaks but its
// line ends and page breaks, and every byte of it is kept (see FileLoader).
ReadEnd insert_file_elements(Editor& ed, TextReader& file, FileReading reading = {});

enum class WriteFailure { None, LineText, LineEnd };

// Writes every line of the document, from the first element to the end
// mark, in the document's form. Lines are written whole, however long.
WriteFailure write_document(const Editor& ed, TextWriter& file);

}  // namespace quillora
