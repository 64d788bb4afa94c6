// Headless platform: no window, no audio device. Handles are bookkeeping only; the clock is fake
// and moves only when the frame pacing waits.
#include "platform/headless.h"
#include "platform/platform.h"

#include <map>
#include <utility>
#include <sys/stat.h>

namespace zx {
namespace {

// A loaded sheet is stored with x, y, w and h all 0 and parent 0. A cut adds its offsets to its
// parent's, so a cut of a cut keeps coordinates on the sheet: cutting at (10, 20) from a cut at
// (32, 0) gives srcX 42 and srcY 20.
struct Image {
    std::string sheet;
    int x = 0, y = 0, w = 0, h = 0;
    int parent = 0;  // sheet handle of a cut
};

// playing is set to 1 by playSound and back to 0 by stopSound or finishSound. volume starts at
// 10000, the top of the platform's range.
struct Sound {
    std::string path;
    int volume = 10000;
    int playing = 0;
};

// All headless bookkeeping lives in this one value, so reset only has to assign a fresh State.
// Image and sound handles come from separate counters that start at 1 and only grow, so a freed
// handle is not handed out again until reset.
struct State {
    std::map<int, Image> images;
    std::map<int, Sound> sounds;
    int nextImage = 1;
    int nextSound = 1;
    bool requireFiles = true;
    int pad = 0;
    int mouse = 0;
    bool keys[256] = {};
    bool answerYes = false;
    std::vector<std::string> errors;
    std::function<void(int)> hook;
    int pumped = 0;
    // closeAt is the processEvents call from which the window counts as closed; 0 means never.
    int closeAt = 0;
    bool logging = false;
    std::vector<headless::LogEntry> log;
    // Like a clock counted since boot: far from 0, so the first frame never waits.
    long long clock = 1000000;
    bool startFails = false;
    int loads = 0;
    // These hold the last setBlendMode values, which logBlended copies into each drawing entry.
    int blend = 0;
    int blendParam = 0;
    int endKits = 0, freeAllImages = 0, freeAllSounds = 0, flips = 0;
    bool pausePress = false;
    bool soundsPaused = false;
    int scaleMode = SCALE_INTEGER;
    std::string screenshotFolder;
};

State& st() {
    static State s;
    return s;
}

// Only a regular file counts here: a folder with the same name fails, and so does a null path.
bool fileExists(const char* path) {
    struct stat info;
    return path != nullptr && stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

bool folderExists(const char* path) {
    struct stat info;
    return path != nullptr && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// Returns null for 0, -1, freed or never-issued handles, which is how every draw call ignores
// them.
const Image* image(ImageHandle h) {
    auto it = st().images.find(h);
    return it == st().images.end() ? nullptr : &it->second;
}

Sound* sound(SoundHandle h) {
    auto it = st().sounds.find(h);
    return it == st().sounds.end() ? nullptr : &it->second;
}

// A drawing goes into the log with the blending in force.
void logBlended(headless::LogEntry e) {
    e.blend = st().blend;
    e.blendParam = st().blendParam;
    st().log.push_back(std::move(e));
}

void logDraw(const char* op, const Image& img, int x, int y, double scale, double angle) {
    if (!st().logging) return;
    logBlended({.op = op,
                .sheet = img.sheet,
                .srcX = img.x,
                .srcY = img.y,
                .srcW = img.w,
                .srcH = img.h,
                .x = x,
                .y = y,
                .scale = scale,
                .angle = angle});
}

// Sound entries skip logBlended, so their blend and blendParam stay 0.
void logSound(const char* op, const Sound& s, int value) {
    if (!st().logging) return;
    st().log.push_back({.op = op, .sheet = s.path, .value = value});
}

}  // namespace

bool askYesNo(const char*, const char*) { return st().answerYes; }
void showError(const char* caption, const char* text) { st().errors.push_back(std::string(caption) + ": " + text); }
bool dataFolderExists(const char* path) { return !st().requireFiles || folderExists(path); }
void useWindowedMode() {}
void setWindowResizable(int, int) {}
void setWindowTitle(const char*) {}
int startKit() { return st().startFails ? -1 : 0; }
void endKit() { ++st().endKits; }
void setScreenMode(int, int, int, int) {}

// pausePress is cleared before the hook runs, so a pressPause made inside the hook lasts until the
// next call. The hook sees a count that includes this call. With closeAt 3, calls 1 and 2 return
// 0, and call 3 and every later call return -1.
int processEvents() {
    State& s = st();
    ++s.pumped;
    s.pausePress = false;
    if (s.hook) s.hook(s.pumped);
    return s.closeAt > 0 && s.pumped >= s.closeAt ? -1 : 0;
}

// The clock starts at 1000000 and moves only in waitMillis, so a loop that waits 16 ms per frame
// sees nowMillis step by exactly 16.
int nowMillis() { return static_cast<int>(st().clock); }
void waitMillis(int ms) {
    if (ms > 0) st().clock += ms;
}

void setDrawTargetBack() {}
void clearScreen() {}
void flipScreen() { ++st().flips; }

// The load is counted even when it fails. When requireFiles is false, no path is checked and the
// sheet is recorded with a zero source rectangle.
ImageHandle loadImage(const char* path) {
    State& s = st();
    ++s.loads;
    if (s.requireFiles && !fileExists(path)) return -1;
    int h = s.nextImage++;
    s.images[h] = Image{path, 0, 0, 0, 0, 0};
    return h;
}

// rows is ignored, and cells are cut row by row. With columns 2 and 32x16 cells, cell 3 lies at
// (32, 16) and cell 4 at (0, 32). The sheet's own handle stays live but is not returned. When the
// sheet fails to load, out is left untouched.
int loadImageGrid(const char* path, int count, int columns, int, int cellW, int cellH, ImageHandle* out) {
    ImageHandle sheet = loadImage(path);
    if (sheet <= 0) return -1;
    for (int i = 0; i < count; ++i) out[i] = cutImage(cellW * (i % columns), cellH * (i / columns), cellW, cellH, sheet);
    return 0;
}

// The cut copies its parent's path and offsets, so it does not depend on the parent once it
// exists.
ImageHandle cutImage(int x, int y, int w, int h, ImageHandle sheet) {
    const Image* parent = image(sheet);
    if (parent == nullptr) return -1;
    int handle = st().nextImage++;
    st().images[handle] = Image{parent->sheet, parent->x + x, parent->y + y, w, h, sheet};
    return handle;
}

// Freeing a sheet leaves its cuts live, because each cut holds its own copy of the path and
// offsets.
void freeImage(ImageHandle handle) { st().images.erase(handle); }

void freeAllImages() {
    ++st().freeAllImages;
    st().images.clear();
}

void drawImage(int x, int y, ImageHandle handle) {
    if (const Image* img = image(handle)) logDraw("image", *img, x, y, 1.0, 0.0);
}

void drawImageRotated(int cx, int cy, double scale, double angle, ImageHandle handle) {
    if (const Image* img = image(handle)) logDraw("rotated", *img, cx, cy, scale, angle);
}

void drawBox(int x1, int y1, int x2, int y2, uint32_t colour, int filled) {
    if (!st().logging) return;
    // The corners are logged exactly as given, without sorting them.
    logBlended({.op = "box", .sheet = "", .x = x1, .y = y1, .x2 = x2, .y2 = y2, .colour = colour, .filled = filled});
}

void drawCircle(int x, int y, int radius, uint32_t colour, int filled) {
    if (!st().logging) return;
    logBlended({.op = "circle", .sheet = "", .x = x, .y = y, .x2 = radius, .colour = colour, .filled = filled});
}

uint32_t makeColor(int r, int g, int b) {
    return (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g & 255) << 8) | static_cast<uint32_t>(b & 255);
}

// Only stores the mode and its parameter; it shows up as the blend fields of later drawing
// entries.
void setBlendMode(int mode, int param) {
    st().blend = mode;
    st().blendParam = param;
}

// buffers is ignored. Failure and load counting work as in loadImage.
SoundHandle loadSound(const char* path, int) {
    State& s = st();
    ++s.loads;
    if (s.requireFiles && !fileExists(path)) return -1;
    int h = s.nextSound++;
    s.sounds[h] = Sound{path, 10000, 0};
    return h;
}

void setSoundVolume(int volume, SoundHandle handle) {
    if (Sound* s = sound(handle)) {
        s->volume = volume;
        logSound("volume", *s, volume);
    }
}

// A played sound counts as playing until it is stopped, or until a test says it has ended.
void playSound(SoundHandle handle, int mode) {
    if (Sound* s = sound(handle)) {
        s->playing = 1;
        logSound(mode == PLAY_LOOP ? "loop" : "play", *s, mode);
    }
}

void stopSound(SoundHandle handle) {
    if (Sound* s = sound(handle)) {
        s->playing = 0;
        logSound("stop", *s, 0);
    }
}

// Unknown or freed handles answer 0.
int isSoundPlaying(SoundHandle handle) {
    const Sound* s = sound(handle);
    return s != nullptr && s->playing ? 1 : 0;
}

void freeSound(SoundHandle handle) { st().sounds.erase(handle); }

void freeAllSounds() {
    ++st().freeAllSounds;
    st().sounds.clear();
}

// Key codes outside 0..255 always read as up, matching setKey, which ignores them.
int isKeyDown(int keyCode) { return keyCode >= 0 && keyCode < 256 && st().keys[keyCode] ? 1 : 0; }
int readPad() { return st().pad; }
int readMouseButtons() { return st().mouse; }

void setScaleMode(int mode) { st().scaleMode = mode; }
void setScreenshotFolder(const char* folder) { st().screenshotFolder = folder != nullptr ? folder : ""; }
int pausePressed() { return st().pausePress ? 1 : 0; }

void drawLastPicture() {
    if (st().logging) logBlended({.op = "last picture", .sheet = ""});
}

void pauseAllSounds(int paused) { st().soundsPaused = paused != 0; }

namespace headless {

// Assigning a fresh State drops the hook, the log, the errors, every counter and every handle, and
// restarts both handle counters at 1.
void reset() { st() = State{}; }
void setRequireFiles(bool require) { st().requireFiles = require; }
void setPad(int bits) { st().pad = bits; }
void setMouse(int bits) { st().mouse = bits; }
void setKey(int keyCode, bool down) {
    if (keyCode >= 0 && keyCode < 256) st().keys[keyCode] = down;
}
void setAnswerYes(bool yes) { st().answerYes = yes; }
void pressPause() { st().pausePress = true; }
void setStartFails(bool fails) { st().startFails = fails; }
void setFrameHook(std::function<void(int)> hook) { st().hook = std::move(hook); }
int framesPumped() { return st().pumped; }
void closeWindowAtFrame(int frame) { st().closeAt = frame; }
// Stops every live handle loaded from path, not just one, and writes no log entry.
void finishSound(const std::string& path) {
    for (auto& entry : st().sounds) {
        if (entry.second.path == path) entry.second.playing = 0;
    }
}
void setLogging(bool on) { st().logging = on; }
const std::vector<LogEntry>& log() { return st().log; }
void clearLog() { st().log.clear(); }
int endKitCalls() { return st().endKits; }
int freeAllImagesCalls() { return st().freeAllImages; }
int freeAllSoundsCalls() { return st().freeAllSounds; }
int flips() { return st().flips; }
bool soundsPaused() { return st().soundsPaused; }
int scaleMode() { return st().scaleMode; }
const std::string& screenshotFolder() { return st().screenshotFolder; }
const std::vector<std::string>& errorsShown() { return st().errors; }
int loadCalls() { return st().loads; }
// Sheets and cuts are counted alike.
int liveImages() { return static_cast<int>(st().images.size()); }
int liveSounds() { return static_cast<int>(st().sounds.size()); }

}  // namespace headless
}  // namespace zx
