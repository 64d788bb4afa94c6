// The record files under faults: a store cut short, links and pipes planted where records and their
// temporary files go, and a folder that takes no new files.
#include "app/records.h"
#include "scratch_folder.h"
#include "test_support.h"
#include "world/game_values.h"
#include "world/input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zx {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

const std::string NEW_REPLAY(REPLAY_BUFFER_SIZE, '\x22');

class RecordFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshWorld();
        for (int d = 0; d < 4; ++d) hiScores[d] = reachedStages[d] = 0;
        writeFile("score1.dat", "700\n");
        writeFile("replay_normal.dat", "old game");
    }
    void TearDown() override {
        betweenReplayAndScore = nullptr;
        fs::permissions(".", fs::perms::owner_all);  // the scratch folder must be removable again
    }

    // A new best of 800 on NORMAL, the replay buffer full of 0x22.
    static void newBest() {
        hiScores[NORMAL] = 700;
        difficulty = NORMAL;
        playMode = PLAY_NORMAL;
        gameResult = RESULT_GAME_OVER;
        score = 800;
        std::memset(replayBuffer, 0x22, sizeof replayBuffer);
    }

    // The files of the folder, sorted.
    static std::vector<std::string> files() {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    test::ScratchFolder folder;
};

// Runs f in a child process as a user without privileges (nobody, when the tests run as root, who
// writes anywhere) and returns what it wrote on standard error.
std::string asUnprivileged(const std::function<void()>& f) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return "";
    }
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        dup2(fds[1], STDERR_FILENO);
        constexpr uid_t NOBODY = 65534;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(3);
        f();
        _exit(0);
    }
    close(fds[1]);
    std::string told;
    char chunk[512];
    for (ssize_t n; (n = read(fds[0], chunk, sizeof chunk)) > 0;) told.append(chunk, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with status " << status;
    return told;
}

TEST_F(RecordFaultsTest, AStoreCutShortNeverLeavesAScoreTheReplayDoesNotHold) {
    newBest();
    betweenReplayAndScore = [] { raise(SIGKILL); };
    EXPECT_EXIT(storeBest(), ::testing::KilledBySignal(SIGKILL), "");
    // The new game stands under the old, lower score: what the score claims, the replay beats.
    EXPECT_EQ(readFile("score1.dat"), "700\n");
    EXPECT_EQ(readFile("replay_normal.dat"), NEW_REPLAY);
    EXPECT_EQ(files(), (std::vector<std::string>{"replay_normal.dat", "score1.dat"}));
}

// Old temporaries go; a fresh one may be another copy of the game storing right now, and stays.
TEST_F(RecordFaultsTest, StartUpClearsTheTemporaryFilesOfStoresCutShort) {
    writeFile("precious.txt", "keep");
    writeFile("notes.tmp", "not ours");
    writeFile("score0.dat.tmp-fresh", "0");
    for (const char* old : {"score1.dat.tmp", "replay_hard.dat.tmp-0badf00d"}) {
        writeFile(old, "1");
        fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    fs::create_symlink("precious.txt", "start2.dat.tmp-1234abcd");
    fs::create_directory("score2.dat.tmp-folder");
    readRecords();
    EXPECT_EQ(hiScores[NORMAL], 700);
    EXPECT_EQ(files(), (std::vector<std::string>{"notes.tmp", "precious.txt", "replay_normal.dat", "score0.dat.tmp-fresh",
                                                 "score1.dat", "score2.dat.tmp-folder"}));
    EXPECT_EQ(readFile("precious.txt"), "keep");
}

// A link planted under a temporary file's name is neither written through nor kept as the record.
TEST_F(RecordFaultsTest, ALinkPlantedAsTheTemporaryFileIsNotFollowed) {
    writeFile("precious.txt", "keep");
    fs::create_symlink("precious.txt", "score1.dat.tmp");
    fs::create_symlink("precious.txt", "replay_normal.dat.tmp");
    newBest();
    storeBest();
    EXPECT_EQ(readFile("precious.txt"), "keep");
    EXPECT_EQ(fs::symlink_status("score1.dat").type(), fs::file_type::regular);
    EXPECT_EQ(fs::symlink_status("replay_normal.dat").type(), fs::file_type::regular);
    EXPECT_EQ(readFile("score1.dat"), "800\n");
    EXPECT_EQ(readFile("replay_normal.dat"), NEW_REPLAY);
}

// A pipe where a record should be reads as no record at once, instead of waiting for a writer
// that never comes (the child is stopped if it waits).
TEST_F(RecordFaultsTest, APipeAsARecordIsSkippedWithoutWaiting) {
    for (const char* name : {"score1.dat", "start2.dat", "soundon.txt", "replay_hard.dat"}) {
        fs::remove(name);
        ASSERT_EQ(mkfifo(name, 0666), 0) << name;
    }
    auto readEverything = [] {
        alarm(10);
        hiScores[NORMAL] = 5;
        reachedStages[HARD] = 6;
        soundEnabled = 7;
        std::memset(replayBuffer, 0, sizeof replayBuffer);
        readRecords();
        readSoundSwitch();
        loadReplay(HARD);
        bool untouched = hiScores[NORMAL] == 5 && reachedStages[HARD] == 6 && soundEnabled == 7;
        bool fireAndBomb = std::all_of(replayBuffer, replayBuffer + REPLAY_BUFFER_SIZE, [](uint8_t b) { return b == 48; });
        std::_Exit(untouched && fireAndBomb ? 0 : 1);
    };
    EXPECT_EXIT(readEverything(), ::testing::ExitedWithCode(0), "");
    // A new best replaces the pipe with a regular file.
    newBest();
    storeBest();
    EXPECT_EQ(readFile("score1.dat"), "800\n");
}

// Where the folder takes no new file but the records may be written, they are rewritten in place.
TEST_F(RecordFaultsTest, AFolderThatTakesNoNewFileGetsTheRecordsRewrittenInPlace) {
    writeFile("start1.dat", "1\n");
    for (const char* name : {"score1.dat", "replay_normal.dat", "start1.dat"}) fs::permissions(name, fs::perms::all);
    fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    std::string told = asUnprivileged([] {
        newBest();
        storeBest();
        stageNumber = 1;
        reachedStages[NORMAL] = 1;
        storeReachedStage();
    });
    EXPECT_EQ(told, "");
    EXPECT_EQ(readFile("score1.dat"), "800\n");
    EXPECT_EQ(readFile("replay_normal.dat"), NEW_REPLAY);
    EXPECT_EQ(readFile("start1.dat"), "2\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"replay_normal.dat", "score1.dat", "start1.dat"}));
}

// When neither way works the records keep their old content, the score is not written over a replay
// that could not be stored, and the failure is told once.
TEST_F(RecordFaultsTest, RecordsThatCannotBeWrittenAtAllStayAsTheyWereAndItIsToldOnce) {
    for (const char* name : {"score1.dat", "replay_normal.dat"}) {
        fs::permissions(name, fs::perms::owner_read | fs::perms::others_read);
    }
    fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    std::string told = asUnprivileged([] {
        newBest();
        storeBest();
        newBest();
        storeBest();
    });
    EXPECT_EQ(told, "ZEPHRONAX: could not save replay_normal.dat: Permission denied\n");
    EXPECT_EQ(readFile("score1.dat"), "700\n");
    EXPECT_EQ(readFile("replay_normal.dat"), "old game");
}

}  // namespace
}  // namespace zx
