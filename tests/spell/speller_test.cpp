// The speller over a fixture dictionary: verdicts, suggestions, the words
// ignored and added, the user's word list on disk, and dictionaries in
// another character set than the document's.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "spell/dictionary_files.hpp"
#include "spell/spell_state.hpp"
#include "support/environment_variable.hpp"
#include "support/spell_fixture.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::SpellFixture;
using test::TempDir;

// The reason travels in the exception because a function that returns a reference can't use the
// ASSERT macros, which return nothing. GoogleTest reports what was thrown, so a fixture that fails
// to load shows its cause.
Speller& fixture_speller(SpellState& state) {
  state.dictionary = SpellFixture::Name;
  std::string why;
  Speller* speller = ready_speller(state, why);
  if (speller == nullptr) throw std::runtime_error(why);
  return *speller;
}

TEST(Speller, VerdictsAndSuggestionsInTheDocumentsCharacters) {
  // The dictionary in UTF-8 and in ISO 8859-1: the document's code page
  // 437 "café" (é is 0x82) is found in both.
  for (const char* encoding : {"UTF-8", "ISO8859-1"}) {
    TempDir dir;
    SpellFixture fixture(dir, encoding);
    SpellState state;
    Speller& speller = fixture_speller(state);
    for (int pass = 0; pass < 2; ++pass) {  // the second from what is kept
      EXPECT_TRUE(speller.is_correct("cat")) << encoding;
      EXPECT_TRUE(speller.is_correct("The")) << encoding;
      EXPECT_TRUE(speller.is_correct("don't")) << encoding;
      EXPECT_TRUE(speller.is_correct("caf\x82")) << encoding;
      EXPECT_FALSE(speller.is_correct("teh")) << encoding;
      EXPECT_FALSE(speller.is_correct("cafe\x82")) << encoding;
    }
    std::vector<std::string> suggestions = speller.suggestions("teh", 8);
    // An ASSERT, since the next line reads element 0 and must not run on an empty list.
    ASSERT_FALSE(suggestions.empty()) << encoding;
    EXPECT_EQ(suggestions[0], "the") << encoding;
    // The whole list is compared: one suggestion, with é as the single byte 0x82 whichever
    // character set the dictionary is in.
    EXPECT_EQ(speller.suggestions("cafx", 8), std::vector<std::string>{"caf\x82"}) << encoding;
    // Only the upper limit is checked here; no suggestion at all would pass too.
    EXPECT_LE(speller.suggestions("wrod", 1).size(), 1u) << encoding;
  }
}

TEST(Speller, IgnoredWordsAreKnownUntilTheEndAddedOnesForGood) {
  TempDir dir;
  SpellFixture fixture(dir);
  {
    // This state ends with the block, so what the second one knows beyond the dictionary comes
    // from the list on disk.
    SpellState state;
    Speller& speller = fixture_speller(state);
    EXPECT_FALSE(speller.is_correct("wrold"));
    speller.ignore_all("wrold");
    EXPECT_TRUE(speller.is_correct("wrold"));
    // The list and its directory are made by the first Add.
    EXPECT_TRUE(speller.add("Quillora"));
    EXPECT_TRUE(speller.add("caf\x82s"));
    EXPECT_TRUE(speller.is_correct("Quillora"));
  }
  // The list is in UTF-8, in the order of adding: 0x82 went in and é is written as two bytes. The
  // ignored "wrold" is not there.
  EXPECT_EQ(dir.read("config/quillora/words"), "Quillora\ncafés\n");
  SpellState next_run;
  Speller& speller = fixture_speller(next_run);
  EXPECT_FALSE(speller.is_correct("wrold"));
  EXPECT_TRUE(speller.is_correct("Quillora"));
  EXPECT_TRUE(speller.is_correct("caf\x82s"));
}

