// The record files in the record folder (see folders.h): best scores, reached stages, best replays,
// sound switch. The results tally and the title read and write them, so they sit below render and
// scenes.
// Nothing is reported when a file is missing or unreadable: the value in memory stays as it was.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zx {

inline int32_t hiScores[4] = {};
inline int32_t reachedStages[4] = {};  // the highest stage reached; bounds the practice start stage

// Indexed by difficulty.
constexpr const char* scoreFiles[4] = {"score0.dat", "score1.dat", "score2.dat", "score3.dat"};
constexpr const char* startFiles[4] = {"start0.dat", "start1.dat", "start2.dat", "start3.dat"};
constexpr const char* replayFiles[4] = {"replay_easy.dat", "replay_normal.dat", "replay_hard.dat",
                                        "replay_superhard.dat"};
constexpr const char* SOUND_SWITCH_FILE = "soundon.txt";

// Start-up: the four best scores, then the four reached stages.
void readRecords();
// Start-up: soundEnabled from the hand-edited switch file.
void readSoundSwitch();
// End of a normal game that was lost or won (not abandoned): a score above the best of its
// difficulty becomes the best, and this game's replay buffer the best replay.
void storeBest();
// Stage-clear tally: the cleared stage raises the start record, except in a replay and past the
// last stage of the mode.
void storeReachedStage();
// Title: the replay buffer from the replay file of a difficulty (48 past its end, or all 48 when
// there is none).
void loadReplay(int difficulty);

// Fills the whole replay buffer with 48 (fire and bomb held), then reads the file over it, up to
// the buffer's length. False when the file cannot be opened (the buffer is filled all the same).
bool readReplayFile(const char* path);
// Writes the whole replay buffer; through a temporary file renamed over the old one, so a failed
// write never loses the previous replay. False when it could not be written.
bool writeReplayFile(const char* path);

// Reads one decimal integer as a formatted read does: leading white space skipped, an optional
// sign, the digits up to the first other byte. False (value untouched) when the file is missing,
// does not start with a number, or the number does not fit in 32 bits.
bool readNumberFile(const char* path, int32_t& value);
// The number in decimal and a line end.
bool writeNumberFile(const char* path, int32_t value);
// Writes a temporary file beside path and renames it over path, so that a crash or a failed write
// never loses the previous content. False when it could not be written.
bool writeFileAtomically(const char* path, const void* bytes, size_t size);

}  // namespace zx
