// Loading: choosing the file, the place in the document where it goes,
// and the finish.
#include "files/load_file.hpp"

#include <optional>
#include <string>

#include "display/line_navigation.hpp"
#include "display/menu_area.hpp"
#include "display/redisplay.hpp"
#include "files/document_format.hpp"
#include "files/file_messages.hpp"
#include "display/file_name_prompt.hpp"
#include "platform/disk.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

// Where the file goes: after `node`; with start_after the cursor ends on
// the first loaded element rather than on the anchor.
struct Anchor {
  NodeRef node;
  bool start_after;
};

// Why an opened (or not) file can't be loaded; nothing when it can.
const char* load_refusal(OpenResult opened, const TextReader& file) {
  // A file that is there but can't be read ends the attempt the same way.
  if (opened == OpenResult::Missing) {
    return "ERROR...file not found.  ESC to cancel, ENTER to try again";
  }
  std::optional<bool> nul = opened == OpenResult::Opened ? file.holds('\0') : std::nullopt;
  if (!nul) return "ERROR...could not load.  ESC to cancel, ENTER to try again";
  // No text of the document can hold a 0x00: the file is refused whole
  // rather than loaded with bytes missing.
  if (*nul) return "ERROR...file holds NUL bytes.  ESC to cancel, ENTER to try again";
  return nullptr;
}

// Opens the file to load, asking again after a failed open. Nothing when
// it is open; else the command's result, the menu already redrawn.
std::optional<bool> open_file_to_load(Editor& ed, LoadMode mode, TextReader& file,
                                      HostPath& path) {
  int answer = mode == LoadMode::Prompt ? prompt_file_name(ed, LoadPrompt) : 1;
  for (;;) {
    if (answer == 0) {
      redraw_menu(ed);
      return false;
    }
    if (mode == LoadMode::StartUp && (ed.DocumentName.empty() || ed.DocumentName.at(0) == ' ')) {
      redraw_menu(ed);
      return true;
    }
    std::string name = answer == 2 ? DefaultBlockFile : ed.DocumentName.str();
    path = ed.disk.resolve(name);
    OpenResult opened = ed.disk.open_reader(path, file);
    open_prompt(ed);
    const char* refusal = load_refusal(opened, file);
    if (!refusal) return std::nullopt;
    file.close();
    show_message(ed, refusal);
    if (!wait_enter_or_esc(ed)) {
      redisplay(ed);
      redraw_menu(ed);
      return true;
    }
    answer = prompt_file_name(ed, LoadPrompt);
    mode = LoadMode::Prompt;
  }
}

// The cursor was on the break that ends the previous line: it goes to
// that line's end, and in front of a page break that starts its page.
void back_to_previous_line_end(Editor& ed) {
  ed.CursorRow -= 1;
  ed.LineNumber -= 1;
  ed.CursorCol = line_end_column(ed);
  if (ed.PageNumber > 1 && (ed.LineNumber < 1 || is_page_break(ed, ed.CurrentNode))) {
    ed.PageNumber -= 1;
    if (is_page_break(ed, ed.CurrentNode)) ed.CurrentNode = prev_node(ed, ed.CurrentNode);
    ed.LineNumber = line_in_page(ed);
    if (is_page_break(ed, ed.CurrentNode)) ed.CurrentNode = prev_node(ed, ed.CurrentNode);
  }
}

// Loaded text never runs into a word of the document.
Anchor choose_insertion_point(Editor& ed) {
  NodeRef& current = ed.CurrentNode;
  if (is_word(ed, current)) {
    ed.CursorCol += static_cast<int>(node_text(ed, current).size()) - ed.WordOffset;
    current = next_node(ed, current);
    ed.WordOffset = 0;
    if (!is_separator(ed, current)) insert_node(ed, Blank);
    return {current, false};
  }
  bool start_after = false;
  NodeRef before = prev_node(ed, current);
  if (before != NoNode && !is_head(ed, before) && !is_end_mark(ed, current)) {
    current = before;
    if (is_line_break(ed, current)) {
      back_to_previous_line_end(ed);
    } else if (is_blank(ed, current) || is_tab(ed, current)) {
      start_after = true;
    }
  } else if (is_end_mark(ed, current)) {
    current = before;
    start_after = true;
  }
  if (is_word(ed, current)) {
    ed.WordOffset = 0;
    insert_node(ed, Blank);
  }
  return {current, start_after};
}

void remember_incomplete_load(Editor& ed, const HostPath& path) {
  if (std::optional<FileId> id = ed.disk.identity(path)) ed.incomplete_loads.push_back(*id);
}

void finish_load(Editor& ed, Anchor anchor) {
  ed.EditLine.clear();
  NodeRef last = ed.CurrentNode;
  if (!is_end_mark(ed, last) && !ed.OutOfMemory) {
    // A file that ended inside a word stays apart from what follows.
    NodeRef after = next_node(ed, last);
    if ((is_word(ed, after) || is_end_mark(ed, after)) && is_word(ed, last)) {
      insert_node(ed, Blank);
    }
  }
  ed.CurrentNode = anchor.node;
  if (anchor.start_after && !is_end_mark(ed, anchor.node)) {
    ed.CurrentNode = next_node(ed, ed.CurrentNode);
  }
  if (is_head(ed, ed.CurrentNode)) ed.CurrentNode = next_node(ed, ed.CurrentNode);
}

}  // namespace

bool load_file(Editor& ed, LoadMode mode) {
  clear_window(ed.screen, ed.MenuWindow);
  ed.LoadingFlag = true;
  TextReader file;
  HostPath path;
  if (std::optional<bool> ended = open_file_to_load(ed, mode, file, path)) {
    ed.LoadingFlag = false;
    return *ended;
  }
  open_prompt(ed);
  show_message(ed, "Loading...");
  ed.OutOfMemory = false;

  Anchor anchor = choose_insertion_point(ed);
  ReadEnd end = insert_file_elements(ed, file);
  if (end == ReadEnd::ReadFailed) {
    go_to(ed.MenuWindow, 1, 10);
    write(ed.screen, ed.MenuWindow, "ERROR in loading...press any key to continue");
    ed.platform.wait_key();
  }
  // Saving over this file now would lose what was not read.
  if (end != ReadEnd::EndOfFile) remember_incomplete_load(ed, path);
  finish_load(ed, anchor);

  ed.LoadingFlag = false;
  show_free_memory(ed);
  file.close();
  redisplay(ed);
  redraw_menu(ed);
  ed.LastKey = 0;
  return false;
}

}  // namespace quillora
