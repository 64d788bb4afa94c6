// The program itself: start-up, the outer scene loop and shutdown.
#pragma once

namespace zx {

// The whole program; returns the exit code (-1 when the kit cannot start).
int runProgram();

}  // namespace zx
