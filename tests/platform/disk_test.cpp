/*
 * Runs Disk, its text streams and FileSearch against real files in a temporary directory. A test
 * lays out files through TempDir, turns a DOS-style or given name into a host path with Disk, then
 * opens, reads, writes, removes or lists by that path. The tests rely on relative names reaching
 * the files that TempDir wrote. Most expected values are exact paths or bytes, so the case of a
 * name and the line ends matter.
 */
#include "platform/disk.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/file_search.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::TempDir;

// Reads a whole file and puts each piece in brackets, so that a test sees where pieces end as well
// as what they hold.
std::string read_all(const Disk& disk, std::string_view name, std::size_t limit = 253) {
  TextReader reader;
  // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in a
  // function that returns a string.
  EXPECT_EQ(disk.open_reader(disk.resolve(name), reader), OpenResult::Opened);
  std::string out, piece(limit, '\0');
  std::size_t length = 0;
  // Any result but Piece ends the loop, so a test that has to tell a failure from the end calls
  // read_piece itself.
  while (reader.read_piece(piece.data(), limit, length) == ReadResult::Piece) {
    out += "[" + piece.substr(0, length) + "]";
  }
  return out;
}

TEST(Disk, NamesResolveIgnoringCaseComponentByComponent) {
  TempDir dir;
  dir.make_directory("Docs/Old");
  dir.write("Docs/Old/!block.txt", "x");
  dir.write("notes.txt", "x");
  Disk disk;
  struct Case {
    const char* dos;
    const char* host;
  } cases[] = {
      {"!BLOCK.TXT", "!BLOCK.TXT"},  // nothing matches: the name as typed
      {"DOCS\\OLD\\!BLOCK.TXT", "Docs/Old/!block.txt"},
      {"docs/old/!Block.Txt", "Docs/Old/!block.txt"},
      {"NOTES.TXT", "notes.txt"},
      {"docs\\New.Txt", "Docs/New.Txt"},  // a new file keeps the typed case
      {"c:Notes.txt", "notes.txt"},       // C: is the current directory
      {"C:\\NOTES.TXT", "notes.txt"},
  };
  for (const Case& c : cases) {
    // Both sides are compared as normal paths, so a leading "./" in the resolved path makes no
    // difference.
    EXPECT_EQ(std::filesystem::path(disk.resolve(c.dos).path).lexically_normal(),
              std::filesystem::path(c.host))
        << c.dos;
  }
  // Two names that differ only in case: the one typed when it is there,
  // else the first in byte order.
  dir.make_directory("twins");
  // The twins need a file system that tells case apart; elsewhere the second write would land in
  // the first file. For "ReadMe" neither spelling fits exactly, and README wins because 'R' (0x52)
  // sorts before 'r' (0x72).
  dir.write("twins/readme", "x");
  dir.write("twins/README", "x");
  EXPECT_EQ(std::filesystem::path(disk.resolve("TWINS\\readme").path).lexically_normal(), "twins/readme");
  EXPECT_EQ(std::filesystem::path(disk.resolve("TWINS\\README").path).lexically_normal(), "twins/README");
  EXPECT_EQ(std::filesystem::path(disk.resolve("TWINS\\ReadMe").path).lexically_normal(), "twins/README");
  EXPECT_FALSE(disk.resolve("").valid());
  // A directory alone is no file name, even though Docs exists.
  EXPECT_FALSE(disk.resolve("DOCS\\").valid());
  EXPECT_FALSE(disk.resolve("D:X.TXT").valid());  // no drive D:
}

