// The editor: every piece of program state in one object. The names of the
// state fields are the names the program's routines speak of.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/disk.hpp"
#include "platform/file_format.hpp"
#include "platform/platform.hpp"
#include "store/background_work.hpp"
#include "store/fixed_text.hpp"
#include "store/memory_pool.hpp"
#include "store/node_marks.hpp"
#include "store/page_index.hpp"
#include "store/screen_layout.hpp"
#include "store/store_reports.hpp"

namespace quillora {

using NodeRef = PoolRef;
inline constexpr NodeRef NoNode = NoBlock;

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
  MemoryPool pool;
  // Line counts within pages, kept until the chain changes.
  PageIndex page_index;
  // What the key waits run while no key is waiting (the print job); none
  // until start-up attaches it.
  BackgroundWork* background = nullptr;
  // Where the store's reports (free memory, out of memory) show; none
  // until the menu area is attached.
  StoreReports* reports = nullptr;
  // Remembered places that a deletion moves on (see NodeWatch).
  struct WatchedPlace {
    NodeRef* node;
    int* offset;  // into the node's text; may be absent
  };
  std::vector<WatchedPlace> node_watches;
  // Literal one-byte Words and word cuts (see NodeMarks).
  NodeMarks node_marks;
  // The files the document was loaded from (or refused) and saved to:
  // saving over one that has changed since, or whose text the document
  // does not wholly hold, asks with a warning (files/known_files).
  std::vector<KnownFile> known_files;
  // How files are read and new documents written (--encoding, --line-ends,
  // the locale), and the format the document is saved in: that of the file
  // it was loaded from, or a new document's.
  FormatChoice format_choice;
  FileFormat document_format;

  ScreenLayout layout;

  // The document chain and the cursor.
  NodeRef HeadNode = NoNode;
  NodeRef EndMark = NoNode;
  NodeRef CurrentNode = NoNode;
  int WordOffset = 0;
  int CursorRow = 0;
  int CursorCol = 9;
  int LineNumber = 1;
  int PageNumber = 1;

  // Layout, fixed while the program runs.
  static constexpr int LeftMargin = 9;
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
  // The document's text changed since it was last loaded or saved.
  bool Changed = false;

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
  // spooler, the whole word at the hyphen prompt, the block name the
  // file-name prompt takes.
  LineBuffer WorkLine;
};

}  // namespace quillora
