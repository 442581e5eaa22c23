// The character set of the user's locale.
#pragma once

namespace quillora {

// Whether the locale the environment names (LC_ALL, LC_CTYPE, LANG) is
// UTF-8. A UTF-8 locale that is not installed still counts: the user's
// terminal and files are UTF-8 all the same. The program's own locale is
// left as it was.
bool user_locale_is_utf8();

}  // namespace quillora