// A name from the command line is the file system's own spelling: any
// bytes, any length, "\" a character like others. Only when nothing is
// there by that name is it matched ignoring case.
TEST(Disk, GivenNamesAreTakenAsTheyAre) {
  TempDir dir;
  // 124 bytes, far beyond the 8.3 form, and it has to come back uncut.
  const std::string long_name = std::string(120, 'n') + ".txt";
  dir.make_directory("Docs");
  for (const char* name : {"Docs/Letter.txt", "\xC3\xA9t\xC3\xA9.txt", "a\\b.txt", "\xE9t\xE9.txt"}) {
    dir.write(name, "x");
  }
  dir.write(long_name, "x");
  Disk disk;
  struct Case {
    std::string given, host;
  } cases[] = {
      {"\xC3\xA9t\xC3\xA9.txt", "\xC3\xA9t\xC3\xA9.txt"},  // UTF-8
      {"\xE9t\xE9.txt", "\xE9t\xE9.txt"},                      // Latin-1 bytes
      {"euro-\xE2\x82\xAC.txt", "euro-\xE2\x82\xAC.txt"},     // new: what code page 437 lacks
      {long_name, long_name},
      {"a\\b.txt", "a\\b.txt"},
      {"docs/LETTER.TXT", "Docs/Letter.txt"},
      {dir.path() + "/DOCS/letter.txt", dir.path() + "/Docs/Letter.txt"},
      {"DOCS\\LETTER.TXT", "DOCS\\LETTER.TXT"},  // no directory and a new file
      {"docs/new.txt", "docs/new.txt"},            // a new file keeps the name as given
      {"C:letter.txt", "C:letter.txt"},            // no drive letters
  };
  // Compared as plain strings, without normalising: a given name must not even gain a "./" in
  // front.
  for (const Case& c : cases) EXPECT_EQ(disk.resolve_given(c.given).path, c.host) << c.given;
  EXPECT_FALSE(disk.resolve_given("").valid());
}

TEST(Disk, MissingFilesAndModificationTimes) {
  TempDir dir;
  dir.make_directory("folder");
  dir.write("older", "x");
  dir.write("newer", "x");
  dir.set_mtime("older", 2025, 12, 31, 23, 59, 30);
  dir.set_mtime("newer", 2026, 1, 1, 0, 0, 0);
  Disk disk;
  // Only existence counts here: a directory and a device are there too, though open_reader refuses
  // both.
  for (const char* there : {"older", "folder", "/dev/null"}) {
    EXPECT_FALSE(disk.missing(HostPath{there})) << there;
  }
  // "older/x" runs through a regular file, which counts as missing just like a directory that is
  // not there.
  for (const char* not_there : {"nothing", "older/x", "nodir/x"}) {
    EXPECT_TRUE(disk.missing(HostPath{not_there})) << not_there;
  }
  std::optional<FileTime> older = disk.modified(HostPath{"older"});
  std::optional<FileTime> newer = disk.modified(HostPath{"newer"});
  ASSERT_TRUE(older && newer);
  // The two times are 30 seconds apart across a new year, so each smaller field of the newer one
  // is lower or equal while its year is higher. A comparison that did not put the year first would
  // fail. Equal times are not later than each other.
  EXPECT_TRUE(newer->later_than(*older));
  EXPECT_FALSE(older->later_than(*newer));
  EXPECT_FALSE(older->later_than(*older));
  const DateTime& t = older->local;
  EXPECT_EQ(std::vector<int>({t.year, t.month, t.day, t.hour, t.minute, t.second}),
            std::vector<int>({2025, 12, 31, 23, 59, 30}));
  EXPECT_FALSE(disk.modified(HostPath{"nothing"}));
}

TEST(Disk, DriveLettersNameTheirMappedDirectories) {
  TempDir dir;
  dir.make_directory("floppy");
  dir.write("floppy/LETTER.TXT", "x");
  Disk disk;
  // The letter may be given in either case, both when mapping and in a name, and "a:\\" starts at
  // the mapped directory.
  disk.map_drive('a', dir.path() + "/floppy");
  EXPECT_EQ(disk.resolve("A:letter.txt").path, dir.path() + "/floppy/LETTER.TXT");
  EXPECT_EQ(disk.resolve("a:\\letter.txt").path, dir.path() + "/floppy/LETTER.TXT");
  // drive_ready counts drives from 0, so 0 is A: and 1 is B:. free_bytes below counts from 1, so
  // there 1 is A: and 4 is D:. Mixing the two up asks about the neighbouring drive.
  EXPECT_TRUE(disk.drive_ready(0));
  EXPECT_FALSE(disk.drive_ready(1));  // B: unmapped
  // Mapping a directory that does not exist is accepted; drive_ready is what tells that it cannot
  // be used.
  disk.map_drive('B', dir.path() + "/missing");
  EXPECT_FALSE(disk.drive_ready(1));
  disk.map_drive('B', dir.path() + "/floppy/LETTER.TXT");  // not a directory
  EXPECT_FALSE(disk.drive_ready(1));
  EXPECT_GT(disk.free_bytes(1), 0u);
  EXPECT_GT(disk.free_bytes(0), 0u);
  EXPECT_EQ(disk.free_bytes(4), 0u);  // D: is not there
}

