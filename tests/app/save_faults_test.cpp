#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/files.h"
#include "foundation/save/progress.h"
#include "support/temporary_folder.h"
#include "support/test_game.h"

namespace kablumers {
namespace {

namespace fs = std::filesystem;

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
      EXPECT_EQ(file.whole(save::record(GameMode::normal, level)), first);
    }
    return first;
  }

  /// For a death test: launches the game, which saves at once, and plays on into a stage.
  [[noreturn]] void playAndExit() const {
    TestGame game(folder_.path());
    game.global.level = 2;
    game.enter(Room::rChangeRoom);
    game.run(60);
    std::_Exit(game.exists(Kind::oPlayerParent) ? 0 : 1);
  }

  void expectOnlyTheOldFile() const {
    EXPECT_EQ(storedGeneration(), 1);
    EXPECT_EQ(readFile(path_).find("autosave"), std::string::npos);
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
    std::array<int, 2> started{};
    ASSERT_EQ(::pipe(started.data()), 0);
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      IniStore store(path_);
      saveGeneration(store, ++reached);
      for (const int end : started) ::close(end);
      while (true) saveGeneration(store, ++reached);
    }
    ::close(started[1]);
    char nothing = 0;
    EXPECT_EQ(::read(started[0], &nothing, 1), 0);
    ::close(started[0]);
    ::usleep(random.whole(0, 3000));
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);

    const int stored = storedGeneration();
    ASSERT_GT(stored, reached);
    reached = stored;
  }
}

TEST_F(SaveFaults, AFullDiskIsReportedAndTheGameGoesOn) {
  const auto fillDisk = [] {
    constexpr rlimit kHalfASave{600, 600};
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &kHalfASave);
  };
  EXPECT_EXIT((fillDisk(), playAndExit()), testing::ExitedWithCode(0),
              "^kablumers: cannot save[^\n]*\n$");
  expectOnlyTheOldFile();
}

TEST_F(SaveFaults, AReadOnlyFolderIsReportedAndTheGameGoesOn) {
  const auto giveUpRoot = [] {
    constexpr uid_t kNobody = 65534;
    testContent();  // The assets may lie where only root can read.
    if (::geteuid() == 0 && ::setuid(kNobody) != 0) std::_Exit(2);
  };
  fs::permissions(folder_.path(), static_cast<fs::perms>(0555));
  EXPECT_EXIT((giveUpRoot(), playAndExit()), testing::ExitedWithCode(0),
              "^kablumers: cannot save[^\n]*\n$");
  fs::permissions(folder_.path(), fs::perms::owner_all);
  expectOnlyTheOldFile();
}

}  // namespace
}  // namespace kablumers
