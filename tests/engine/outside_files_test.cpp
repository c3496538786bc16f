/*
 * Exercises path building, plain file access and atomic replacement on real files. Tests that
 * touch the disk work in a temporary folder of their own. Besides return values they check the
 * log: which failures are reported, at what level, and that file contents never show up there.
 * Folder listings serve to prove that no temporary file stays behind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "OutsideTempDir.h"
#include "engine/io/Files.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace engine;
using outside_test::TempDir;
using FilesTest = engine::testing::Fixture;

TEST_F(FilesTest, CombineAndConfine) {
  EXPECT_EQ(Files::combine("a", "b"), "a/b");
  EXPECT_EQ(Files::combine("a/", "b"), "a/b");
  // An absolute second part replaces the first.
  EXPECT_EQ(Files::combine("a", "/abs"), "/abs");
  EXPECT_EQ(Files::combine("", "b"), "b");
  EXPECT_EQ(Files::combine("a", ""), "a");

  // confine judges the relative path by its form: empty, dot and parent segments are refused, as
  // are absolute paths and backslashes. Even a/../x is refused, although it would resolve inside
  // the base.
  struct Case {
    const char* relative;
    bool allowed;
  } cases[] = {{"x.bin", true},   {"sub/x.bin", true}, {"", false},      {"/etc/passwd", false},
               {"../x", false},   {"a/../x", false},   {"a//x", false},  {"./x", false},
               {"a/", false},     {"a\\x", false},     {"..", false},    {"a/b/c", true}};
  for (const Case& c : cases) {
    auto out = Files::confine("/data", c.relative);
    EXPECT_EQ(out.has_value(), c.allowed) << c.relative;
    if (out) {
      EXPECT_EQ(*out, std::string("/data/") + c.relative);
    }
  }
  // The explicit length carries the zero byte into the view; a plain literal would end at "a" and
  // be allowed.
  EXPECT_FALSE(Files::confine("/data", std::string_view("a\0b", 3)));
}

TEST_F(FilesTest, WriteReadListRemove) {
  TempDir dir;
  const std::string nested = dir / "one/two";
  ASSERT_TRUE(Files::createDirectories(nested));
  EXPECT_TRUE(Files::directoryExists(nested));
  // Written out of order, with a folder added next, so the listing has to sort names and leave
  // folders out.
  for (const char* name : {"c.txt", "a.txt", "b.bin"}) ASSERT_TRUE(Files::writeAllText(nested + "/" + name, name));
  std::filesystem::create_directories(nested + "/zfolder");
  EXPECT_EQ(Files::listFiles(nested), (std::vector<std::string>{"a.txt", "b.bin", "c.txt"}));

  EXPECT_EQ(Files::readAllText(nested + "/a.txt"), "a.txt");
  const std::vector<std::uint8_t> bytes{0, 1, 2, 255};
  ASSERT_TRUE(Files::writeAllBytes(nested + "/b.bin", bytes));
  EXPECT_EQ(Files::readAllBytes(nested + "/b.bin"), bytes);
  EXPECT_TRUE(Files::exists(nested + "/b.bin"));
  EXPECT_FALSE(Files::exists(nested));  // a folder is not a file

  EXPECT_TRUE(Files::remove(nested + "/b.bin"));
  EXPECT_FALSE(Files::exists(nested + "/b.bin"));
  EXPECT_FALSE(Files::remove(nested + "/b.bin"));  // nothing left to remove: no line
  EXPECT_EQ(log().count(LogLevel::Warning) + log().count(LogLevel::Error), 0);

  // A missing file gives an empty result and a warning, while a write into a missing folder fails
  // with an error.
  EXPECT_FALSE(Files::readAllText(nested + "/missing.txt"));
  EXPECT_EQ(log().count(LogLevel::Warning, "missing.txt"), 1);
  EXPECT_TRUE(Files::listFiles(dir / "nowhere").empty());
  EXPECT_FALSE(Files::writeAllText(dir / "nowhere/x.txt", "secret contents"));
  EXPECT_EQ(log().expect(LogLevel::Error, "nowhere/x.txt"), 1);
  EXPECT_FALSE(log().contains("secret contents"));
}

// A write that fails part-way (at the write or at the rename) leaves the old file and no
// temporary file; a temporary file left behind by an earlier crash does not disturb a write.
TEST_F(FilesTest, InterruptedAtomicWriteKeepsTheOldFile) {
  TempDir dir;
  const std::string target = dir / "save.dat";
  ASSERT_TRUE(Files::writeAllText(target, "old"));
  for (auto fault : {Files::detail::WriteFault::Write, Files::detail::WriteFault::Rename}) {
    // Set again on each pass because a fault lasts for one write. Nothing clears it afterwards,
    // and the final write must succeed.
    Files::detail::injectWriteFault(fault);
    EXPECT_FALSE(Files::writeAllText(target, "new contents"));
    EXPECT_EQ(Files::readAllText(target), "old");
    EXPECT_EQ(Files::listFiles(dir.path()), std::vector<std::string>{"save.dat"});
  }
  EXPECT_EQ(log().expect(LogLevel::Error, "save.dat"), 2);
  EXPECT_FALSE(log().contains("new contents"));

  // Listings include names that start with a dot, as the last check shows, so the earlier ones
  // would have revealed a leftover temporary file.
  ASSERT_TRUE(Files::writeAllText(dir / ".save.dat.tmp-crash1", "half"));
  EXPECT_TRUE(Files::writeAllText(target, "new"));
  EXPECT_EQ(Files::readAllText(target), "new");
  EXPECT_EQ(Files::listFiles(dir.path()), (std::vector<std::string>{".save.dat.tmp-crash1", "save.dat"}));
}

}  // namespace
