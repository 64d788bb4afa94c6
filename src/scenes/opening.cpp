#include "app/program.h"
#include "play/frame.h"
#include "scenes/scenes.h"

namespace zx {

// Until the opening pictures exist: one blank frame, so the outer loop keeps its pace and Escape works.
void runOpening() {
    endFrame();
    escapePressed();
}

}  // namespace zx
