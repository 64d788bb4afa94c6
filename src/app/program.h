// The program itself: start-up, the outer scene loop and shutdown.
#pragma once

namespace zx {

// The folder below the working folder that holds every picture and sound.
constexpr const char* DATA_FOLDER = "data";
constexpr int EXIT_NO_DATA = 1;

// What start-up loads for the whole run, once the kit runs: the shared images, the records and the
// trigonometry tables.
void loadWholeRun();

// The whole program; returns the exit code (-1 when the kit cannot start, EXIT_NO_DATA without the
// data folder).
int runProgram();

}  // namespace zx
