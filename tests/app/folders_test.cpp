// Where the data and the records are: beside a build, in an install and the user's data folder, or
// in the working folder; and the record files kept in the folder chosen.
#include "app/command_line.h"
#include "app/folders.h"
#include "app/records.h"
#include "scratch_folder.h"
#include "test_support.h"
#include "world/game_values.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace zx {
namespace {

// A table test of findGameFolders. It gets the program's folder, a test for whether a folder
// exists, and the XDG_DATA_HOME and HOME values, which may be null.
TEST(FoldersTest, DataAndRecordsByWhereTheProgramStands) {
    struct Case {
        const char* what;
        std::string program;
        std::set<std::string> folders;  // the folders that exist
        const char* xdg;
        const char* home;
        GameFolders expected;
    };
    // A data folder under the program's folder marks a build; records stay beside it.
    const std::set<std::string> build = {"/src/build/game/data"};
    const std::set<std::string> installed = {"/opt/zx/share/zephronax/data"};
    const Case cases[] = {
        {"a build keeps its records beside itself", "/src/build/game", build, "/x", "/home/p",
         {"/src/build/game", "/src/build/game"}},
        {"an install reads its share folder, records in XDG_DATA_HOME", "/opt/zx/bin", installed, "/home/p/xdg",
         "/home/p", {"/opt/zx/share/zephronax", "/home/p/xdg/zephronax"}},
        {"without XDG_DATA_HOME, ~/.local/share", "/opt/zx/bin", installed, nullptr, "/home/p",
         {"/opt/zx/share/zephronax", "/home/p/.local/share/zephronax"}},
        {"an empty XDG_DATA_HOME counts as unset", "/opt/zx/bin", installed, "", "/home/p",
         {"/opt/zx/share/zephronax", "/home/p/.local/share/zephronax"}},
        {"a relative XDG_DATA_HOME is ignored", "/opt/zx/bin", installed, "rel/xdg", "/home/p",
         {"/opt/zx/share/zephronax", "/home/p/.local/share/zephronax"}},
        {"no home at all: the working folder", "/opt/zx/bin", installed, nullptr, nullptr,
         {"/opt/zx/share/zephronax", ""}},
        {"a lone program works in the working folder", "/usr/games", {}, "/x", "/home/p", {"", ""}},
        {"an unknown program folder too", "", build, "/x", "/home/p", {"", ""}},
    };
    for (const Case& c : cases) {
        // Existence is answered from the case's set, so no real folder is looked at.
        GameFolders got = findGameFolders(c.program, [&](const std::string& f) { return c.folders.count(f) > 0; },
                                          c.xdg, c.home);
        EXPECT_EQ(got.data, c.expected.data) << c.what;
        EXPECT_EQ(got.records, c.expected.records) << c.what;
    }
}

TEST(FoldersTest, RecordsAreReadAndWrittenInTheRecordFolder) {
    test::ScratchFolder scratch;
    // freshWorld puts the registered state back, so globals left by other tests do not leak in.
    test::freshWorld();
    std::filesystem::create_directory("records");
    // Absolute, so the record files resolve into records/ whatever the working folder is.
    recordFolder = std::filesystem::absolute("records").string();
    test::writeFile("records/score1.dat", "777\n");
    test::writeFile("records/soundon.txt", "0\n");
    // Zeroed first, so the 777 checked below can only have come from the file.
    for (int d = 0; d < 4; ++d) hiScores[d] = reachedStages[d] = 0;
    readRecords();
    readSoundSwitch();
    EXPECT_EQ(hiScores[NORMAL], 777);
    EXPECT_EQ(soundEnabled, 0);

    difficulty = NORMAL;
    playMode = PLAY_NORMAL;
    gameResult = RESULT_GAME_OVER;
    score = 1000;
    // A game over on NORMAL scoring 1000 beats the stored 777, so the score and the replay are
    // written.
    storeBest();
    // With no record folder, recordPath gives the bare name, as checked at the end.
    recordFolder.clear();
    EXPECT_EQ(test::readFile("records/score1.dat"), "1000\n");
    EXPECT_TRUE(test::fileExists("records/replay_normal.dat"));
    // Nothing went to the working folder.
    EXPECT_FALSE(test::fileExists("score1.dat"));
    EXPECT_EQ(recordPath("score1.dat"), "score1.dat");
}

TEST(CommandLineTest, OptionsHelpAndVersion) {
    struct Case {
        std::vector<const char*> args;
        bool help, version;
        int scale;
        bool error;
    };
    // The last --scale wins. A missing or unknown value, an unknown option or a bare argument sets
    // error.
    const Case cases[] = {
        {{}, false, false, SCALE_INTEGER, false},
        {{"--help"}, true, false, SCALE_INTEGER, false},
        {{"-h"}, true, false, SCALE_INTEGER, false},
        {{"--version"}, false, true, SCALE_INTEGER, false},
        {{"--scale=fill"}, false, false, SCALE_FILL, false},
        {{"--scale", "fill"}, false, false, SCALE_FILL, false},
        {{"--scale=fill", "--scale=integer"}, false, false, SCALE_INTEGER, false},
        {{"--scale"}, false, false, SCALE_INTEGER, true},
        {{"--scale=stretch"}, false, false, SCALE_INTEGER, true},
        {{"--fullscreen"}, false, false, SCALE_INTEGER, true},
        {{"game.dat"}, false, false, SCALE_INTEGER, true},
    };
    for (const Case& c : cases) {
        // argv[0] is the program's name; each case's arguments follow it.
        std::vector<const char*> argv = {"zephronax"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        Options o = parseOptions(static_cast<int>(argv.size()), argv.data());
        // Names the case in a failure message by its first argument.
        std::string line = argv.size() > 1 ? argv[1] : "(none)";
        EXPECT_EQ(o.help, c.help) << line;
        EXPECT_EQ(o.version, c.version) << line;
        EXPECT_EQ(o.scaleMode, c.scale) << line;
        EXPECT_EQ(!o.error.empty(), c.error) << line;
    }
    EXPECT_NE(helpText("/home/p/.local/share/zephronax").find("/home/p/.local/share/zephronax"), std::string::npos);
    // rfind at position 0 tests whether the text starts with the program's name and a space.
    EXPECT_EQ(versionText().rfind("zephronax ", 0), 0u);
}

}  // namespace
}  // namespace zx
