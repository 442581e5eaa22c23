/*
 * Loads a file as the document, sends its misspelled words to standard output and turns the
 * outcome into an exit status. The dictionary is made ready first, so a missing one ends the run
 * before the file is opened.
 */
#include "shell/spell_mode.hpp"

#include <cstdio>
#include <string>

#include "shell/whole_document.hpp"
#include "spell/document_text.hpp"
#include "spell/spell_listing.hpp"

namespace quillora {
namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "quillora: %s\n", message.c_str());
  return 2;
}

}  // namespace

int spell_mode(Session& session, HeadlessPlatform& platform, const Options& options) {
  platform.answer_with(key::Esc);
  std::string why;
  session.spell.dictionary = options.dictionary;
  Speller* speller = ready_speller(session.spell, why);
  if (speller == nullptr) return fail(why);
  if (!load_whole_document(session, *options.spell_file, "check", why)) return fail(why);
  std::string out;
  std::size_t found =
      list_misspellings(session.ed, *speller, [&out](std::size_t line, std::string_view word) {
        out += std::to_string(line) + ": " + document_text_to_utf8(word) + "\n";
        // The list goes out whenever 65536 bytes or more have gathered, so a long one is not held
        // whole.
        if (out.size() >= 1 << 16) {
          std::fwrite(out.data(), 1, out.size(), stdout);
          out.clear();
        }
      });
  std::fwrite(out.data(), 1, out.size(), stdout);
  // Output that stdio still holds may fail only here; status 2 then replaces 0 or 1.
  if (std::fflush(stdout) != 0) return fail("cannot write the list");
  return found > 0 ? 1 : 0;
}

}  // namespace quillora
