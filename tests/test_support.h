// Shared set-up for tests: a fresh headless platform and fresh game globals.
#pragma once

namespace zx::test {

// Resets the headless platform, empties every list and restores the globals a fresh program starts
// with; builds the trigonometry tables.
void freshWorld();

}  // namespace zx::test
