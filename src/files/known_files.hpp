// The files the document was loaded from and saved to, as they stood
// then: what saving over one of them now would lose.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// What replacing a file with the document loses that the document lacks.
enum class ReplaceLoss {
  Nothing,
  ChangesOnDisk,  // the file was written or put in place since the document read or wrote it
  UnloadedRest,   // its load was cut short
  AllOfIt,        // its load was refused
};

// The document now holds `held` of the file at `path`, which stood as
// `stamp` when it was read.
void remember_file(Editor& ed, const HostPath& path, const FileStamp& stamp, FileHeld held);
// Every file the document was loaded from is in it whole.
bool holds_every_file_whole(const Editor& ed);
// What replacing the file at `path` would lose.
ReplaceLoss replacing_loses(const Editor& ed, const HostPath& path);
// The document was written to `path`, which stood as `before` (if it was
// there): the file is the document's own again, as it stands now.
void remember_saved(Editor& ed, const HostPath& path, const std::optional<FileStamp>& before);

}  // namespace quillora
