// A tiny dictionary that a test writes, so that spelling tests do not
// depend on the dictionaries installed; the environment points at it and
// at a word list of the test's own while the fixture lives.
#pragma once

#include <string>
#include <string_view>

#include "support/environment_variable.hpp"
#include "support/fixture_dictionary.hpp"
#include "support/temp_dir.hpp"

namespace quillora::test {

class SpellFixture {
 public:
  static constexpr const char* Name = FixtureDictionary;
  // Writes the dictionary in the character set `encoding` names under
  // dir/dict; the word list is
  // dir/config/quillora/words.
  explicit SpellFixture(const TempDir& dir, const std::string& encoding = "UTF-8");
  std::string words_path() const { return config_ + "/quillora/words"; }

 private:
  std::string config_;
  EnvironmentVariable dicpath_;
  EnvironmentVariable config_home_;
};

}  // namespace quillora::test
