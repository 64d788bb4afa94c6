/*
 * Checks the record files against the world's globals: readRecords and readSoundSwitch parse text
 * files into hiScores, reachedStages and soundEnabled, loadReplay fills replayBuffer from one
 * difficulty's replay file, and storeBest and storeReachedStage write them back. Each test runs in
 * its own scratch folder with every score and reached stage zeroed and lastStage at 6. Because the
 * folder starts empty, whether a file exists shows whether a store wrote. Table tests set the
 * globals a store reads, call it, then compare both the global and the file.
 */
#include "app/records.h"
#include "scratch_folder.h"
#include "test_support.h"
#include "world/game_values.h"
#include "world/input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace zx {
namespace {

using test::fileExists;
using test::readFile;
using test::writeFile;

// Written into the value before each read, so finding it unchanged proves the read left the value
// alone.
constexpr int32_t UNTOUCHED = -12345;  // a value no file case produces

class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshWorld();
        // The chained assignment zeroes both arrays for all four difficulties.
        for (int d = 0; d < 4; ++d) hiScores[d] = reachedStages[d] = 0;
        lastStage = 6;
    }
    test::ScratchFolder folder;
};

TEST_F(RecordsTest, FirstRunWithoutFilesKeepsTheDefaults) {
    readRecords();
    readSoundSwitch();
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(hiScores[d], 0);
        EXPECT_EQ(reachedStages[d], 0);
    }
    // With no soundon.txt, sound stays on.
    EXPECT_EQ(soundEnabled, 1);
}

TEST_F(RecordsTest, ReadsEveryFileIntoItsDifficulty) {
    for (int d = 0; d < 4; ++d) {
        // Difficulty d gets score 1000*(d+1) and stage d+2, so difficulty 2 reads 3000 and 4; the
        // start files end in CR LF to show that line end is accepted.
        writeFile(scoreFiles[d], std::to_string(1000 * (d + 1)) + "\n");
        writeFile(startFiles[d], std::to_string(d + 2) + "\r\n");
    }
    writeFile("soundon.txt", "0");
    readRecords();
    readSoundSwitch();
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(hiScores[d], 1000 * (d + 1));
        EXPECT_EQ(reachedStages[d], d + 2);
    }
    EXPECT_EQ(soundEnabled, 0);
}

// Every text file is read the same way: a formatted integer, or the value stays as it was.
TEST_F(RecordsTest, TextFilesOfEveryShape) {
    // A megabyte of 7s overflows 32 bits by far, so it must be rejected whole, not read up to some
    // prefix.
    const std::string oneMegabyte(1 << 20, '7');
    struct Case {
        const char* what;
        std::string bytes;
        int32_t expected;
    } cases[] = {
        {"empty", "", UNTOUCHED},
        {"words", "high score", UNTOUCHED},
        {"binary garbage", std::string("\x00\xff\x13\x80zz", 6), UNTOUCHED},
        {"a sign alone", "-\n", UNTOUCHED},
        {"a number past 32 bits", "99999999999\n", UNTOUCHED},
        {"just past the largest", "2147483648", UNTOUCHED},
        {"just past the smallest", "-2147483649", UNTOUCHED},
        {"1 MB of digits", oneMegabyte, UNTOUCHED},
        {"the largest", "2147483647", 2147483647},
        {"the smallest", "-2147483648", INT32_MIN},
        {"without a line end", "42", 42},
        {"white space first, text after", " \t\r\n 42 points", 42},
        {"Windows line end", "-7\r\n", -7},
        {"a plus sign", "+5", 5},
        {"leading zeros", "0000000000000000000000031", 31},
        {"a number then 1 MB", "3\n" + oneMegabyte, 3},
        {"1 MB of spaces then a number", std::string(1 << 20, ' ') + "9", 9},
    };
    // Every case runs against one score file, one start file and the sound file, each through the
    // reader that fills it.
    struct Kind {
        const char* file;
        int32_t* value;
        void (*read)();
    } kinds[] = {
        {"score2.dat", &hiScores[2], readRecords},
        {"start3.dat", &reachedStages[3], readRecords},
        {"soundon.txt", &soundEnabled, readSoundSwitch},
    };
    for (const Kind& k : kinds) {
        for (const Case& c : cases) {
            writeFile(k.file, c.bytes);
            *k.value = UNTOUCHED;
            k.read();
            EXPECT_EQ(*k.value, c.expected) << k.file << ": " << c.what;
        }
        // A folder where the file should be reads as no file.
        std::filesystem::remove(k.file);
        std::filesystem::create_directory(k.file);
        *k.value = UNTOUCHED;
        k.read();
        EXPECT_EQ(*k.value, UNTOUCHED) << k.file << " as a folder";
        // Removed so this name is gone before the next kind's cases run.
        std::filesystem::remove(k.file);
    }
}

