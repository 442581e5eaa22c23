#include "shell/opening.hpp"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "display/menu_area.hpp"
#include "files/load_file.hpp"
#include "platform/dos_path.hpp"
#include "store/chain.hpp"
#include "store/document_name.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

constexpr const char* NewFileNotice = "New file";

std::string date_and_time(const DateTime& t) {
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute);
  return text;
}

std::string_view last_component(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The text just loaded from the document's file gives way to the rescue
// file's. Nothing else is in the pool yet (no key has been read), so it
// starts again empty; the document keeps its name, and differs from its
// file now.
void load_rescue(Editor& ed, const HostPath& rescue) {
  ed.doc.pool.reset();
  new_head_node(ed);
  make_empty_document(ed);
  ed.cursor.offset = 0;
  ed.cursor.row = 0;
  ed.cursor.col = ed.LeftMargin;
  ed.cursor.line = 1;
  ed.cursor.page = 1;
  clear_window(ed.screen, ed.layout.text_window);
  ed.doc.changed = !load_file(ed, LoadMode::StartUp, rescue);
}

// Shows the notice until a key is waiting, and gives that key; it stays
// for the next wait.
Key notice_until_key(Editor& ed, std::string_view text) {
  show_notice(ed, text);
  Key next = peek_key(ed);
  redraw_menu(ed);
  return next;
}

}  // namespace

Opening open_named_file(Editor& ed) {
  HostPath file = document_file(ed);
  if (file.valid() && ed.disk.missing(file)) return Opening::NewFile;
  ed.LastKey = Key();
  bool not_loaded = load_file(ed, LoadMode::StartUp);
  ed.doc.changed = false;  // the document is what its file holds
  return not_loaded || ed.LastKey == key::Esc ? Opening::NotLoaded : Opening::Loaded;
}

std::string rescue_notice(const RescueFile& rescue, int width) {
  std::string before = "Unsaved work from " + date_and_time(rescue.written.local) + " is in ";
  constexpr std::string_view After = ": Alt-L loads it";
  int room = width - static_cast<int>(before.size() + After.size());
  std::string name = host_to_dos(last_component(rescue.path.path));
  return before + shown_end(name, static_cast<std::size_t>(std::max(room, 0))) + std::string(After);
}

void tell_of_opening(Editor& ed, Opening opening) {
  if (std::optional<RescueFile> rescue = newer_rescue_file(ed.disk, document_file(ed))) {
    if (notice_until_key(ed, rescue_notice(*rescue, notice_width(ed))) == scan::AltL) {
      read_key(ed);
      load_rescue(ed, rescue->path);
    }
  } else if (opening == Opening::NewFile) {
    notice_until_key(ed, NewFileNotice);
  }
}

}  // namespace quillora
