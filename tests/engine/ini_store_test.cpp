/*
 * Checks that an IniStore gives back typed values by section and key, reads damaged content as
 * defaults, and saves by putting a new file in the old one's place, so that a failed save loses
 * nothing. The tests work through short-lived IniFile objects on a store and look at the file on
 * disk to see whether a save took place. Values that could not be saved stay in the store, which
 * serves them and tries again later.
 */
#include "engine/ini_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>

#include "engine/files.h"
#include "support/temporary_folder.h"

namespace kablumers {
namespace {

using namespace std::string_literals;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class IniStoreTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  // The folder "deep" does not exist at first, so the first save has to create it.
  const std::string path = folder / "deep/save.ini";
};

TEST_F(IniStoreTest, ValuesReadBackExactlyAndOnlyAChangeWrites) {
  IniStore store(path);
  IniFile(store).number({"a", "marker"});
  EXPECT_FALSE(std::filesystem::exists(path));
  IniFile(store).write({"a", "marker"}, 8'134'709);
  IniFile(store).write({"a", "version"}, 1.3);
  IniFile(store).write({"b", "word"}, "にほんご");

  IniStore again(path);
  EXPECT_EQ(IniFile(again).number({"a", "marker"}), 8'134'709);
  EXPECT_EQ(IniFile(again).number({"a", "version"}), 1.3);
  EXPECT_EQ(IniFile(again).text({"b", "word"}, ""), "にほんご");
  // Every save makes a new file while the old one is still there.
  const auto fileNumber = [&] {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_ino;
  };
  const auto written = fileNumber();
  // An equal value and a missing section change nothing, so neither may lead to a save.
  IniFile(again).write({"a", "version"}, 1.3);
  IniFile(again).deleteSection("absent");
  EXPECT_EQ(fileNumber(), written);

  // The store is already open and must notice that the file has changed beneath it. One plus sign
  // is accepted, while "+-5" and "++5" below are not numbers.
  replaceFile(path, "[a]\nskips = +5\n");
  EXPECT_EQ(IniFile(again).number({"a", "skips"}), 5);
}

TEST_F(IniStoreTest, WhatIsNoFiniteNumberReadsAsTheDefault) {
  for (const char* stored : {"", "many", "3 apples", "nan", "inf", "-inf", "1e999", "+-5", "++5"}) {
    replaceFile(path, "[a]\nn = "s + stored);
    IniStore store(path);
    EXPECT_EQ(IniFile(store).number({"a", "n"}, 6), 6) << stored;
  }
  // 1e300 is finite and so a valid number, but whole() has to limit it to its largest value.
  replaceFile(path, "[a]\nn = 1e300");
  IniStore store(path);
  EXPECT_EQ(IniFile(store).whole({"a", "n"}), IniFile::kLargestWhole);
}

TEST_F(IniStoreTest, StrangersSurviveARewriteAndDamageCostsOnlyItsLine) {
  // The s suffix keeps the zero byte, at which a plain literal would end. That line, "rubbish" and
  // the line without a key are dropped, while "[Mod" counts as a section despite its missing
  // bracket.
  replaceFile(path, "\xef\xbb\xbf[a]\r\nx=1\r\nrubbish\nb\0d=2\n=7\ny=3\n[empty]\n[Mod\nKey=v\n"s);
  IniStore store(path);
  IniFile(store).write({"a", "z"}, 4);
  EXPECT_EQ(readFile(path), "[Mod]\nKey = v\n\n[a]\nx = 1\ny = 3\nz = 4\n\n[empty]\n");
}

TEST_F(IniStoreTest, AFailedWriteKeepsTheOldFileIsReportedOnceAndIsTriedAgain) {
  replaceFile(path, "[a]\nx = 1\n");
  IniStore store(path);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit fullDisk{1000, usual.rlim_max};
  // Going over the size limit raises this signal, which would end the process. Ignored, it leaves
  // the write to fail with an error.
  std::signal(SIGXFSZ, SIG_IGN);

  CaptureStderr();
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  IniFile(store).write({"a", "long"}, std::string(2000, 'o'));
  // The 2000 letters are still waiting in the store, so this save exceeds the 1000 bytes as well,
  // but must not be reported again.
  IniFile(store).write({"a", "x"}, 2);
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(std::ranges::count(GetCapturedStderr(), '\n'), 1);
  EXPECT_EQ(readFile(path), "[a]\nx = 1\n");
  // A single entry means that the failed saves left no unfinished file beside the real one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "deep"), {}), 1);

  // Reading is enough to make the store try the waiting save again.
  IniFile(store).number({"a", "x"});
  EXPECT_TRUE(readFile(path).ends_with("x = 2\n"));
}

TEST_F(IniStoreTest, AFileThatCannotBeReadIsNeverReplaced) {
  const std::string loop = folder / "loop.ini";  // Unreadable even for root.
  std::filesystem::create_symlink(loop, loop);
  CaptureStderr();
  IniStore store(loop);
  IniFile(store).write({"a", "x"}, 1);
  EXPECT_NE(GetCapturedStderr().find(loop), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_symlink(loop));
  EXPECT_EQ(IniFile(store).number({"a", "x"}), 1);
}

}  // namespace
}  // namespace kablumers
