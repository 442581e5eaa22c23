/*
 * Checks the text form of a screen dump line by line, then the code page 437 conversions in both
 * directions, with the system's iconv as the reference. The last test covers the cells where glyph
 * and character part ways.
 */
#include "platform/screen_dump.hpp"

#include <gtest/gtest.h>
#include <iconv.h>

#include "platform/cp437.hpp"

namespace quillora {
namespace {

TEST(ScreenDump, RowsCursorAndSounds) {
  Screen s;
  s.clear(0x07);
  s.at(0, 0) = Cell{'A', 0x1F};
  s.at(0, 2) = Cell{0xB3, 0x07};
  s.at(24, 79) = Cell{'z', 0x70};
  s.cursor = HardwareCursor{3, 9, true};
  std::string dump = screen_dump(s, {Sound{0, 0}, Sound{524, 2}}, true);

  std::vector<std::string> lines;
  // Text after the last newline would be dropped, so the count below also shows that the final
  // line is ended.
  for (std::size_t at = 0, end; (end = dump.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(dump.substr(at, end - at));
  }
  // 25 text rows, the cursor, the sounds and 25 attribute rows make 52.
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[0], "A │");
  // Blanks at the end of a row are trimmed, so an empty row is an empty line.
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[24], std::string(79, ' ') + "z");
  EXPECT_EQ(lines[25], "cursor 3 9 on");
  EXPECT_EQ(lines[26], "sounds: bell tone:524:2");
  EXPECT_EQ(lines[27].substr(0, 6), "1f0707");
  EXPECT_EQ(lines[27].size(), 160u);
  // An attribute takes two hex digits, so position 156 is column 78: 07, then 70 for the last
  // cell.
  EXPECT_EQ(lines[51].substr(156), "0770");
}

TEST(Cp437, GlyphsMatchTheSystemCodePage) {
  iconv_t cd = iconv_open("UTF-8", "CP437");
  if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP437 in iconv";
  for (int b = 0x20; b <= 0xFF; ++b) {
    if (b == 0x7F) continue;  // shown as its PC glyph, not as DEL
    char in = static_cast<char>(b);
    char out[8] = {};
    char* inp = &in;
    char* outp = out;
    std::size_t inleft = 1, outleft = sizeof out;
    ASSERT_NE(iconv(cd, &inp, &inleft, &outp, &outleft), static_cast<std::size_t>(-1)) << b;
    // iconv moves outp past the last byte it wrote, which gives the length of the glyph.
    EXPECT_EQ(cp437_to_utf8(static_cast<std::uint8_t>(b)), std::string(out, outp)) << b;
    EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(static_cast<std::uint8_t>(b))), b) << b;
  }
  iconv_close(cd);
}

TEST(Cp437, ControlCellsShowTheirPcGlyphs) {
  EXPECT_EQ(cp437_to_utf8(0x00), " ");
  EXPECT_EQ(cp437_to_utf8(0x01), "☺");
  EXPECT_EQ(cp437_to_utf8(0x7F), "⌂");
  EXPECT_EQ(cp437_to_utf8(0xF9), "∙");
  EXPECT_EQ(cp437_to_utf8(0xE1), "ß");
  EXPECT_EQ(unicode_to_cp437(U'\u263A'), std::nullopt);  // typed control glyphs are no characters
  EXPECT_EQ(unicode_to_cp437(U'€'), std::nullopt);
}

}  // namespace
}  // namespace quillora
