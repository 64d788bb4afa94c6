// The scrolling backdrop: a far layer of 160-pixel columns and a near layer of 80-pixel columns,
// each a pattern of column groups per stage.
#pragma once

namespace zx {

// Draws the sky, the far layer and the near layer of the current stage; stops the scroll when a
// stage's pattern ends.
void drawBackdrop();

}  // namespace zx
