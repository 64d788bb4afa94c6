/*
 * Decides where the game's data and records live, then moves the process there. findGameFolders
 * decides from the inputs it is given. locateGameFolders feeds it the real program folder, folder
 * test and environment, and fills any empty answer with the working folder. settleInto makes the
 * record folder, enters the data folder and sets recordFolder, which recordPath builds every
 * record path from.
 */
#include "app/folders.h"

#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#ifndef ZX_DATA_FROM_PROGRAM
#define ZX_DATA_FROM_PROGRAM "../share/zephronax"
#endif

namespace zx {

namespace {

constexpr const char* GAME_NAME = "zephronax";
constexpr const char* SCREENSHOT_FOLDER = "screenshots";

bool absolute(const char* path) { return path != nullptr && path[0] == '/'; }

// XDG: $XDG_DATA_HOME, else ~/.local/share; a relative value is to be ignored.
std::string userDataFolder(const char* xdgDataHome, const char* home) {
    if (absolute(xdgDataHome)) return std::string(xdgDataHome) + "/" + GAME_NAME;
    if (absolute(home)) return std::string(home) + "/.local/share/" + GAME_NAME;
    return "";
}

bool isFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string programFolder() {
    std::error_code error;
    // /proc/self/exe links to the running program; when it cannot be read the result is "", for
    // which findGameFolders returns nothing and locateGameFolders falls back to the working
    // folder.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

std::string workingFolder() {
    std::error_code error;
    std::filesystem::path here = std::filesystem::current_path(error);
    return error ? std::string(".") : here.string();
}

// Each folder that is missing is made private to the user, as XDG asks of the folders it names.
void makeFolders(const std::string& path) {
    std::string built;
    // Walks the path one component at a time, so every missing ancestor is made too: for
    // /home/u/.local/share/zephronax the five prefixes after / are tested and created in turn.
    for (const auto& part : std::filesystem::path(path)) {
        built = (std::filesystem::path(built) / part).string();
        if (!isFolder(built)) mkdir(built.c_str(), 0700);
    }
}

}  // namespace

GameFolders findGameFolders(const std::string& programFolder, const std::function<bool(const std::string&)>& isFolder,
                            const char* xdgDataHome, const char* home) {
    if (programFolder.empty()) return {};
    if (isFolder(programFolder + "/data")) return {programFolder, programFolder};
    // With the default ZX_DATA_FROM_PROGRAM, a program in /usr/bin looks in /usr/share/zephronax.
    std::string installed = (std::filesystem::path(programFolder) / ZX_DATA_FROM_PROGRAM).lexically_normal().string();
    // The user data folder is "" when neither variable is absolute; locateGameFolders then keeps
    // the records in the working folder.
    if (isFolder(installed + "/data")) return {installed, userDataFolder(xdgDataHome, home)};
    return {};
}

std::string recordPath(const char* name) { return recordFolder.empty() ? name : recordFolder + "/" + name; }

GameFolders locateGameFolders() {
    GameFolders folders = findGameFolders(programFolder(), isFolder, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    std::string here = workingFolder();
    if (folders.data.empty()) folders.data = here;
    if (folders.records.empty()) folders.records = here;
    return folders;
}

void settleInto(const GameFolders& folders) {
    makeFolders(folders.records);
    // A failed chdir is only reported; the game goes on in the folder it started in, which is
    // where runProgram looks for data/.
    if (chdir(folders.data.c_str()) != 0) std::fprintf(stderr, "zephronax: cannot enter %s\n", folders.data.c_str());
    recordFolder = folders.records;
    std::string screenshots = folders.records + "/" + SCREENSHOT_FOLDER;
    setScreenshotFolder(screenshots.c_str());
}

}  // namespace zx
