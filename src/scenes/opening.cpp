#include "audio/music.h"
#include "play/frame.h"
#include "scenes/scenes.h"
#include "world/game_values.h"

namespace zx {

// Until the opening pictures exist: the title music starts here, as it will with them, then one
// blank frame, so the outer loop keeps its pace and Escape works.
void runOpening() {
    selectMusicSet(0);
    playMusicSlot(0);
    endFrame();
    escapePressed();
}

}  // namespace zx
