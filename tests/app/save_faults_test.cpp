/*
 * Checks that saved progress outlives kills, full disks, missing permissions, shared use and paths
 * that are no regular files. The fixture writes generation 1 into a fresh folder, and each fault
 * then has to leave one complete generation behind. Faults that touch the whole process, such as a
 * file size limit or another user, are set up in the child of a death test, while the parent
 * inspects the folder afterwards. The later tests let two games, and then two processes, write to
 * one file.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <csignal>
#include <filesystem>

#include "engine/files.h"
#include "flow/stages/stage_reader.h"
#include "foundation/save/progress.h"
#include "foundation/save/settings.h"
#include "play/stage_start.h"
#include "support/temporary_folder.h"
#include "support/test_game.h"

namespace kablumers {
namespace {

namespace fs = std::filesystem;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

constexpr int kStages = 80;

/// Gives every stage the same record, so that a mixture of two saves would show.
void saveGeneration(IniStore& store, int generation) {
  IniFile file(store);
  for (int level = 1; level <= kStages; ++level) {
    file.write(save::record(GameMode::normal, level), generation);
  }
}

class SaveFaults : public testing::Test {
 protected:
  SaveFaults() {
    IniStore store(path_);
    saveGeneration(store, 1);
  }

  int storedGeneration() const {
    IniStore store(path_);
    const IniFile file(store);
    const int first = file.whole(save::record(GameMode::normal, 1));
    for (int level = 2; level <= kStages; ++level) {
      // One level that differs from level 1 means that parts of two saves were mixed.
      EXPECT_EQ(file.whole(save::record(GameMode::normal, level)), first);
    }
    return first;
  }

  /// For a death test: launches the game, which saves at once, and plays on into a stage, which
  /// saves again. Succeeds when the player was told at once, and only once.
  [[noreturn]] void playAndExit(Language language, std::string_view told) const {
    TestGame game(folder_.path());
    game.global.language = language;
    game.run();
    const bool toldAtOnce = std::ranges::any_of(
        game.texts(), [&](const std::string& text) { return text.starts_with(told); });
    // Entering the next stage saves a second time, and the 200 steps leave time for the first
    // notice to go. A notice that still exists then counts as being told twice.
    game.global.level = 2;
    game.enter(Room::rChangeRoom);
    game.run(200);
    const bool toldOnce = !game.exists(Kind::oSaveNotice);
    // _Exit ends the child without running destructors or exit handlers. Code 0 means that the
    // player was told once and the stage is being played, 1 that one of these failed.
    std::_Exit(toldAtOnce && toldOnce && game.exists(Kind::oPlayerParent) ? 0 : 1);
  }

  /// For a death test: root reads and writes whatever it likes.
  static void giveUpRoot() {
    constexpr uid_t kNobody = 65534;
    testContent();  // The assets may lie where only root can read.
    // Code 2 keeps a failed change of user apart from a failed expectation, which exits with 1.
    if (::geteuid() == 0 && ::setuid(kNobody) != 0) std::_Exit(2);
  }

  void expectOnlyTheOldFile() const {
    EXPECT_EQ(storedGeneration(), 1);
    // The launched game would have added this word with its own save, so its absence shows that
    // nothing of that save arrived.
    EXPECT_EQ(readFile(path_).find("autosave"), std::string::npos);
    // One entry in the folder means that no half-written helper file stays beside the save.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), {}), 1);
  }

  TemporaryFolder folder_;
  std::string path_ = folder_ / "kablumers.ini";
};

TEST_F(SaveFaults, AKillWhileSavingLeavesTheOldFileOrTheNew) {
  constexpr int kKills = 200;
  Random random(7);
  int reached = 1;
  for (int kill = 0; kill < kKills; ++kill) {
    // The pipe carries no data. Its closing tells the parent that the child has finished its first
    // save.
    std::array<int, 2> started{};
    ASSERT_EQ(::pipe(started.data()), 0);
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      IniStore store(path_);
      // The child counts in its own copy of reached, so the parent's value stays at the generation
      // found after the previous kill. With 1 stored, the child saves 2, reports, and goes on with
      // 3, 4 and so on until it is killed.
      saveGeneration(store, ++reached);
      for (const int end : started) ::close(end);
      while (true) saveGeneration(store, ++reached);
    }
    ::close(started[1]);
    // The parent has to close its own writing end before it reads, or the read would wait for
    // ever. It then returns 0 for end of file once the child has closed its copy.
    char nothing = 0;
    EXPECT_EQ(::read(started[0], &nothing, 1), 0);
    ::close(started[0]);
    ::usleep(random.whole(0, 3000));
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);

    const int stored = storedGeneration();
    // The first save was finished before the kill, so the stored generation must be newer than the
    // last. A kill during the save of 5 may leave 4 or 5, but no mixture.
    ASSERT_GT(stored, reached);
    // The next child starts above what is really in the file, so the check for a newer generation
    // holds again.
    reached = stored;
  }
  IniStore nextRun(path_);
  // Opening the store once more has to clear away whatever the killed saves left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), {}), 1) << "leftovers stay";
}

TEST_F(SaveFaults, AFullDiskIsReportedAndTheGameGoesOn) {
  const auto fillDisk = [] {
    constexpr rlimit kHalfASave{600, 600};
    // By default the signal for passing the size limit kills the process. Ignored, it lets the
    // write fail with an error that the game can report.
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &kHalfASave);
  };
  // The comma puts the limit in force inside the child only. The pattern is anchored at both ends
  // and admits one line, so a second complaint about the later save would fail the test.
  EXPECT_EXIT((fillDisk(), playAndExit(Language::english, "THE GAME CANNOT BE SAVED")),
              testing::ExitedWithCode(0), "^kablumers: cannot save[^\n]*\n$");
  expectOnlyTheOldFile();
}

TEST_F(SaveFaults, AReadOnlyFolderIsReportedAndTheGameGoesOn) {
  fs::permissions(folder_.path(), static_cast<fs::perms>(0555));
  EXPECT_EXIT((giveUpRoot(), playAndExit(Language::japanese, "セーブできません")),
              testing::ExitedWithCode(0), "^kablumers: cannot save[^\n]*\n$");
  // The folder must be writable again before the fixture can remove it.
  fs::permissions(folder_.path(), fs::perms::owner_all);
  expectOnlyTheOldFile();
}

TEST_F(SaveFaults, AReadOnlySaveIsReportedLeftReadOnlyAndTheGameGoesOn) {
  const auto readOnly = static_cast<fs::perms>(0444);
  fs::permissions(path_, readOnly);
  EXPECT_EXIT(playAndExit(Language::english, "THE GAME CANNOT BE SAVED"),
              testing::ExitedWithCode(0), "^kablumers: cannot save[^\n]*Permission denied\n$");
  // The mode is compared as well, since replacing the file could keep its contents and still lose
  // its protection.
  EXPECT_EQ(fs::status(path_).permissions(), readOnly);
  expectOnlyTheOldFile();
}

TEST_F(SaveFaults, AnUnreadableSaveIsReportedLeftAloneAndTheGameGoesOn) {
  fs::permissions(path_, fs::perms::none);
  EXPECT_EXIT((giveUpRoot(), playAndExit(Language::english, "THE SAVE FILE CANNOT BE READ")),
              testing::ExitedWithCode(0), "^kablumers: cannot read [^\n]*left alone[^\n]*\n$");
  // The parent needs to read the file again before it can compare the generation.
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
  expectOnlyTheOldFile();
}

/// Clears a stage of the normal mode with some red creatures left, as a game does.
void clearStage(TestGame& game, int level, int reds) {
  game.global.gamemode = GameMode::normal;
  game.global.level = level;
  game.enterEmptyRoom({640, 240});
  game.create(Kind::oStartingRed, {32, 200});
  game.create(Kind::oRedDummy, {40, 192});
  // The number of reds passed here is what the test later expects as the record of the level.
  beginStage(game, {reds, 0, 0, 0, 0});
  game.run(30);
  game.create(Kind::oWinObject, {480, 200});
  game.run();
}

TEST(SharedSave, TwoGamesAndAHandEditOnOneSaveLoseNothing) {
  TemporaryFolder folder;
  TemporaryFolder elsewhere;
  const std::string path = folder / "kablumers.ini";
  TestGame first(folder.path());
  // The second game reaches the same file by a link from another folder, so the two have different
  // paths for one save.
  fs::create_symlink(path, elsewhere / "kablumers.ini");
  TestGame second(elsewhere.path());

  clearStage(first, 1, 20);
  // The second game was started before this clear, so it must read the file anew to see level 2
  // unlocked.
  EXPECT_TRUE(StageProgress::read(second.openSave(), GameMode::normal, 2).unlocked);
  clearStage(second, 2, 5);
  // The edit is made while both games run. The key press that follows makes the first game save a
  // setting, which must keep the edited line and both records.
  replaceFile(path, readFile(path) + "\n[controls]\nxboard = 32\n");
  first.press(key::f(10));

  {
    const IniFile file = first.openSave();
    for (const auto& [level, record] : {std::pair(1, 20), std::pair(2, 5)}) {
      EXPECT_EQ(file.whole(save::record(GameMode::normal, level)), record);
      EXPECT_TRUE(StageProgress::read(file, GameMode::normal, level + 1).unlocked);
    }
    EXPECT_EQ(file.whole(save::board(Button::x)), 32);
    EXPECT_EQ(file.text(setting::scanlines.key, ""), "On");
  }
  // A save through the link has to change the file it points to. Replacing the link itself would
  // part the two games.
  EXPECT_TRUE(fs::is_symlink(elsewhere / "kablumers.ini"));

  // Two processes that save at the same moment wait for each other.
  constexpr int kKeys = 100;
  std::array<pid_t, 2> savers{};
  for (std::size_t saver = 0; saver < savers.size(); ++saver) {
    savers[saver] = ::fork();
    if (savers[saver] != 0) continue;
    IniStore store(path);
    // Each key gets an IniFile of its own, so the two children take turns on the file up to 200
    // times. A save based on an outdated reading would drop a key of the other child.
    for (int key = 0; key < kKeys; ++key)
      IniFile(store).write({"race", fmt::format("{}-{}", saver, key)}, key);
    std::_Exit(0);
  }
  for (const pid_t saver : savers) ::waitpid(saver, nullptr, 0);
  const IniFile after = first.openSave();
  for (std::size_t saver = 0; saver < savers.size(); ++saver) {
    for (int key = 0; key < kKeys; ++key) {
      // The fallback of -1 is no value that was written, so a lost key cannot pass for key 0.
      EXPECT_EQ(after.whole({"race", fmt::format("{}-{}", saver, key)}, -1), key);
    }
  }
}

TEST(NotAFile, PipesAndDevicesAreRefusedAtOnceAndLeftAlone) {
  TemporaryFolder folder;
  const std::string pipe = folder / "normal-01.stage";
  // Opening a pipe for reading normally blocks until somebody writes to it, so a missing check
  // would hang the test here.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  EXPECT_THROW(
      {
        try {
          loadStage(folder.path(), {GameMode::normal, 1});
        } catch (const std::system_error& error) {
          EXPECT_STREQ(error.what(), (pipe + ": not a regular file").c_str());
          // Thrown on so that EXPECT_THROW still sees the exception after its text has been
          // compared.
          throw;
        }
      },
      std::system_error);

  const std::string endless = folder / "zero.ini";
  // Reading this device has no end, so waiting for the end of the file would not return.
  fs::create_symlink("/dev/zero", endless);
  for (const std::string& save : {pipe, endless}) {
    CaptureStderr();
    IniStore store(save);
    EXPECT_EQ(IniFile(store).number({"leveldata", "skips"}, 6), 6);
    // The read before fell back to 6, and this write has to be dropped. Both together may print
    // the message once.
    IniFile(store).write({"leveldata", "skips"}, 5);
    EXPECT_EQ(GetCapturedStderr(),
              "kablumers: cannot read " + save +
                  ": not a regular file; it is left alone and nothing is saved\n");
  }
  EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
  EXPECT_EQ(fs::read_symlink(endless), "/dev/zero");
}

}  // namespace
}  // namespace kablumers
