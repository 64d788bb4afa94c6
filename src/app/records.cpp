#include "app/records.h"

#include "app/folders.h"
#include "platform/regular_file.h"
#include "world/game_values.h"
#include "world/input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zx {

namespace {

bool isSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

bool knownDifficulty(int d) { return d >= EASY && d <= SUPER_HARD; }

// Every temporary file is named after its record and this mark, so that start-up can find the ones
// a crash left behind.
constexpr std::string_view TEMPORARY_MARK = ".tmp";

// A record opened for reading (see openRegularFile), or nullptr with why.
std::FILE* openRegular(const char* path, std::string& why) {
    int fd = openRegularFile(path, why);
    if (fd < 0) return nullptr;
    std::FILE* f = fdopen(fd, "rb");
    if (f == nullptr) {
        why = std::strerror(errno);
        close(fd);
    }
    return f;
}

bool writeAll(int fd, const void* bytes, size_t size) {
    const char* p = static_cast<const char*>(bytes);
    while (size > 0) {
        ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Creates a temporary file beside path under a name no one holds: never an old file, never through
// a link someone placed there. -1 with errno set when the folder refuses.
int createTemporary(const std::string& path, std::string& name) {
    static std::random_device entropy;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, "-%08x", static_cast<unsigned>(entropy()));
        name = path + std::string(TEMPORARY_MARK) + suffix;
        int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// After a rename the folder's entry must reach the disk too, or a power cut may undo it.
void syncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Written through a temporary file renamed over path; else why not, and whether it was the folder
// that refused the temporary file.
bool replaceWhole(const std::string& path, const void* bytes, size_t size, std::string& why, bool& folderRefused) {
    std::string temporary;
    int fd = createTemporary(path, temporary);
    if (fd < 0) {
        int error = errno;
        why = std::strerror(error);
        folderRefused = error == EACCES || error == EPERM || error == EROFS;
        return false;
    }
    // On disk before the rename, so that not even a power cut leaves a half-written record.
    bool written = writeAll(fd, bytes, size) && fsync(fd) == 0;
    if (!written) why = std::strerror(errno);
    if (close(fd) != 0 && written) {
        why = std::strerror(errno);
        written = false;
    }
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) {
        syncFolderOf(path);
        return true;
    }
    if (written) why = std::strerror(errno);
    unlink(temporary.c_str());
    return false;
}

// The design's own way, for a folder that takes no new files: the record rewritten where it stands.
// Only a regular file is rewritten, and never through a link.
bool rewriteInPlace(const std::string& path, const void* bytes, size_t size, std::string& why) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok) {
        why = "not a regular file";
    } else if (ftruncate(fd, 0) != 0 || !writeAll(fd, bytes, size) || fsync(fd) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    close(fd);
    return ok;
}

void complainOnce(const std::string& path, const std::string& why) {
    static std::set<std::string> told;
    if (told.insert(path).second) std::fprintf(stderr, "ZEPHRONAX: could not save %s: %s\n", path.c_str(), why.c_str());
}

// A store takes moments: a temporary file older than this was left by a store cut short, not one
// that another copy of the game is writing now. A link under such a name is never ours.
constexpr time_t STALE_SECONDS = 60;

// The temporary files of records, left behind when a store was cut short.
void clearStaleTemporaries() {
    DIR* folder = opendir(recordFolder.empty() ? "." : recordFolder.c_str());
    if (folder == nullptr) return;
    auto isTemporary = [](std::string_view name) {
        for (const auto* files : {&scoreFiles, &startFiles, &replayFiles}) {
            for (std::string_view record : *files) {
                if (name.size() > record.size() && name.starts_with(record) &&
                    name.substr(record.size()).starts_with(TEMPORARY_MARK)) {
                    return true;
                }
            }
        }
        return false;
    };
    while (const dirent* entry = readdir(folder)) {
        struct stat st {};
        if (!isTemporary(entry->d_name) || fstatat(dirfd(folder), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        bool stale = S_ISLNK(st.st_mode) || (S_ISREG(st.st_mode) && st.st_mtime < std::time(nullptr) - STALE_SECONDS);
        if (stale) unlinkat(dirfd(folder), entry->d_name, 0);
    }
    closedir(folder);
}

}  // namespace

bool readNumberFile(const char* path, int32_t& value) {
    std::string why;
    std::FILE* f = openRegular(path, why);
    if (f == nullptr) return false;
    int c = std::getc(f);
    while (isSpace(c)) c = std::getc(f);
    bool negative = c == '-';
    if (c == '-' || c == '+') c = std::getc(f);
    // The magnitude may reach 2^31 for the smallest negative number; beyond that the file holds
    // no number we can keep.
    bool number = isDigit(c);
    int64_t magnitude = 0;
    for (; number && isDigit(c); c = std::getc(f)) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > (int64_t{1} << 31)) number = false;
    }
    std::fclose(f);
    int64_t signedValue = negative ? -magnitude : magnitude;
    if (!number || signedValue > INT32_MAX) return false;
    value = static_cast<int32_t>(signedValue);
    return true;
}

