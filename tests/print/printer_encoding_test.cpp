/*
 * Converts each text twice: to the PC set, where what cannot be shown becomes a question mark, and
 * to UTF-8, where even malformed bytes pass unchanged.
 */
#include "print/printer_encoding.hpp"

#include <gtest/gtest.h>

namespace quillora {
namespace {

TEST(PrinterEncoding, TextForAPrinterOfThePcSet) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string cp437;
  };
  // Some literals are split because a hex escape takes in every hex digit after it: "\x1b" "E" in
  // one piece would read as a single escape.
  const Case cases[] = {
      {"ASCII and control codes as they are", "Page 1\f\r\n\x1b" "E", "Page 1\f\r\n\x1b" "E"},
      {"Latin letters", "Café über", "Caf\x82 \x81" "ber"},
      {"box drawing and signs", "┌─┐ ½ ° ß", "\xda\xc4\xbf \xab \xf8 \xe1"},
      {"Greek beta prints as the sharp s", "β", "\xe1"},
      {"no-break space", "a\xc2\xa0" "b", "a\xff" "b"},
      {"one ? a character the set lacks", "€5 “q” — ř", "?5 ?q? ? ?"},
      {"CJK and emoji", "日本 😀", "?? ?"},
      {"a combining mark is a character of its own", "e\xcc\x81", "e?"},
      {"bytes that make no character", "a\xff" "b\xe2\x82", "a?b?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(printer_bytes(c.utf8, PrinterEncoding::Cp437), c.cp437) << c.name;
    EXPECT_EQ(printer_bytes(c.utf8, PrinterEncoding::Utf8), c.utf8) << c.name;
  }
}

}  // namespace
}  // namespace quillora
