/*
 * Writes the fixture's affix and word files in the encoding asked for, while environment variables
 * held as members point at them and at a private configuration directory.
 */
#include "support/spell_fixture.hpp"

#include <iconv.h>

#include <stdexcept>

namespace quillora::test {
namespace {

std::string in_encoding(const std::string& encoding, const std::string& utf8) {
  if (encoding == "UTF-8") return utf8;
  iconv_t cd = iconv_open(encoding.c_str(), "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no iconv for " + encoding);
  std::string in = utf8, out(utf8.size() * 4, '\0');
  char* in_at = in.data();
  char* out_at = out.data();
  std::size_t in_left = in.size(), out_left = out.size();
  iconv(cd, &in_at, &in_left, &out_at, &out_left);
  iconv_close(cd);
  // iconv has lowered out_left by the bytes it wrote, so what remains is the unused tail of the
  // buffer.
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace

// config_ is declared before config_home_ and so is already built when that member reads it.
SpellFixture::SpellFixture(const TempDir& dir, const std::string& encoding)
    : config_(dir.path() + "/config"),
      dicpath_("DICPATH", dir.path() + "/dict"),
      config_home_("XDG_CONFIG_HOME", config_) {
  dir.make_directory("dict");
  dir.write(std::string("dict/") + Name + ".aff", in_encoding(encoding, fixture_aff(encoding)));
  dir.write(std::string("dict/") + Name + ".dic", in_encoding(encoding, fixture_dic()));
}

}  // namespace quillora::test