TEST(Disk, OpeningTellsMissingFromRefused) {
  TempDir dir;
  dir.make_directory("folder");
  dir.write("file", "x");
  Disk disk;
  TextReader reader;
  EXPECT_EQ(disk.open_reader(disk.resolve("nothing.txt"), reader), OpenResult::Missing);
  EXPECT_EQ(disk.open_reader(disk.resolve("nodir\\x.txt"), reader), OpenResult::Missing);
  // A path through a regular file is Missing, while a directory or a device that exists is
  // Refused.
  EXPECT_EQ(disk.open_reader(disk.resolve("file\\x.txt"), reader), OpenResult::Missing);
  EXPECT_EQ(disk.open_reader(disk.resolve("FOLDER"), reader), OpenResult::Refused);
  EXPECT_EQ(disk.open_reader(disk.resolve("/dev/null"), reader), OpenResult::Refused);
  EXPECT_EQ(disk.open_reader(disk.resolve("FILE"), reader), OpenResult::Opened);
}

TEST(Disk, TextStreamsDropCarriageReturnsAndEndAtControlZ) {
  TempDir dir;
  // The literal is split after \x1A because the "f" of "four" is a hex digit and would be taken
  // into the escape.
  dir.write("a.txt",
            "one\r\ntwo\r\n\r\nthree\x1A"
            "four\n");
  dir.write("b.txt", "abcdefgh\nxy");
  Disk disk;
  EXPECT_EQ(read_all(disk, "a.txt"), "[one\n][two\n][\n][three]");
  // With a limit of 3 the line feed counts as one of the three characters: "gh\n" fills a piece,
  // and the last line ends without one.
  EXPECT_EQ(read_all(disk, "b.txt", 3), "[abc][def][gh\n][xy]");
  EXPECT_EQ(disk.read_first_line("A.TXT", 99), "one");
  // The limit cuts the line, and the line end is never part of the result.
  EXPECT_EQ(disk.read_first_line("A.TXT", 2), "on");
  EXPECT_FALSE(disk.read_first_line("missing", 99));
}

TEST(Disk, ReadingGoesOnFromAByteOffset) {
  TempDir dir;
  // Byte offsets: "one" is 0 to 2, CR 3, LF 4, "two" 5 to 7, 0x1A 8, LF 9.
  dir.write("a.txt", "one\r\ntwo\x1A\nthree\n");
  Disk disk;
  TextReader reader;
  ASSERT_EQ(disk.open_reader(disk.resolve("a.txt"), reader), OpenResult::Opened);
  char piece[16];
  std::size_t length = 0;
  auto next = [&] {
    reader.read_piece(piece, sizeof piece, length);
    return std::string(piece, length);
  };
  // Offsets count the CR, and a seek past the 0x1A reads what follows it.
  ASSERT_TRUE(reader.seek(5));
  EXPECT_EQ(next(), "two");
  ASSERT_TRUE(reader.seek(9));
  EXPECT_EQ(next(), "\n");
  // Going back after a read that stopped at the 0x1A must clear that end, or nothing more would be
  // read.
  ASSERT_TRUE(reader.seek(0));
  EXPECT_EQ(next(), "one\n");
  // A reader that was never opened has nothing to seek in and says so.
  EXPECT_FALSE(TextReader().seek(0));
}

TEST(Disk, DataFilesComeFromTheCurrentDirectoryFirst) {
  TempDir dir;
  dir.make_directory("empty");
  dir.make_directory("share");
  dir.make_directory("later");
  dir.write("share/QX.HLP", "x");
  dir.write("later/qx.hlp", "x");
  Disk disk;
  // With no match the answer is the plain resolved name, so the caller still has a path to use.
  EXPECT_EQ(disk.find_data_file("qx.hlp"), disk.resolve("qx.hlp"));  // none anywhere
  // Directories are searched in the order added: "empty" is passed over, and "share" comes before
  // "later" although both hold the file.
  for (const char* sub : {"/empty", "/share", "/later"}) disk.add_data_directory(dir.path() + sub);
  EXPECT_EQ(disk.find_data_file("qx.hlp").path, dir.path() + "/share/QX.HLP");
  // The file appears after the earlier lookup and still wins, so each call has to look again and
  // not keep an old answer.
  dir.write("Qx.Hlp", "x");
  EXPECT_EQ(disk.find_data_file("qx.hlp").path, "Qx.Hlp");
}

TEST(Disk, ReadFailuresAreReported) {
  Disk disk;
  TextReader reader;
  // A regular file whose reads the system refuses.
  ASSERT_EQ(disk.open_reader(disk.resolve("/proc/self/mem"), reader), OpenResult::Opened);
  char piece[16];
  std::size_t length = 0;
  EXPECT_EQ(reader.read_piece(piece, sizeof piece, length), ReadResult::Failed);
}

