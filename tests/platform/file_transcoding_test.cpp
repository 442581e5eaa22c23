#include "platform/file_transcoding.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/text_survey.hpp"

namespace quillora {
namespace {

std::string utf8_form(std::uint8_t byte, FileFormat format = {Encoding::Utf8, LineEnds::Lf}) {
  const ByteForm& form = byte_forms(format)[byte];
  return std::string(form.bytes, form.length);
}

// All of `text` read in pieces of `size` bytes.
std::string read_in_pieces(Utf8Reading& reading, std::string_view text, std::size_t size) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); at += size) out += reading.decode(text.substr(at, size));
  out += reading.finish();
  return out;
}

// Every byte comes back from its UTF-8 form, so a UTF-8 file read and
// written again is unchanged.
TEST(FileTranscoding, EveryByteComesBackFromItsUtf8Form) {
  std::string all, written;
  for (int b = 1; b < 256; ++b) {
    all += static_cast<char>(b);
    written += utf8_form(static_cast<std::uint8_t>(b));
  }
  Utf8Reading reading;
  EXPECT_EQ(read_in_pieces(reading, written, written.size()), all);
  EXPECT_TRUE(reading.whole());

  EXPECT_EQ(utf8_form(0xC4), "─");  // a hyphen break
  EXPECT_EQ(utf8_form(0xF9), "∙");  // a soft break
  EXPECT_EQ(utf8_form(0x82), "é");
  EXPECT_EQ(utf8_form(0xE1), "ß");
  // Control codes, tabs and page breaks are themselves, not their glyphs.
  EXPECT_EQ(utf8_form('\t'), "\t");
  EXPECT_EQ(utf8_form('\f'), "\f");
  EXPECT_EQ(utf8_form(0x01), "\x01");
  EXPECT_EQ(utf8_form('\n'), "\n");
  EXPECT_EQ(utf8_form('\n', {Encoding::Utf8, LineEnds::CrLf}), "\r\n");
  EXPECT_EQ(utf8_form(0x82, {Encoding::Cp437, LineEnds::Lf}), "\x82");
}

TEST(FileTranscoding, ReadingIsTheSameWhereverThePiecesEnd) {
  const std::string text = "Café ─ Grüße ∙ 𝄞 ř\xFF end";
  Utf8Reading whole_text;
  std::string expected = read_in_pieces(whole_text, text, text.size());
  EXPECT_EQ(expected, "Caf\x82 \xC4 Gr\x81\xE1" "e \xF9 𝄞 ř\xFF end");
  EXPECT_FALSE(whole_text.whole());
  for (std::size_t size = 1; size < 6; ++size) {
    Utf8Reading reading;
    EXPECT_EQ(read_in_pieces(reading, text, size), expected) << size;
  }
}

// What is no character code page 437 has comes through as it is.
TEST(FileTranscoding, BytesThatAreNoCharacterComeThroughAsTheyAre) {
  struct Case {
    std::string text;
    std::string read;  // empty: the text as it is
  } cases[] = {
      {"plain", ""},
      {"\xC3\xA9", "\x82"},  // é
      {"\xC3", ""},            // cut off at the end
      {"\xC3(", ""},           // a lead byte without its continuation
      {"\xC0\xAF", ""},        // overlong
      {"\xED\xA0\x80", ""},    // a surrogate
      {"\xE2\x82\xAC", ""},    // €, which code page 437 lacks
      {"\xE2\x98\xBA", ""},    // ☺, the glyph of 0x01, which is written as 0x01
      {"\xCE\xB2", ""},        // β: typed as ß, but ß is what is written back
  };
  for (const Case& c : cases) {
    Utf8Reading reading;
    bool changed = !c.read.empty();
    EXPECT_EQ(read_in_pieces(reading, c.text, 1), changed ? c.read : c.text) << c.text;
    EXPECT_EQ(reading.whole(), changed || c.text == "plain") << c.text;
  }
}

TEST(TextSurvey, NulBytesUtf8AndLineEnds) {
  struct Case {
    std::string text;
    bool nul, cp437_in_utf8, beyond_ascii;
    std::size_t crlf, lf;
  } cases[] = {
      {"", false, true, false, 0, 0},
      {"a\r\nb\r\n", false, true, false, 2, 0},
      {"a\nb\n\r\n", false, true, false, 1, 2},
      {"a\rb", false, true, false, 0, 0},  // CR alone: neither
      {std::string("a\0b", 3), true, true, false, 0, 0},
      {"Gr\xC3\xBC\xC3\x9F" "e\n", false, true, true, 0, 1},
      {"\x82t\x82\r\n", false, false, true, 1, 0},       // code page 437 bytes
      {"\xC5\x99\n", false, false, true, 0, 1},           // ř
  };
  for (const Case& c : cases) {
    // Pieces of one byte: a CR and its LF, or a character, in two pieces.
    TextSurvey survey;
    for (char ch : c.text) survey.add(std::string_view(&ch, 1));
    survey.finish();
    EXPECT_EQ(survey.holds_nul(), c.nul) << c.text;
    EXPECT_EQ(survey.cp437_in_utf8(), c.cp437_in_utf8) << c.text;
    EXPECT_EQ(survey.beyond_ascii(), c.beyond_ascii) << c.text;
    EXPECT_EQ(survey.crlf_ends(), c.crlf) << c.text;
    EXPECT_EQ(survey.lf_ends(), c.lf) << c.text;
  }
}

