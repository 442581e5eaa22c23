// quillora --spell FILE: the file's misspelled words, one a line as
// "LINE: WORD" on standard output, and the end.
#pragma once

#include "platform/headless_platform.hpp"
#include "shell/command_line.hpp"
#include "shell/session.hpp"

namespace quillora {

// The session is fresh, over the headless front end. 0 when every word is
// spelled right, 1 when any is not; 2 with a message on standard error
// when the file can't be read or no dictionary is found.
int spell_mode(Session& session, HeadlessPlatform& platform, const Options& options);

}  // namespace quillora