TEST(Disk, WritingPutsOutLineFeedsAsCrLfAndKeepsTheExistingCase) {
  TempDir dir;
  dir.write("Report.TXT", "old");
  Disk disk;
  TextWriter out = disk.open_writer(disk.resolve("REPORT.TXT"));
  ASSERT_TRUE(out.is_open());
  // Line feeds are converted both inside a text and when they arrive in a call of their own.
  EXPECT_TRUE(out.write("a\nb"));
  EXPECT_TRUE(out.write("\n"));
  // finish has to come before the file is read back; its result reports whether the writing was
  // completed.
  EXPECT_TRUE(out.finish());
  EXPECT_EQ(dir.read("Report.TXT"), "a\r\nb\r\n");
  // One name left means that no second REPORT.TXT and no helper file stayed behind.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"Report.TXT"});
  EXPECT_FALSE(disk.open_writer(disk.resolve("Report.TXT\\x")).is_open());
}

TEST(Disk, Remove) {
  TempDir dir;
  dir.write("b.txt", "B");
  Disk disk;
  EXPECT_TRUE(disk.remove(disk.resolve("B.TXT")));
  // The name now matches nothing and resolves as typed, and removing a missing file reports false.
  EXPECT_FALSE(disk.remove(disk.resolve("B.TXT")));
  EXPECT_TRUE(dir.names().empty());
}

TEST(FileSearch, ListsMatchingRegularFilesWithPackedDates) {
  TempDir dir;
  dir.write("LETTER.TXT", "12345");
  dir.write("notes.txt", "");
  dir.write("other.doc", "");
  dir.write(".hidden.txt", "");
  dir.make_directory("sub.txt");
  dir.write("a_very_long_filename.txt", "x");
  dir.set_mtime("LETTER.TXT", 1991, 7, 14, 13, 45, 58);
  Disk disk;
  FileSearch search(disk);
  FoundFile f;
  // A set, because the file system gives names in no fixed order.
  std::set<std::string> names;
  for (bool more = search.first("*.TXT", f); more; more = search.next(f)) {
    names.insert(f.name);
    if (f.name == "LETTER.TXT") {
      EXPECT_EQ(f.size, 5u);
      // A packed date is years since 1980, month and day: 1991 gives 11. The time below holds
      // seconds in steps of two, so 58 becomes 29.
      EXPECT_EQ(f.date, (11 << 9) | (7 << 5) | 14);
      EXPECT_EQ(f.time, (13 << 11) | (45 << 5) | 29);
    }
    if (f.name == "a_very_~.txt") {
      EXPECT_EQ(f.full_name, "a_very_long_filename.txt");
    }
  }
  // Also proves that the checks inside the loop ran. The name with a leading dot and the directory
  // sub.txt are left out, although both end in .txt.
  EXPECT_EQ(names, (std::set<std::string>{"LETTER.TXT", "notes.txt", "a_very_~.txt"}));
  EXPECT_FALSE(search.first("*.XYZ", f));
  // An unmapped drive gives no match, not an error.
  EXPECT_FALSE(search.first("D:*.*", f));
}

TEST(FileSearch, SearchesTheDirectoryOfThePattern) {
  TempDir dir;
  dir.make_directory("Docs");
  dir.write("Docs/x.txt", "");
  dir.make_directory("floppy");
  dir.write("floppy/y.txt", "");
  Disk disk;
  disk.map_drive('B', dir.path() + "/floppy");
  FileSearch search(disk);
  FoundFile f;
  ASSERT_TRUE(search.first("DOCS\\*.*", f));
  EXPECT_EQ(f.name, "x.txt");
  EXPECT_FALSE(search.next(f));
  // A new first on the same object starts over in another directory; names come back without the
  // directory.
  ASSERT_TRUE(search.first("b:*.txt", f));
  EXPECT_EQ(f.name, "y.txt");
}

TEST(FileSearch, DatesBefore1980AreTheFirstDayOf1980) {
  std::tm t{};
  // tm_year counts from 1900, so this is 1970. The packed year starts at 1980 and cannot go below
  // 0, which leaves month 1, day 1: 33.
  t.tm_year = 70;
  t.tm_mon = 0;
  t.tm_mday = 1;
  EXPECT_EQ(pack_dos_date(t), (1 << 5) | 1);
  EXPECT_EQ(pack_dos_time(t), 0);
}

}  // namespace
}  // namespace quillora
