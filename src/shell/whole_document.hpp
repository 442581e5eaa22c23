// A file loaded whole as the document, for the modes that read a file and
// end (--print, --spell): every question the program would ask is answered
// with Esc.
#pragma once

#include <string>
#include <string_view>

#include "shell/session.hpp"

namespace quillora {

// A fresh session's document made the file's text. False with a one-line
// reason in `why` ("cannot `verb` FILE: ..." for a file with NUL bytes).
bool load_whole_document(Session& session, const std::string& path, std::string_view verb,
                         std::string& why);

}  // namespace quillora
