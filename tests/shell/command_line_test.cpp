/*
 * Checks how a list of arguments becomes a set of options and how bad ones are turned down. The
 * tests pass parse_command_line a list without the program's name: success gives an options
 * object, failure an empty optional with the reason in the error string. The file to open is read
 * back through command_tail, which puts a blank before it. The memory size parser and the default
 * pool size are also tested by themselves.
 */
#include "shell/command_line.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/memory_block.hpp"
#include "store/memory_pool.hpp"

namespace quillora {
namespace {

TEST(CommandLine, OptionsAndTheFile) {
  std::string error;
  // A value may follow as the next argument or after "=". Only the first "=" parts the option from
  // its value, so "--drive=B=/x" gives the value "B=/x", which is then split again into B and /x.
  // The drive letter is made upper case: "a" comes back as 'A'.
  auto o = parse_command_line({"--mono", "--memory", "640K", "--drive", "a=/tmp/a", "--drive=B=/x",
                               "--keys=k.txt", "--headless", "--dump", "out.txt", "--dump-attrs",
                               "--printer", "|lp -o raw", "LETTER.TXT"},
                              error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->display, DisplayChoice::Mono);
  EXPECT_EQ(o->memory, 640u * 1024u);
  // The count must hold before the two entries are indexed, hence ASSERT and not EXPECT.
  ASSERT_EQ(o->drives.size(), 2u);
  EXPECT_EQ(o->drives[0], (std::pair<char, std::string>{'A', "/tmp/a"}));
  EXPECT_EQ(o->drives[1], (std::pair<char, std::string>{'B', "/x"}));
  EXPECT_EQ(o->keys_file, "k.txt");
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->dump_file, "out.txt");
  EXPECT_TRUE(o->dump_attrs);
  EXPECT_EQ(o->printer, "|lp -o raw");
  EXPECT_EQ(o->printer_encoding, std::nullopt);  // the document's own
  EXPECT_EQ(command_tail(*o), " LETTER.TXT");
  EXPECT_EQ(parse_command_line({"--printer-encoding", "cp437"}, error)->printer_encoding,
            PrinterEncoding::Cp437);
  EXPECT_EQ(parse_command_line({"--printer-encoding=utf-8"}, error)->printer_encoding,
            PrinterEncoding::Utf8);
}

// A 30 MB text file needs about 160 MB of pool: the default reserves the
// machine's memory (untouched until used) rather than a fixed 64M.
TEST(CommandLine, TheDefaultPoolIsThePhysicalMemoryUpToWhatThePoolReaches) {
  std::string error;
  // Without --memory the field stays unset, so a caller can tell "not given" from a size.
  EXPECT_EQ(parse_command_line({"FILE"}, error)->memory, std::nullopt);
  std::size_t physical = physical_memory_bytes();
  EXPECT_EQ(default_pool_bytes(), std::min(physical, MemoryPool::MaxCapacity));
  // On a machine with 1 GiB or less the default may rightly be smaller, so the lower bound is
  // checked only above that.
  if (physical > (1u << 30)) {
    EXPECT_GE(default_pool_bytes(), std::size_t{1} << 30);
  }
}

// The messages are compared whole. A value given to a plain switch ("--mono=yes") makes the option
// unknown; a missing value and an empty one ("--keys=") get different messages; of two files, the
// second is named.
TEST(CommandLine, BadInputIsRefusedWithAReason) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option: --frobnicate"},
      {{"--mono=yes"}, "unknown option: --mono=yes"},
      {{"--memory"}, "option --memory needs a value"},
      {{"--memory", "lots"}, "bad value for --memory: 'lots'"},
      {{"--memory", "0"}, "bad value for --memory: '0'"},
      {{"--memory", "10X"}, "bad value for --memory: '10X'"},
      {{"--drive", "AB"}, "bad value for --drive: 'AB'"},
      {{"--keys="}, "bad value for --keys: ''"},
      {{"one", "two"}, "only one file can be named: two"},
      {{"-x"}, "unknown option: -x"},
      {{"--encoding", "latin1"}, "bad value for --encoding: 'latin1'"},
      {{"--line-ends=cr"}, "bad value for --line-ends: 'cr'"},
      {{"--form", "marks"}, "bad value for --form: 'marks'"},
      {{"--printer-encoding", "latin1"}, "bad value for --printer-encoding: 'latin1'"},
      {{"-"}, "unknown option: -"},
      {{"-hV"}, "unknown option: -hV"},
      {{"-h=1"}, "unknown option: -h=1"},
  };
  for (const Case& c : cases) {
    // A new string for each case, so a message from the case before can't satisfy the comparison.
    std::string error;
    EXPECT_FALSE(parse_command_line(c.args, error));
    EXPECT_EQ(error, c.error);
  }
}

// Suffixes count in powers of 1024 and in either case: "64m" is 64 * 1048576 = 67108864. "99999G"
// is refused although it would fit in 64 bits.
TEST(CommandLine, MemorySizes) {
  EXPECT_EQ(parse_memory_size("100000"), 100000u);
  EXPECT_EQ(parse_memory_size("64m"), 64u << 20);
  EXPECT_EQ(parse_memory_size("1G"), 1u << 30);
  EXPECT_EQ(parse_memory_size("99999G"), std::nullopt);
  EXPECT_EQ(parse_memory_size("-5"), std::nullopt);
}

// After "--" a leading dash belongs to the file name; without it "-x" is an unknown option.
TEST(CommandLine, DoubleDashEndsTheOptions) {
  std::string error;
  auto o = parse_command_line({"--", "--odd-name"}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(command_tail(*o), " --odd-name");
  o = parse_command_line({"--", "-x"}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(command_tail(*o), " -x");
}

TEST(CommandLine, EncodingLineEndsAndForm) {
  std::string error;
  auto o = parse_command_line({"FILE"}, error);
  // An encoding not given has a value of its own, Auto, while line ends and form stay unset.
  EXPECT_EQ(o->encoding, FormatChoice::Reading::Auto);
  EXPECT_EQ(o->line_ends, std::nullopt);
  EXPECT_EQ(o->form, std::nullopt);
  o = parse_command_line({"--encoding", "utf-8", "--line-ends=crlf", "--form=marked"}, error);
  EXPECT_EQ(o->encoding, FormatChoice::Reading::Utf8);
  EXPECT_EQ(o->line_ends, LineEnds::CrLf);
  EXPECT_EQ(o->form, DocumentForm::Marked);
  o = parse_command_line({"--encoding=cp437", "--line-ends", "lf", "--form", "plain"}, error);
  EXPECT_EQ(o->encoding, FormatChoice::Reading::Cp437);
  EXPECT_EQ(o->line_ends, LineEnds::Lf);
  EXPECT_EQ(o->form, DocumentForm::Plain);
}

TEST(CommandLine, ShortFormsOfHelpAndVersion) {
  std::string error;
  EXPECT_TRUE(parse_command_line({"-h"}, error)->help);
  EXPECT_TRUE(parse_command_line({"-V"}, error)->version);
}

}  // namespace
}  // namespace quillora
