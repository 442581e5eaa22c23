// An editor over a scratch directory that reads and writes files as the
// program does with a given choice of encoding, line ends and form.
#pragma once

#include <string>

#include "files/load_file.hpp"
#include "platform/file_format.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace quillora::test {

struct FileEditing {
  explicit FileEditing(const FormatChoice& choice) {
    h.ed.format_choice = choice;
    h.ed.doc.format = new_document_format(choice);
    h.start_editing();
  }
  // The file named, loaded as at start-up.
  void load(const std::string& name) {
    h.ed.DocumentName.assign(name);
    load_file(h.ed, LoadMode::StartUp);
  }
  // `typed`, then Alt-S over the document's own name, replacing the file
  // that is there.
  void save_over(std::string typed = "") {
    h.run(typed + (dir.exists(h.ed.DocumentName.str()) ? "<A-s><Enter>y" : "<A-s><Enter>"));
  }

  TempDir dir;
  Harness h;
};

}  // namespace quillora::test
