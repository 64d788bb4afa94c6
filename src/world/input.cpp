/*
 * Reads the pad and mouse into a frame's input bits, records them in normal play, and plays them
 * back from the replay buffer in replay mode. takeFrameInput advances replayIndex before it reads,
 * so each frame owns the byte at the new index. Recording happens inside readFrameInput, at that
 * same index.
 */
#include "world/input.h"

#include "platform/platform.h"
#include "world/game_values.h"

namespace zx {

namespace {
constexpr int32_t EXTRA_BUTTONS = 0x40 | 0x80 | 0x100 | 0x200 | 0x400 | 0x800;

int32_t withMouse(int32_t bits) {
    int mouse = readMouseButtons();
    if (mouse & 1) bits |= INPUT_FIRE;
    if (mouse & 2) bits |= INPUT_BOMB;
    return bits;
}

bool indexInBuffer() { return replayIndex >= 0 && replayIndex < REPLAY_BUFFER_SIZE; }

// So a byte of 255, every low bit held, is recorded as 0.
void record(int32_t bits) {
    // The index is checked first, so once a game outruns the buffer nothing more is written.
    if (indexInBuffer()) replayBuffer[replayIndex] = static_cast<uint8_t>((bits & 0xFF) % 255);
}
}  // namespace

int32_t readFrameInput() {
    int32_t bits = readPad();
    // Every button past the second bombs too.
    if (bits & (INPUT_BOMB | EXTRA_BUTTONS)) bits |= INPUT_BOMB;
    bits = withMouse(bits);
    if (playMode == PLAY_NORMAL) record(bits);
    return bits;
}

int32_t readMenuInput() { return withMouse(readPad()); }

bool pressed(int32_t bits, int32_t input, int32_t& latch) {
    // Only this sets the latch; nothing here clears it.
    if (!(bits & input) || latch != 0) return false;
    latch = 1;
    return true;
}

void takeFrameInput() {
    ++replayIndex;
    if (playMode == PLAY_REPLAY) {
        // The byte is read as signed before masking, and the mask keeps only the six bits the game
        // reads. Past the buffer the frame gets no input.
        inputBits = indexInBuffer() ? static_cast<int8_t>(replayBuffer[replayIndex]) & INPUT_READ : 0;
    } else {
        inputBits = readFrameInput() & INPUT_READ;
    }
}

void recordFrameInput() { record(inputBits); }

// True from the second-to-last index on, because the next takeFrameInput would read the final
// byte.
bool replayUsedUp() { return playMode == PLAY_REPLAY && replayIndex >= REPLAY_BUFFER_SIZE - 1; }

}  // namespace zx
