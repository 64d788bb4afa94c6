// zx_replay as its users run it: arguments, files that are not replays, verifying a run against a
// stored one.
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>

namespace zx {
namespace {

namespace fs = std::filesystem;

// code is the tool's exit status, or -1 when popen fails or the process did not exit normally.
struct Ran {
    int code;
    std::string output;  // standard output and error
};

// The tool with these arguments; stopped after a minute, as a tool waiting on a pipe would be.
Ran replayTool(const std::string& args) {
    // timeout 60 bounds each run. 2>&1 folds standard error into the captured text.
    std::string command = std::string("timeout 60 ") + ZX_REPLAY + " " + args + " 2>&1";
    std::FILE* out = popen(command.c_str(), "r");
    Ran ran{-1, ""};
    if (out == nullptr) return ran;
    char chunk[4096];
    // Reads 4096-byte chunks until fread returns 0.
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, out)) > 0;) ran.output.append(chunk, n);
    int status = pclose(out);
    ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

// Full path of a stored file under ZX_TEST_DATA.
std::string golden(const char* name) { return std::string(ZX_TEST_DATA) + "/" + name; }

class ReplayToolTest : public ::testing::Test {
protected:
    test::ScratchFolder folder;
};

TEST_F(ReplayToolTest, ArgumentsAndFilesThatAreNotReplays) {
    // A named pipe and a folder both exist but are not regular files. Cases that name them expect
    // "not a regular file".
    mkfifo("pipe.dat", 0666);
    fs::create_directory("folder.dat");
    // Has a stage line but no hash line, for the --verify case below.
    test::writeFile("no_hashes.expected", "stage 1 ended frames=3000 score=1 energy=90\n");
    struct Case {
        const char* args;
        int code;
        const char* says;
    } cases[] = {
        {"--help", 0, "usage: zx_replay FILE --difficulty N"},
        {"--version", 0, "zx_replay "},
        {"", 2, "no replay file given"},
        {"replay.dat", 2, "--difficulty is required"},
        {"replay.dat --difficulty 4", 2, "the difficulty must be 0 to 3"},
        {"replay.dat --difficulty 1 --practice 7 0 0", 2, "practice takes a stage 1 to 6"},
        {"replay.dat --difficulty 1 --frames 0", 2, "--frames takes a number of frames"},
        {"replay.dat --difficulty 1 --surprise", 2, "unexpected argument --surprise"},
        {"missing.dat --difficulty 1", 2, "cannot read missing.dat: No such file or directory"},
        {"folder.dat --difficulty 1", 2, "cannot read folder.dat: not a regular file"},
        {"pipe.dat --difficulty 1", 2, "cannot read pipe.dat: not a regular file"},
        {"/dev/null --difficulty 1 --verify no_hashes.expected", 2, "no_hashes.expected holds no hash lines"},
        {"/dev/null --difficulty 1 --verify pipe.dat", 2, "cannot read pipe.dat: not a regular file"},
    };
    // Each case must match the exit code and contain its message anywhere in the output.
    for (const Case& c : cases) {
        Ran ran = replayTool(c.args);
        EXPECT_EQ(ran.code, c.code) << c.args << "\n" << ran.output;
        EXPECT_NE(ran.output.find(c.says), std::string::npos) << c.args << "\n" << ran.output;
    }
}

TEST_F(ReplayToolTest, VerifyLocatesTheFirstFrameThatDiffers) {
    std::string replay = golden("pilot_normal.dat") + " --difficulty 1 --frames 3000 --verify ";
    Ran same = replayTool(replay + golden("pilot_normal.expected"));
    EXPECT_EQ(same.code, 0) << same.output;
    EXPECT_TRUE(same.output.ends_with("\nverified\n")) << same.output;
    // A successful verify prints no hash lines of its own.
    EXPECT_EQ(same.output.find("hash "), std::string::npos) << "hash lines only when asked for";

    std::string expected = test::readFile(golden("pilot_normal.expected"));
    // "hash 1200 " is 10 characters, so at points to the first character after it. Swapping '0'
    // and '1' there guarantees a change whatever that character was.
    size_t at = expected.find("hash 1200 ") + 10;
    expected[at] = expected[at] == '0' ? '1' : '0';
    test::writeFile("tampered.expected", expected);
    Ran differs = replayTool(replay + "tampered.expected");
    // A mismatch exits with 1, not 2, and names the first differing frame.
    EXPECT_EQ(differs.code, 1) << differs.output;
    EXPECT_NE(differs.output.find("differs at frame 1200: expected "), std::string::npos) << differs.output;

    // A run cut shorter than the stored one parts where the stored series goes on.
    Ran shorter = replayTool(golden("pilot_normal.dat") + " --difficulty 1 --frames 2950 --verify " +
                             golden("pilot_normal.expected"));
    EXPECT_EQ(shorter.code, 1) << shorter.output;
    // A run stopped at 2950 has nothing to match the stored line for frame 3000, so that is
    // reported as the first difference.
    EXPECT_NE(shorter.output.find("differs at frame 3000: expected "), std::string::npos) << shorter.output;
}

}  // namespace
}  // namespace zx
