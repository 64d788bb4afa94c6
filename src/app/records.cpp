#include "app/records.h"

#include "app/folders.h"
#include "world/game_values.h"
#include "world/input.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

namespace zx {

namespace {

bool isSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

bool knownDifficulty(int d) { return d >= EASY && d <= SUPER_HARD; }

}  // namespace

bool readNumberFile(const char* path, int32_t& value) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    int c = in.get();
    while (isSpace(c)) c = in.get();
    bool negative = c == '-';
    if (c == '-' || c == '+') c = in.get();
    if (!isDigit(c)) return false;
    // The magnitude may reach 2^31 for the smallest negative number; beyond that the file holds
    // no number we can keep.
    int64_t magnitude = 0;
    for (; isDigit(c); c = in.get()) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > (int64_t{1} << 31)) return false;
    }
    int64_t number = negative ? -magnitude : magnitude;
    if (number > INT32_MAX) return false;
    value = static_cast<int32_t>(number);
    return true;
}

bool writeFileAtomically(const char* path, const void* bytes, size_t size) {
    std::string temporary = std::string(path) + ".tmp";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (f == nullptr) return false;
    // On disk before the rename, so that not even a power cut leaves a half-written record.
    bool written = std::fwrite(bytes, 1, size, f) == size && std::fflush(f) == 0 && fsync(fileno(f)) == 0;
    written = std::fclose(f) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool writeNumberFile(const char* path, int32_t value) {
    std::string text = std::to_string(value) + "\n";
    return writeFileAtomically(path, text.data(), text.size());
}

bool readReplayFile(const char* path) {
    std::memset(replayBuffer, 48, sizeof replayBuffer);
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return false;
    size_t got = std::fread(replayBuffer, 1, sizeof replayBuffer, f);
    (void)got;
    std::fclose(f);
    return true;
}

bool writeReplayFile(const char* path) { return writeFileAtomically(path, replayBuffer, sizeof replayBuffer); }

void readRecords() {
    for (int d = EASY; d <= SUPER_HARD; ++d) readNumberFile(recordPath(scoreFiles[d]).c_str(), hiScores[d]);
    for (int d = EASY; d <= SUPER_HARD; ++d) readNumberFile(recordPath(startFiles[d]).c_str(), reachedStages[d]);
}

void readSoundSwitch() { readNumberFile(recordPath(SOUND_SWITCH_FILE).c_str(), soundEnabled); }

void storeBest() {
    if (playMode != PLAY_NORMAL || !knownDifficulty(difficulty)) return;
    if (gameResult != RESULT_GAME_OVER && gameResult != RESULT_ALL_CLEAR) return;
    if (score <= hiScores[difficulty]) return;
    hiScores[difficulty] = score;
    writeNumberFile(recordPath(scoreFiles[difficulty]).c_str(), score);
    writeReplayFile(recordPath(replayFiles[difficulty]).c_str());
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
