// The document file: lines of text ending in CR LF, where 0x0C, 0xF9 (or
// 0xF8 before the LF) and 0xC4 end a line at a page break, a soft break
// and a hyphen break. How its bytes become elements, and elements bytes.
#pragma once

#include "platform/text_file.hpp"
#include "store/editor.hpp"

namespace quillora {

// A file is read in pieces of at most this many characters.
inline constexpr std::size_t PieceLength = 253;

enum class ReadEnd { EndOfFile, ReadFailed, OutOfMemory };

// Inserts the file's elements one after another with insert_node, from
// CurrentNode on; stops at the end of the file, a read failure, or when
// memory runs out (Status set by the store).
ReadEnd insert_file_elements(Editor& ed, TextReader& file);

enum class WriteFailure { None, LineText, LineEnd };

// Writes every line of the document, from the first element to the end
// mark. Lines are written whole, however long.
WriteFailure write_document(const Editor& ed, TextWriter& file);

}  // namespace quillora
