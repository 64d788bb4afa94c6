// Controls of the headless platform: scripted input, a fake clock, a scripted window close and an
// optional log of every draw and sound call. Only tests and tools link the headless platform.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zx::headless {

struct LogEntry {
    std::string op;     // "image", "rotated", "box", "circle", "last picture", "play", "stop", "loop", "volume"
    std::string sheet;  // path of the sheet behind the handle ("" for boxes and circles)
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    int x = 0, y = 0, x2 = 0, y2 = 0;  // position (box: both corners; circle: x2 = radius)
    double scale = 1.0, angle = 0.0;
    int blend = 0, blendParam = 0;
    unsigned colour = 0;
    int filled = 0;
    int value = 0;  // sound: volume or play mode
};

// Back to the state of a fresh process: no handles, no input, the clock at its start, no log, no hook.
void reset();

// When true (the default) only files that exist load; false pretends every image and sound exists,
// and the data folder too.
void setRequireFiles(bool require);

void setPad(int bits);
void setMouse(int bits);
void setKey(int keyCode, bool down);
void setAnswerYes(bool yes);
// pausePressed answers 1 until the next processEvents: call it from the frame hook.
void pressPause();
// startKit then fails as it does without a display.
void setStartFails(bool fails);

// Called at every processEvents, with the number of calls so far (1 for the first): the place to
// script input frame by frame.
void setFrameHook(std::function<void(int)> hook);
int framesPumped();
// The window counts as closed from that processEvents call on (0 = never).
void closeWindowAtFrame(int frame);

// Every playing sound loaded from path ends as if it had played to its end (nothing is logged).
void finishSound(const std::string& path);

void setLogging(bool on);
const std::vector<LogEntry>& log();
void clearLog();

// Counters for tests of start-up and shutdown.
int endKitCalls();
int freeAllImagesCalls();
int freeAllSoundsCalls();
int flips();
bool soundsPaused();
int scaleMode();
const std::string& screenshotFolder();
// Every error box shown, as "caption: text".
const std::vector<std::string>& errorsShown();
int loadCalls();  // images and sounds asked for, found or not
int liveImages();
int liveSounds();

}  // namespace zx::headless
