// make_help_file SOURCE_DIR OUTPUT: builds the help file from index.txt and
// the topic pages 01-*.txt .. 14-*.txt of SOURCE_DIR. Exits with status 1,
// leaving no output, when a page can't be had or does not fit.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "help_file_builder.hpp"

namespace fs = std::filesystem;
using namespace quillora;

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "make_help_file: %s\n", message.c_str());
  return 1;
}

bool read_text(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  text = out.str();
  return in.good() || in.eof();
}

// The one file of the directory whose name starts with the topic's two
// digits and a "-"; empty when there is none or more than one.
fs::path topic_file(const fs::path& dir, int topic, std::string& error) {
  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "%02d-", topic);
  fs::path found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(".txt")) continue;
    if (!found.empty()) {
      error = "two pages for topic " + std::to_string(topic) + ": " + found.filename().string() +
              " and " + name;
      return {};
    }
    found = entry.path();
  }
  if (found.empty())
    error = "no page for topic " + std::to_string(topic) + " (" + prefix + "*.txt)";
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: make_help_file SOURCE_DIR OUTPUT");
  fs::path dir = argv[1], output = argv[2];
  std::string error;
  HelpSource source;
  try {
    if (!read_text(dir / "index.txt", source.index)) return fail("cannot read index.txt");
    for (int n = 1; n <= HelpTopicCount; ++n) {
      fs::path page = topic_file(dir, n, error);
      if (page.empty()) return fail(error);
      if (!read_text(page, source.topics[n - 1])) return fail("cannot read " + page.string());
    }
  } catch (const fs::filesystem_error& e) {
    return fail(e.what());
  }
  auto file = build_help_file(source, error);
  if (!file) return fail(error);

  fs::path temporary = output;
  temporary += ".new";
  std::ofstream out(temporary, std::ios::binary);
  out << *file;
  out.close();
  std::error_code ec;
  if (out) fs::rename(temporary, output, ec);
  if (!out || ec) {
    fs::remove(temporary, ec);
    return fail("cannot write " + output.string());
  }
  return 0;
}