bool writeFileAtomically(const char* path, const void* bytes, size_t size) {
    std::string why;
    bool folderRefused = false;
    if (replaceWhole(path, bytes, size, why, folderRefused)) return true;
    if (folderRefused && rewriteInPlace(path, bytes, size, why)) return true;
    complainOnce(path, why);
    return false;
}

bool writeNumberFile(const char* path, int32_t value) {
    std::string text = std::to_string(value) + "\n";
    return writeFileAtomically(path, text.data(), text.size());
}

std::string readReplayFile(const char* path) {
    std::memset(replayBuffer, 48, sizeof replayBuffer);
    std::string why;
    std::FILE* f = openRegular(path, why);
    if (f == nullptr) return why;
    std::fread(replayBuffer, 1, sizeof replayBuffer, f);
    if (std::ferror(f)) why = std::strerror(errno);
    std::fclose(f);
    return why;
}

std::string readWholeFile(const char* path, std::string& bytes) {
    std::string why;
    std::FILE* f = openRegular(path, why);
    if (f == nullptr) return why;
    bytes.clear();
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.append(chunk, n);
    if (std::ferror(f)) why = std::strerror(errno);
    std::fclose(f);
    return why;
}

bool writeReplayFile(const char* path) { return writeFileAtomically(path, replayBuffer, sizeof replayBuffer); }

void readRecords() {
    clearStaleTemporaries();
    for (int d = EASY; d <= SUPER_HARD; ++d) readNumberFile(recordPath(scoreFiles[d]).c_str(), hiScores[d]);
    for (int d = EASY; d <= SUPER_HARD; ++d) readNumberFile(recordPath(startFiles[d]).c_str(), reachedStages[d]);
}

void readSoundSwitch() { readNumberFile(recordPath(SOUND_SWITCH_FILE).c_str(), soundEnabled); }

void storeBest() {
    if (playMode != PLAY_NORMAL || !knownDifficulty(difficulty)) return;
    if (gameResult != RESULT_GAME_OVER && gameResult != RESULT_ALL_CLEAR) return;
    if (score <= hiScores[difficulty]) return;
    hiScores[difficulty] = score;
    // Cut short after the replay, the old and lower score stands beside the new game.
    if (!writeReplayFile(recordPath(replayFiles[difficulty]).c_str())) return;
    if (betweenReplayAndScore != nullptr) betweenReplayAndScore();
    writeNumberFile(recordPath(scoreFiles[difficulty]).c_str(), score);
}

void storeReachedStage() {
    if (playMode == PLAY_REPLAY || !knownDifficulty(difficulty)) return;
    if (reachedStages[difficulty] >= stageNumber + 1 || stageNumber >= lastStage) return;
    reachedStages[difficulty] = stageNumber + 1;
    writeNumberFile(recordPath(startFiles[difficulty]).c_str(), reachedStages[difficulty]);
}

void loadReplay(int d) {
    if (knownDifficulty(d)) readReplayFile(recordPath(replayFiles[d]).c_str());
}

}  // namespace zx
