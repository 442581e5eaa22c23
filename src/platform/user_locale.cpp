/*
 * Finds whether the environment's locale uses UTF-8 by switching LC_CTYPE to it, asking for its
 * codeset and switching back; the locale's name decides only when the switch fails.
 */
#include "platform/user_locale.hpp"

#include <langinfo.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace quillora {
namespace {

// The locale name that rules character types, as the C library picks it.
std::string named_locale() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty value counts as unset, so the next variable is tried.
    if (value && *value) return value;
  }
  return {};
}

bool names_utf8(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.find("utf-8") != std::string::npos || name.find("utf8") != std::string::npos;
}

}  // namespace

bool user_locale_is_utf8() {
  // Copied because a later setlocale may overwrite the string returned here.
  std::string before = std::setlocale(LC_CTYPE, nullptr);
  bool utf8 = std::setlocale(LC_CTYPE, "") ? std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0
                                           : names_utf8(named_locale());
  std::setlocale(LC_CTYPE, before.c_str());
  return utf8;
}

}  // namespace quillora
