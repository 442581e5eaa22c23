// How a file holds a document: the encoding of its characters, the bytes
// that end its lines, and its form. Inside, a document is always code page
// 437; a UTF-8 file holds the same bytes as the UTF-8 of their glyphs.
#pragma once

#include <optional>
#include <string>

namespace quillora {

enum class Encoding { Cp437, Utf8 };
enum class LineEnds { CrLf, Lf };
// Marked: the program's own format, the window's soft and hyphen breaks
// written as marks before the line end. Plain: the window's breaks are
// only shown, and a file loaded and saved unchanged keeps every byte.
enum class DocumentForm { Marked, Plain };

struct FileFormat {
  Encoding encoding = Encoding::Cp437;
  LineEnds line_ends = LineEnds::CrLf;
  DocumentForm form = DocumentForm::Marked;
  // Plain form: the text's last line is written with a line end (a file
  // whose last line had none keeps it that way).
  bool last_line_end = true;
  bool operator==(const FileFormat&) const = default;
};

// What the user asked for on the command line (--encoding, --line-ends)
// and what the locale says. The defaults are code page 437 and CR LF
// throughout, whatever a file holds.
struct FormatChoice {
  enum class Reading { Auto, Utf8, Cp437 };
  Reading encoding = Reading::Cp437;
  // Set: every document is written with these line ends; nothing: as the
  // file it was loaded from has them.
  std::optional<LineEnds> line_ends = LineEnds::CrLf;
  // The user's locale is UTF-8: new documents and plain ASCII files are
  // UTF-8 (with --encoding auto).
  bool utf8_locale = false;
  // Set: every document is in this form (--form); nothing: as its file is.
  std::optional<DocumentForm> form = std::nullopt;
};

class TextSurvey;

// A new document: UTF-8, LF and plain when UTF-8 was chosen, or with auto
// in a UTF-8 locale; code page 437, CR LF and marked otherwise. --line-ends
// and --form win.
FileFormat new_document_format(const FormatChoice& choice);
// How to read a file and write it back. UTF-8 only when the whole file is
// UTF-8 that code page 437 holds (a plain ASCII file as a new document);
// anything else is taken byte for byte. The line ends are those the file
// uses most; a file without any has those of a new document. The form is
// marked for a file that holds a soft-break mark at a line end, that is
// not UTF-8 and ends its lines with CR LF (a PC document), or that ends a
// line in CR CR LF (a block file); plain for any other.
FileFormat file_format(const FormatChoice& choice, const TextSurvey& survey);
// "UTF-8, LF, plain" as the user reads it.
std::string format_name(FileFormat format);

}  // namespace quillora
