// A tiny dictionary that a test writes, so that spelling tests do not
// depend on the dictionaries installed; the environment points at it and
// at a word list of the test's own while the fixture lives.
#pragma once

#include <string>
#include <string_view>

#include "support/environment_variable.hpp"
#include "support/temp_dir.hpp"

namespace quillora::test {

// The words the fixture dictionary knows.
inline constexpr std::string_view FixtureWords =
    "a\nthe\ncat\nsat\non\nmat\ndon't\nexample\nworld\nword\ncafé\nis\n";

class SpellFixture {
 public:
  static constexpr const char* Name = "xx_TEST";
  // Writes the dictionary in the character set `encoding` names (the words
  // above converted to it) under dir/dict; the word list is
  // dir/config/quillora/words.
  explicit SpellFixture(const TempDir& dir, const std::string& encoding = "UTF-8");
  std::string words_path() const { return config_ + "/quillora/words"; }

 private:
  std::string config_;
  EnvironmentVariable dicpath_;
  EnvironmentVariable config_home_;
};

}  // namespace quillora::test
