// The sprite tables: every picture the game draws is a cell cut from an image sheet.
#pragma once

namespace zx {

// Cuts every shared picture at start-up.
void loadSharedImages();
// Replaces the per-stage set; n = 0 frees it only; the loaded stage again does nothing.
void loadStageImages(int n);

}  // namespace zx
