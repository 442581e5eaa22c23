/*
 * Checks the name rules that need no file system: wildcard matching, shortening names for a list
 * or a given width, splitting off a drive letter, and converting between code page 437 and UTF-8.
 * The functions are called directly with strings and keep nothing between calls in these tests, so
 * the cases can stand in any order.
 */
#include "platform/dos_path.hpp"

#include <gtest/gtest.h>

namespace quillora {
namespace {

// "*.*" also takes names without a dot, and "*." takes only those. "?" stands for one character,
// and what follows a star still has to match, so "A*Z" refuses "ABCZY".
TEST(DosPath, WildcardsMatchAsOnDos) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.*", "LETTER.TXT", true},     {"*.*", "README", true},
      {"*.*", "archive.tar.gz", true}, {"*.TXT", "letter.txt", true},
      {"*.TXT", "letter.doc", false},  {"*.TXT", "LETTER", false},
      {"LETTER.*", "LETTER", true},    {"LETTER.*", "letter.bak", true},
      {"*.", "README", true},          {"*.", "README.TXT", false},
      {"?.TXT", "A.TXT", true},        {"?.TXT", "AB.TXT", false},
      {"CH??.DOC", "ch01.doc", true},  {"!BLOCK.TXT", "!block.txt", true},
      {"A*Z", "ABCZ", true},           {"A*Z", "ABCZY", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wildcard_match(c.pattern, c.name), c.match) << c.pattern << " ~ " << c.name;
  }
}

// The limit is 12 characters. A short extension is kept: "a_very_" and "~" make 8, ".txt" the
// other 4. With ".markdown" that leaves no room, so the name is cut to 11 characters and "~".
TEST(DosPath, LongNamesAreShortenedForTheList) {
  struct Case {
    const char* name;
    const char* shown;
  } cases[] = {
      {"LETTER.TXT", "LETTER.TXT"},
      {"exactly12.ch", "exactly12.ch"},
      {"a_very_long_filename.txt", "a_very_~.txt"},
      {"README.markdown", "README.mark~"},
      {".profile_long_name", ".profile_lo~"},
  };
  for (const Case& c : cases) EXPECT_EQ(short_name(c.name), c.shown) << c.name;
}

// The dots count towards the width: 16 leaves 13 characters of the end, "ers/jones.txt". At a
// width of 3 or less only dots are left, as many as fit.
TEST(DosPath, LongNamesAreShownByTheirEnd) {
  struct Case {
    const char* name;
    std::size_t width;
    const char* shown;
  } cases[] = {
      {"letter.txt", 10, "letter.txt"},
      {"/home/ann/letters/jones.txt", 16, "...ers/jones.txt"},
      {"/home/ann/letters/jones.txt", 13, ".../jones.txt"},
      {"abcdef", 3, "..."},
      {"abcdef", 2, ".."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown_end(c.name, c.width), c.shown) << c.name << " in " << c.width;
  }
}

// The letter comes back in upper case, and 0 means no drive. A digit before the colon is no drive
// letter.
TEST(DosPath, DriveLettersAreSplitOff) {
  EXPECT_EQ(split_drive("b:\\docs\\x.txt").drive, 'B');
  EXPECT_EQ(split_drive("b:\\docs\\x.txt").path, "\\docs\\x.txt");
  EXPECT_EQ(split_drive("C:x").path, "x");
  EXPECT_EQ(split_drive("LETTER.TXT").drive, 0);
  EXPECT_EQ(split_drive("1:x").drive, 0);
}

TEST(DosPath, NamesConvertBetweenCodePage437AndUtf8) {
  EXPECT_EQ(dos_to_host("\x8E"
                        "RGER.TXT"),
            "\xC3\x84RGER.TXT");  // Ä
  EXPECT_EQ(host_to_dos("\xC3\x84RGER.TXT"),
            "\x8E"
            "RGER.TXT");
  // No CP437 character, and a byte that is no UTF-8: both "?".
  EXPECT_EQ(host_to_dos("a\xE2\x82\xACz"), "a?z");  // €
  // A valid character gives one "?" however many bytes it has, so the three bytes of the euro sign
  // above become one, while a stray byte gets its own.
  EXPECT_EQ(host_to_dos("a\xFFz"), "a?z");
  // An overlong form is no character: each of its bytes is passed over.
  EXPECT_EQ(host_to_dos("a\xE0\x81\x81z"), "a???z");
  EXPECT_EQ(host_to_dos("a\xC3"), "a?");  // cut short at the end
  EXPECT_TRUE(same_name_ignoring_case("!BLOCK.TXT", "!block.txt"));
  // A name that is only the beginning of the other is not the same.
  EXPECT_FALSE(same_name_ignoring_case("BLOCK.TXT", "BLOCK.TX"));
}

}  // namespace
}  // namespace quillora
