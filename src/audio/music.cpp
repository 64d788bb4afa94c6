#include "audio/music.h"

namespace zx {

void loadSoundBank() {}
void selectMusicSet(int) {}
void playMusicSlot(int) {}

}  // namespace zx