TEST_F(RecordsTest, ReplayFilesOfEveryLength) {
    std::string garbage(REPLAY_BUFFER_SIZE + (1 << 20), '\0');
    // The filler runs a megabyte past the buffer, and each byte is (i*7919)>>3 cut to a char, so
    // neighbouring bytes differ and a read that starts at the wrong place would show.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919) >> 3);
    struct Case {
        const char* what;
        bool present;
        size_t length;  // bytes of garbage in the file
    } cases[] = {
        {"missing", false, 0},
        {"empty", true, 0},
        {"short", true, 100},
        {"exact", true, REPLAY_BUFFER_SIZE},
        {"1 MB too long", true, garbage.size()},
    };
    for (const Case& c : cases) {
        std::memset(replayBuffer, 0, sizeof replayBuffer);
        std::filesystem::remove("replay_hard.dat");
        if (c.present) writeFile("replay_hard.dat", garbage.substr(0, c.length));
        loadReplay(HARD);
        // Only the first min(length, buffer size) bytes come from the file: 0 for missing and
        // empty, 100 for short.
        size_t read = std::min<size_t>(c.length, REPLAY_BUFFER_SIZE);
        EXPECT_EQ(std::memcmp(replayBuffer, garbage.data(), read), 0) << c.what;
        // Every byte past what was read must be 48, so firstFill stays at the buffer size;
        // otherwise it names the first other byte.
        size_t firstFill = REPLAY_BUFFER_SIZE;
        for (size_t i = read; i < REPLAY_BUFFER_SIZE; ++i) {
            if (replayBuffer[i] != 48) {
                firstFill = i;
                break;
            }
        }
        EXPECT_EQ(firstFill, size_t{REPLAY_BUFFER_SIZE}) << c.what << ": fire and bomb held past the end";
    }
}

