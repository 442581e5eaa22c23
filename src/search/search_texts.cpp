#include "search/search_texts.hpp"

namespace quillora {

// Until find and replace is built no text is remembered.
void forget_search_texts(Editor&) {}

}  // namespace quillora
