// Sounds: each one a decoded chunk with its own few mixer channels, played in turn so that copies
// overlap. Without an audio device every call does nothing.
#include "platform/platform.h"
#include "platform/sdl/sdl_files.h"
#include "platform/sdl/sdl_kit.h"
#include "platform/sdl/sdl_mapping.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

namespace zx {

namespace {

struct Sound {
    Mix_Chunk* chunk = nullptr;
    std::vector<int> channels;  // the play buffers, owned by this sound alone
    // Index into channels for the next play, wrapping round: with three channels successive plays
    // use 0, 1, 2, 0.
    size_t next = 0;
};

constexpr int MAX_BUFFERS = 8;
// The mixer grows by at least this many channels at once, so most loads take spares without
// reallocating.
constexpr int CHANNEL_BLOCK = 48;

std::map<SoundHandle, Sound> sounds;
SoundHandle nextSound = 1;
bool audioOpen = false;
// Mixer channels no sound owns; channelCount is how many the mixer has in all.
std::vector<int> spareChannels;
int channelCount = 0;
int holds = 0;  // the AudioHold reasons in force

Sound* findSound(SoundHandle handle) {
    auto it = sounds.find(handle);
    return it == sounds.end() ? nullptr : &it->second;
}

// With channelCount 8 and no spares, asking for 3 grows the mixer to 56, pushes 8..55 as spares
// and takes 53, 54, 55 from the end; if the mixer gives fewer than needed, nothing is taken.
std::vector<int> takeChannels(int count) {
    if (static_cast<int>(spareChannels.size()) < count) {
        int first = channelCount;
        channelCount = Mix_AllocateChannels(first + std::max(count, CHANNEL_BLOCK));
        for (int c = first; c < channelCount; ++c) spareChannels.push_back(c);
    }
    if (static_cast<int>(spareChannels.size()) < count) return {};
    std::vector<int> taken(spareChannels.end() - count, spareChannels.end());
    spareChannels.resize(spareChannels.size() - count);
    return taken;
}

// Returns the sound's channels to the spares and frees its chunk; the caller removes it from
// sounds.
void release(Sound& sound) {
    for (int c : sound.channels) {
        Mix_HaltChannel(c);
        spareChannels.push_back(c);
    }
    Mix_FreeChunk(sound.chunk);
}

}  // namespace

namespace sdl {

void openAudio() {
    // On any failure audioOpen stays false, so every sound call does nothing.
    if (audioOpen || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    channelCount = Mix_AllocateChannels(0);
    // Spares start empty, so every channel a sound gets comes from takeChannels growing the mixer
    // past channelCount.
    spareChannels.clear();
    audioOpen = true;
}

void closeAudio() {
    if (!audioOpen) return;
    freeAllSounds();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioOpen = false;
}

void holdAudio(AudioHold reason, bool held) {
    // The reason is recorded even without audio; sound stays paused while any reason is set.
    holds = held ? holds | reason : holds & ~reason;
    if (!audioOpen) return;
    if (holds != 0) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace sdl

SoundHandle loadSound(const char* path, int buffers) {
    if (!audioOpen || path == nullptr) return -1;
    if (!sdl::fileMayLoad(path)) return -1;
    Mix_Chunk* chunk = Mix_LoadWAV(path);
    if (chunk == nullptr) {
        sdl::reportLoadFailure(path, Mix_GetError());
        return -1;
    }
    // A request of 0 buffers still gets one channel and one over 8 gets 8.
    std::vector<int> channels = takeChannels(std::clamp(buffers, 1, MAX_BUFFERS));
    if (channels.empty()) {
        Mix_FreeChunk(chunk);
        return -1;
    }
    // Handles start at 1 and are never reused.
    SoundHandle handle = nextSound++;
    sounds[handle] = Sound{chunk, std::move(channels), 0};
    return handle;
}

void setSoundVolume(int volume, SoundHandle handle) {
    if (Sound* s = findSound(handle)) Mix_VolumeChunk(s->chunk, sdl::mixerVolume(volume));
}

void playSound(SoundHandle handle, int mode) {
    Sound* s = findSound(handle);
    if (s == nullptr) return;
    // channels is never empty, as loadSound refuses a sound without any, so the modulo is defined.
    int channel = s->channels[s->next];
    s->next = (s->next + 1) % s->channels.size();
    // PLAY_LOOP repeats until stopped; any other mode plays once.
    Mix_PlayChannel(channel, s->chunk, mode == PLAY_LOOP ? -1 : 0);
}

void stopSound(SoundHandle handle) {
    if (Sound* s = findSound(handle)) {
        // Halts every copy of the sound, but the sound stays loaded.
        for (int c : s->channels) Mix_HaltChannel(c);
    }
}

int isSoundPlaying(SoundHandle handle) {
    const Sound* s = findSound(handle);
    if (s == nullptr) return 0;
    return std::any_of(s->channels.begin(), s->channels.end(), [](int c) { return Mix_Playing(c) != 0; }) ? 1 : 0;
}

void freeSound(SoundHandle handle) {
    if (Sound* s = findSound(handle)) {
        release(*s);
        sounds.erase(handle);
    }
}

void pauseAllSounds(int paused) { sdl::holdAudio(sdl::HOLD_PAUSE, paused != 0); }

void freeAllSounds() {
    for (auto& [handle, sound] : sounds) release(sound);
    sounds.clear();
}

}  // namespace zx
