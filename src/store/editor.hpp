// The editor: the document, the cursor, the screen's layout, and the state
// of editing that every command shares. State that belongs to one command
// family lives in its folder (print/, search/) and the shell holds it.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/disk.hpp"
#include "platform/file_format.hpp"
#include "platform/platform.hpp"
#include "store/background_work.hpp"
#include "store/fixed_text.hpp"
#include "store/cursor.hpp"
#include "store/document.hpp"
#include "store/screen_layout.hpp"
#include "store/store_reports.hpp"

namespace quillora {

// Element kinds, as insert_separator takes them.
enum NodeKind : int {
  PageBreak = 1,
  SoftBreak = 2,
  HardReturn = 3,
  HyphenBreak = 4,
  TabMark = 5,
  Blank = 6,
  Word = 9,
  // A soft break inside a word longer than a line: a line end on screen,
  // nothing in the file.
  WordCut = 10,
};

// How much of a file's text the document holds.
enum class FileHeld { Whole, Part, None };

// A file the document was loaded from or saved to, as it stood then.
struct KnownFile {
  HostPath path;
  FileStamp stamp;
  FileHeld held = FileHeld::Whole;
};

struct Editor {
  Editor(Platform& platform, Disk& disk, std::size_t pool_bytes);
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  Platform& platform;
  Screen& screen;
  Disk& disk;
  Document doc;
  Cursor cursor;
  // What the key waits run while no key is waiting (the print job); none
  // until start-up attaches it.
  BackgroundWork* background = nullptr;
  // Where the store's reports (free memory, out of memory) show; none
  // until the menu area is attached.
  StoreReports* reports = nullptr;
  // The files the document was loaded from (or refused) and saved to:
  // saving over one that has changed since, or whose text the document
  // does not wholly hold, asks with a warning (files/known_files).
  std::vector<KnownFile> known_files;
  // How files are read and new documents written (--encoding, --line-ends,
  // the locale).
  FormatChoice format_choice;

  ScreenLayout layout;

  // Layout, fixed while the program runs.
  static constexpr int LeftMargin = TextLeftMargin;
  static constexpr int RightMargin = 74;
  static constexpr int WrapColumn = RightMargin - 7;
  static constexpr int LinesPerPage = 52;

  bool InsertMode = true;  // false: replace mode
  Key LastKey;
  Key PreviousKey;
  // A file is being loaded: the free memory is shown once at the end.
  bool LoadingFlag = false;
  // Characters typed at the end of the document and not yet stored (main loop).
  int PendingCount = 0;

  // The document's name as the prompts show and take it (DOS form). A name
  // from the command line is shown here, cut to fit, while `given_file`
  // holds the file it names exactly (set through store/document_name).
  NameBuffer DocumentName;
  HostPath given_file;
  NameBuffer DirectoryPattern;

  // The word the insert editor is editing (editing/edit_line), its own
  // buffer; nothing else writes it.
  LineBuffer EditLine;
  // A second work line: a printed row as the re-flow lays it out for the
  // spooler, the block name the file-name prompt takes.
  LineBuffer WorkLine;
};

}  // namespace quillora
