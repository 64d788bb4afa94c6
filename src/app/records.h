// The record files in the record folder (see folders.h): best scores, reached stages, best replays,
// sound switch. The results tally and the title read and write them, so they sit below render and
// scenes. A file that is missing, unreadable or not a regular file (a folder, a pipe, a device)
// leaves the value in memory as it was; nothing waits on it and nothing is reported.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zx {

inline int32_t hiScores[4] = {};
inline int32_t reachedStages[4] = {};  // the highest stage reached; bounds the practice start stage

// Indexed by difficulty.
constexpr const char* scoreFiles[4] = {"score0.dat", "score1.dat", "score2.dat", "score3.dat"};
constexpr const char* startFiles[4] = {"start0.dat", "start1.dat", "start2.dat", "start3.dat"};
constexpr const char* replayFiles[4] = {"replay_easy.dat", "replay_normal.dat", "replay_hard.dat",
                                        "replay_superhard.dat"};
constexpr const char* SOUND_SWITCH_FILE = "soundon.txt";

// Start-up: clears the temporary files a store cut short left behind, then reads the four best
// scores and the four reached stages.
void readRecords();
// Start-up: soundEnabled from the hand-edited switch file.
void readSoundSwitch();
// End of a normal game that was lost or won (not abandoned): a score above the best of its
// difficulty becomes the best, and this game's replay buffer the best replay. The replay is stored
// first and the score only once the replay is safe, so the score file never claims a game that the
// replay file beside it does not hold.
void storeBest();
// Tests: called between the replay's store and the score's, to cut a store short there.
inline void (*betweenReplayAndScore)() = nullptr;
// Stage-clear tally: the cleared stage raises the start record, except in a replay and past the
// last stage of the mode.
void storeReachedStage();
// Title: the replay buffer from the replay file of a difficulty (48 past its end, or all 48 when
// there is none).
void loadReplay(int difficulty);

// Fills the whole replay buffer with 48 (fire and bomb held), then reads the file over it, up to the
// buffer's length. Returns "" when the file was read, else why not (the buffer is filled all the
// same, and keeps what was read before a read error).
std::string readReplayFile(const char* path);
// A regular file read whole into bytes: "" when it was, else why not.
std::string readWholeFile(const char* path, std::string& bytes);
// Writes the whole replay buffer (see writeFileAtomically).
bool writeReplayFile(const char* path);

// Reads one decimal integer as a formatted read does: leading white space skipped, an optional
// sign, the digits up to the first other byte. False (value untouched) when the file is missing or
// not a regular file, does not start with a number, or the number does not fit in 32 bits.
bool readNumberFile(const char* path, int32_t& value);
// The number in decimal and a line end.
bool writeNumberFile(const char* path, int32_t value);
// Writes a fresh temporary file beside path, syncs it and renames it over path, so that a crash or
// a failed write never loses the previous content. When the folder refuses new files the file is
// rewritten in place instead. False when it could not be written; the first failure for each path
// is told on standard error.
bool writeFileAtomically(const char* path, const void* bytes, size_t size);

}  // namespace zx