// The user's own list keeps every byte it had: a word is added after them.
TEST(Speller, AddingKeepsTheListAsItWas) {
  struct Case {
    std::string before, after;
  };
  // A last line without its newline gets one first, or "zed" and "wrold" would run together as
  // "zedwrold". The carriage return and the byte 0xFF, which is no UTF-8, stay as they were.
  const std::vector<Case> cases = {
      {"", "wrold\n"},
      {"zed\n# note\n", "zed\n# note\nwrold\n"},
      {"zed", "zed\nwrold\n"},
      {"zed\r\n\xff\n", "zed\r\n\xff\nwrold\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    SpellFixture fixture(dir);
    dir.make_directory("config/quillora");
    dir.write("config/quillora/words", c.before);
    SpellState state;
    Speller& speller = fixture_speller(state);
    // With the empty list "zed" is unknown, so in the other cases it is the list that makes it
    // known, even when its line ends in a carriage return or in nothing.
    EXPECT_EQ(speller.is_correct("zed"), c.before.starts_with("zed")) << c.before;
    EXPECT_TRUE(speller.add("wrold"));
    EXPECT_EQ(dir.read("config/quillora/words"), c.after);
  }
}

TEST(Speller, AListThatCantBeReadIsNotWrittenOver) {
  TempDir dir;
  SpellFixture fixture(dir);
  dir.make_directory("config/quillora");
  dir.write("config/quillora/words", "zed\n");
  // Mode 0 takes reading and writing from the owner too.
  ASSERT_EQ(chmod(fixture.words_path().c_str(), 0), 0);
  SpellState state;
  Speller& speller = fixture_speller(state);
  bool root = geteuid() == 0;  // root reads it all the same
  EXPECT_EQ(speller.add("wrold"), root);
  EXPECT_TRUE(speller.is_correct("wrold"));  // known for this run
  // Readable again, so that the test itself can look at what is in the list.
  chmod(fixture.words_path().c_str(), 0600);
  EXPECT_EQ(dir.read("config/quillora/words"), root ? "zed\nwrold\n" : "zed\n");
}

TEST(SpellDictionary, ChosenElseTheLocalesLanguageElseEnglish) {
  struct Case {
    std::optional<std::string> chosen, lc_all, lang;
    std::string name;
  };
  // LC_ALL goes before LANG, and a name loses its character set and modifier:
  // "fr_FR.ISO-8859-1@euro" gives "fr_FR". "C" names no language, so English stands in.
  const std::vector<Case> cases = {
      {"en_GB", "de_DE.UTF-8", "fr_FR", "en_GB"},
      {{}, "de_DE.UTF-8", "fr_FR", "de_DE"},
      {{}, {}, "fr_FR.ISO-8859-1@euro", "fr_FR"},
      {{}, "C", "C.UTF-8", "en_US"},
      {{}, {}, {}, "en_US"},
  };
  for (const Case& c : cases) {
    // Both are given in each case, set or not, so that the locale of whoever runs the test doesn't
    // decide the result.
    test::EnvironmentVariable lc_all("LC_ALL", c.lc_all), lang("LANG", c.lang);
    EXPECT_EQ(dictionary_name(c.chosen), c.name) << c.lang.value_or("-");
  }
}

TEST(SpellDictionary, FoundInDicpathFirstThenTheSystemsDirectory) {
  TempDir dir;
  dir.make_directory("one");
  dir.make_directory("two");
  // Directory "one" has the .dic without its .aff, so the search has to go on to "two", which has
  // both.
  for (const char* file : {"one/xx.dic", "two/xx.aff", "two/xx.dic"}) dir.write(file, "");
  // The empty entry between the two colons gives no directory in the list.
  test::EnvironmentVariable dicpath("DICPATH", dir.path() + "/one::" + dir.path() + "/two");
  std::vector<std::string> directories = dictionary_directories();
  EXPECT_EQ(directories, (std::vector<std::string>{dir.path() + "/one", dir.path() + "/two",
                                                   "/usr/share/hunspell"}));
  auto found = find_dictionary("xx", directories);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->aff, dir.path() + "/two/xx.aff");
  // Seen from "one", this path leads to the pair in "two", which exists: it is the name that is
  // refused, not a missing file.
  EXPECT_FALSE(find_dictionary("../two/xx", directories));
  EXPECT_FALSE(find_dictionary("zz_NONE", directories));

  SpellState state;
  state.dictionary = "zz_NONE";
  std::string why;
  EXPECT_EQ(ready_speller(state, why), nullptr);
  // The same words that F7 shows in the menu area when there is no dictionary.
  EXPECT_EQ(why, "No zz_NONE dictionary in $DICPATH or /usr/share/hunspell");
}

TEST(SpellDictionary, PersonalListUnderTheConfigDirectory) {
  test::EnvironmentVariable home("HOME", "/home/u");
  {
    // While both variables are set, this one wins and HOME is not used.
    test::EnvironmentVariable config("XDG_CONFIG_HOME", "/cfg");
    EXPECT_EQ(personal_words_path(), "/cfg/quillora/words");
  }
  // Unset, it leaves the .config directory under HOME.
  test::EnvironmentVariable config("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(personal_words_path(), "/home/u/.config/quillora/words");
}

}  // namespace
}  // namespace quillora