// Only a normal game that was lost or won, with a score above the best, is stored.
TEST_F(RecordsTest, WhichGamesStoreTheirScoreAndReplay) {
    struct Case {
        const char* what;
        int32_t mode, result, score;
        bool stored;
    } cases[] = {
        {"game over above the best", PLAY_NORMAL, RESULT_GAME_OVER, 5001, true},
        {"all cleared above the best", PLAY_NORMAL, RESULT_ALL_CLEAR, 5001, true},
        {"abandoned", PLAY_NORMAL, RESULT_ABANDONED, 900000, false},
        {"practice", PLAY_PRACTICE, RESULT_GAME_OVER, 900000, false},
        {"practice cleared", PLAY_PRACTICE, RESULT_ALL_CLEAR, 900000, false},
        {"replay", PLAY_REPLAY, RESULT_GAME_OVER, 900000, false},
        {"equal to the best", PLAY_NORMAL, RESULT_GAME_OVER, 5000, false},
        {"below the best", PLAY_NORMAL, RESULT_GAME_OVER, 4999, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove("score2.dat");
        std::filesystem::remove("replay_hard.dat");
        // With a best of 5000, 5001 is the smallest score that stores, and 5000 itself is not
        // stored.
        hiScores[HARD] = 5000;
        difficulty = HARD;
        playMode = c.mode;
        gameResult = c.result;
        score = c.score;
        // Filled with 0x11 so the stored replay can be compared byte for byte.
        std::memset(replayBuffer, 0x11, sizeof replayBuffer);
        storeBest();
        EXPECT_EQ(hiScores[HARD], c.stored ? c.score : 5000) << c.what;
        EXPECT_EQ(fileExists("score2.dat"), c.stored) << c.what;
        EXPECT_EQ(fileExists("replay_hard.dat"), c.stored) << c.what;
        if (!c.stored) continue;
        EXPECT_EQ(readFile("score2.dat"), std::to_string(c.score) + "\n");
        EXPECT_EQ(readFile("replay_hard.dat"), std::string(REPLAY_BUFFER_SIZE, '\x11'));
        // Only HARD's score file is written; the other difficulties get none.
        for (int d : {EASY, NORMAL, SUPER_HARD}) EXPECT_FALSE(fileExists(scoreFiles[d]));
    }
}

TEST_F(RecordsTest, ANegativeBestIsWrittenAndReadBack) {
    hiScores[EASY] = -10;
    difficulty = EASY;
    // playMode is not set here, yet -3 above a best of -10 is stored, so negative scores take the
    // same comparison and text form.
    gameResult = RESULT_GAME_OVER;
    score = -3;
    storeBest();
    EXPECT_EQ(readFile("score0.dat"), "-3\n");
    hiScores[EASY] = 0;
    readRecords();
    EXPECT_EQ(hiScores[EASY], -3);
}

TEST_F(RecordsTest, TheStartRecord) {
    struct Case {
        const char* what;
        // before and after are the reached stage around the store; for example, clearing stage 1
        // with nothing reached records 2.
        int32_t mode, stage, last, before, after;
    } cases[] = {
        {"first clear", PLAY_NORMAL, 1, 6, 0, 2},
        {"stage 5 of a normal game", PLAY_NORMAL, 5, 6, 5, 6},
        {"the last stage records nothing", PLAY_NORMAL, 6, 6, 6, 6},
        {"never lowered", PLAY_NORMAL, 1, 6, 4, 4},
        {"a practice game can raise it", PLAY_PRACTICE, 3, 5, 3, 4},
        {"but not by clearing its last stage", PLAY_PRACTICE, 5, 5, 5, 5},
        {"a replay never raises it", PLAY_REPLAY, 2, 6, 1, 1},
    };
    for (const Case& c : cases) {
        std::filesystem::remove("start1.dat");
        difficulty = NORMAL;
        playMode = c.mode;
        stageNumber = c.stage;
        lastStage = static_cast<int16_t>(c.last);
        reachedStages[NORMAL] = c.before;
        storeReachedStage();
        EXPECT_EQ(reachedStages[NORMAL], c.after) << c.what;
        // A file is expected only when the value changed, so a store that raises nothing writes
        // nothing.
        bool written = c.after != c.before;
        EXPECT_EQ(fileExists("start1.dat"), written) << c.what;
        if (written) {
            EXPECT_EQ(readFile("start1.dat"), std::to_string(c.after) + "\n") << c.what;
        }
    }
}

// A record that cannot take the new file keeps what it had, leaves no temporary file behind, and
// the failure is told once.
TEST_F(RecordsTest, ARenameThatFailsKeepsTheTargetAndLeavesNoTemporary) {
    // A directory that is not empty sits at start1.dat, so putting the new file in its place
    // fails.
    std::filesystem::create_directory("start1.dat");
    std::filesystem::create_directory("start1.dat/keep");
    stageNumber = 1;
    testing::internal::CaptureStderr();
    storeReachedStage();
    // Reset so the second store tries the write again, yet the failure is still told only once.
    reachedStages[NORMAL] = 0;
    storeReachedStage();
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::filesystem::is_directory("start1.dat/keep"));
    // Only start1.dat is left in the folder, so neither failed store left a temporary behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
    EXPECT_EQ(told, "ZEPHRONAX: could not save start1.dat: Is a directory\n");
}

TEST_F(RecordsTest, ASuccessfulWriteReplacesTheFileWhole) {
    // The old content is longer than the new score; the result must be just 55 and a line end,
    // with no old tail.
    writeFile("score1.dat", "1234567890 and a long tail of old text\n");
    hiScores[NORMAL] = 0;
    gameResult = RESULT_ALL_CLEAR;
    score = 55;
    storeBest();
    EXPECT_EQ(readFile("score1.dat"), "55\n");
    EXPECT_FALSE(fileExists("score1.dat.tmp"));
    EXPECT_FALSE(fileExists("replay_normal.dat.tmp"));
    // The replay file holds exactly one buffer's worth of bytes.
    EXPECT_EQ(std::filesystem::file_size("replay_normal.dat"), size_t{REPLAY_BUFFER_SIZE});
}

}  // namespace
}  // namespace zx
