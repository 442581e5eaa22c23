// The tiny dictionary of the spelling tests, as the text of its two files
// (in UTF-8), for the tests that write it where a program will read it.
#pragma once

#include <string>
#include <string_view>

namespace quillora::test {

inline constexpr const char* FixtureDictionary = "xx_TEST";

// The words the fixture dictionary knows.
inline constexpr std::string_view FixtureWords =
    "a\nthe\ncat\nsat\non\nmat\ndon't\nexample\nworld\nword\ncafé\nis\n";

// `encoding` is only named: the caller converts the words to it.
inline std::string fixture_aff(const std::string& encoding = "UTF-8") {
  // REP: "teh" is suggested "the" first.
  return "SET " + encoding + "\nTRY esianrtolcdugmphbyfvkwzé'\nREP 1\nREP teh the\n";
}

inline std::string fixture_dic() {
  std::size_t count = 0;
  for (char c : FixtureWords) count += c == '\n';
  return std::to_string(count) + "\n" + std::string(FixtureWords);
}

}  // namespace quillora::test