TEST(FileFormat, HowAFileIsReadAndWrittenBack) {
  using Reading = FormatChoice::Reading;
  constexpr auto Plain = DocumentForm::Plain;
  constexpr auto Marked = DocumentForm::Marked;
  constexpr FileFormat Utf8Lf{Encoding::Utf8, LineEnds::Lf, Plain};
  constexpr FileFormat Utf8CrLf{Encoding::Utf8, LineEnds::CrLf, Plain};
  constexpr FileFormat Cp437Lf{Encoding::Cp437, LineEnds::Lf, Plain};
  constexpr FileFormat Cp437CrLf{Encoding::Cp437, LineEnds::CrLf, Plain};
  constexpr FileFormat PcDocument{Encoding::Cp437, LineEnds::CrLf, Marked};
  const FormatChoice Auto{Reading::Auto, std::nullopt, true};
  const FormatChoice AutoNotUtf8Locale{Reading::Auto, std::nullopt, false};
  const FormatChoice Utf8{Reading::Utf8, std::nullopt, false};
  const FormatChoice Cp437{Reading::Cp437, std::nullopt, true};
  const FormatChoice AutoCrLf{Reading::Auto, LineEnds::CrLf, true};
  const FormatChoice MarkedForm{Reading::Auto, std::nullopt, true, Marked};
  const FormatChoice PlainForm{Reading::Auto, std::nullopt, false, Plain};
  auto without_last_line_end = [](FileFormat format) {
    format.last_line_end = false;
    return format;
  };
  auto marked = [](FileFormat format) {
    format.form = DocumentForm::Marked;
    return format;
  };
  struct Case {
    FormatChoice choice;
    std::string text;
    FileFormat format;
  } cases[] = {
      {Auto, "caf\xC3\xA9\n", Utf8Lf},
      {Auto, "caf\xC3\xA9\r\n", Utf8CrLf},
      {AutoNotUtf8Locale, "caf\xC3\xA9\n", Utf8Lf},
      {Auto, "plain\r\n", Utf8CrLf},                // ASCII follows the locale
      {AutoNotUtf8Locale, "plain\n", Cp437Lf},
      {AutoNotUtf8Locale, "plain\r\n", Cp437CrLf},   // ASCII is no PC document
      {Utf8, "plain\n", Utf8Lf},
      {Auto, "caf\x82\r\n", PcDocument},             // no UTF-8: bytes
      {Auto, "caf\x82\n", Cp437Lf},
      {Auto, "\xC5\x99\n", Cp437Lf},                 // ř: bytes
      {Cp437, "caf\xC3\xA9\n", Cp437Lf},
      {Auto, "no line end", without_last_line_end(Utf8Lf)},  // as a new document
      {AutoNotUtf8Locale, "no line end", without_last_line_end(Cp437CrLf)},
      {Auto, "a\nb\nc\r\n", Utf8Lf},                 // the most used
      {AutoCrLf, "a\nb\n", Utf8CrLf},
      // Soft-break marks at a line end, as the file is read; a block file.
      {Auto, "soft\xE2\x88\x99\nwrap\n", marked(Utf8Lf)},
      {Auto, "soft\xF9\r\nwrap\r\n", PcDocument},
      {Auto, "\xE2\x88\x99 bullet\n", Utf8Lf},
      {Auto, "box \xE2\x94\x80\xE2\x94\x80\n", Utf8Lf},  // "─" is no soft break
      {Auto, "one\r\r\ntwo\r\n", marked(Utf8CrLf)},
      {MarkedForm, "plain\n", marked(Utf8Lf)},
      {PlainForm, "caf\x82\r\n", Cp437CrLf},
  };
  for (const Case& c : cases) {
    // Pieces of one byte: a mark and its line end in other pieces.
    TextSurvey survey;
    for (char ch : c.text) survey.add(std::string_view(&ch, 1));
    survey.finish();
    EXPECT_EQ(file_format(c.choice, survey), c.format) << c.text;
  }
  EXPECT_EQ(new_document_format(Auto), Utf8Lf);
  EXPECT_EQ(new_document_format(AutoNotUtf8Locale), PcDocument);
  EXPECT_EQ(new_document_format(Cp437), PcDocument);
  EXPECT_EQ(new_document_format(FormatChoice{}), PcDocument);
  EXPECT_EQ(new_document_format(MarkedForm), marked(Utf8Lf));
  EXPECT_EQ(format_name(Utf8Lf), "UTF-8, LF, plain");
  EXPECT_EQ(format_name(PcDocument), "CP437, CR LF, marked");
}

}  // namespace
}  // namespace quillora
