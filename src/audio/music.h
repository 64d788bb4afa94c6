// The sound-effect bank and the music sets with their four slots.
#pragma once

namespace zx {

void loadSoundBank();
void selectMusicSet(int set);
void playMusicSlot(int slot);

}  // namespace zx
