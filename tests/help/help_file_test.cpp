// The help file built with the program: every page where the help screen
// looks for it, and whole on the screen.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "help/help_file_layout.hpp"
#include "shell/command_line.hpp"

namespace quillora {
namespace {

std::string built_help_file() {
  std::ifstream in(QUILLORA_HELP_FILE, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of the page at `offset` up to the next line that begins with
// "{", without the empty lines that pad it.
std::vector<std::string> page_at(const std::string& file, std::size_t offset) {
  std::vector<std::string> lines;
  std::istringstream in(file.substr(offset));
  for (std::string line; std::getline(in, line);) {
    if (!lines.empty() && line.starts_with(HelpPageMark)) break;
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

void expect_fits(const std::vector<std::string>& page, int first_row, int column,
                 const std::string& name) {
  EXPECT_LE(static_cast<int>(page.size()), HelpLastRow - first_row + 1) << name;
  for (const std::string& line : page) {
    EXPECT_LE(column + static_cast<int>(line.size()), HelpLastColumn + 1) << name << ": " << line;
  }
}

TEST(HelpFile, EveryTopicStandsAtItsOffsetAndFitsTheScreen) {
  std::string file = built_help_file();
  ASSERT_GT(file.size(), HelpTopicOffsets[13]);
  EXPECT_EQ(file.find('\r'), std::string::npos);

  std::vector<std::string> index = page_at(file, 0);
  ASSERT_FALSE(index.empty());
  EXPECT_EQ(index[0], "{Quillora help");
  expect_fits(index, HelpIndexRow, HelpIndexColumn, "index");
  std::string index_text;
  for (const std::string& line : index) index_text += line + "\n";

  for (int n = 1; n <= HelpTopicCount; ++n) {
    std::size_t at = HelpTopicOffsets[n - 1];
    std::string name = "topic " + std::to_string(n);
    ASSERT_EQ(file[at - 1], '\n') << name;
    std::vector<std::string> page = page_at(file, at);
    ASSERT_GE(page.size(), 3u) << name;
    ASSERT_EQ(page[0][0], HelpPageMark) << name;
    expect_fits(page, HelpTopicRow, HelpTopicColumn, name);
    // The index lists the topic by its number and title.
    std::string entry = std::to_string(n) + "  " + page[0].substr(1);
    EXPECT_NE(index_text.find(entry), std::string::npos) << entry;
  }
}

// The options a text names: "-h", "--memory", ... wherever they begin a
// word or follow a comma.
std::set<std::string> options_named(const std::string& text) {
  static const std::regex option(R"((^|[\s,])(--?[a-zA-Z][-a-zA-Z]*))");
  std::set<std::string> names;
  for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) {
    names.insert((*it)[2]);
  }
  return names;
}

TEST(HelpFile, CommandLineTopicNamesEveryOptionOfTheUsage) {
  constexpr int CommandLineTopic = 14;
  std::string file = built_help_file();
  ASSERT_GT(file.size(), HelpTopicOffsets[CommandLineTopic - 1]);
  std::string topic;
  for (const std::string& line : page_at(file, HelpTopicOffsets[CommandLineTopic - 1])) {
    topic += line + "\n";
  }
  std::set<std::string> in_topic = options_named(topic);
  std::set<std::string> in_usage = options_named(UsageText);
  ASSERT_GT(in_usage.size(), 10u);
  for (const std::string& name : in_usage) EXPECT_TRUE(in_topic.count(name)) << "topic lacks " << name;
  for (const std::string& name : in_topic) EXPECT_TRUE(in_usage.count(name)) << "usage lacks " << name;
}

}  // namespace
}  // namespace quillora
