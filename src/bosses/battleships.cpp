// What the battleships of stages 4 and 5 share outside their sailing: the halves they break into.
#include "bosses/battleships.h"

#include "bosses/boss_kinds.h"
#include "bosses/boss_steps.h"

namespace zx {

// The halves list and sink for 80 frames under bursts, the bow turning one way, the stern the other.
void sinkingHalf(GameObject& h) {
    if (h.state != STATE_DYING) return;
    h.y += ONE_PIXEL / 2;
    h.x -= ONE_PIXEL / 4;
    h.angle += h.kind == stage4::SINKING_BOW ? -1 : 1;
    ++h.phase;
    if (h.phase % 6 == 1) burstNear(h.x, h.y, 70, 80, SCATTER_BURST);
    if (h.phase > 80) {
        burstAt(h.x, h.y, HUGE_BURST);
        h.state = STATE_FINISHED;
    }
}

}  // namespace zx
