// The document's name and the file it stands for. A name typed at a prompt
// (or chosen from the directory list) is in DOS form and is resolved on the
// disk each time it is used; a name from the command line is the system's
// own spelling of a file, of any bytes and length, and is used as given.
#pragma once

#include <string_view>

#include "store/editor.hpp"

namespace quillora {

// The longest name the file-name prompts show or take.
inline constexpr std::size_t ShownNameLength = 45;

// A name in DOS form; empty for a document without a name.
void set_document_name(Editor& ed, std::string_view dos_name);
// A name from the command line: the file is found once (Disk::resolve_given)
// and kept; DocumentName shows it in code page 437, its end when it is long.
void set_given_name(Editor& ed, std::string_view host_name);
// The file the document's name stands for; not valid when it has none.
HostPath document_file(const Editor& ed);

}  // namespace quillora
