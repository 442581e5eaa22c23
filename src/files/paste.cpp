#include "files/paste.hpp"

#include <optional>
#include <utility>

#include "display/menu_area.hpp"
#include "display/redisplay.hpp"
#include "files/text_insertion.hpp"

namespace quillora {

void paste_text(Editor& ed, std::string text) {
  if (text.empty()) return;
  TextReader pasted(std::move(text));
  std::optional<TextSurvey> survey = pasted.survey();
  if (!survey || survey->holds_nul()) {
    ed.platform.bell();
    return;
  }
  // Terminals send UTF-8 whatever the document's encoding, as they do for
  // typed characters. The text is read in the document's form, its line
  // ends as the document's.
  Encoding encoding = survey->cp437_in_utf8() ? Encoding::Utf8 : Encoding::Cp437;
  ed.LoadingFlag = true;
  insert_exactly_at_cursor(ed, pasted, encoding, {ed.doc.format.form, false});
  ed.LoadingFlag = false;
  show_free_memory(ed);
  redisplay(ed);
  ed.LastKey = Key();
}

}  // namespace quillora
