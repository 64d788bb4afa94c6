#include "app/records.h"

namespace zx {

void readRecords() {}
void readSoundSwitch() {}
void storeBest() {}
void storeReachedStage() {}
void loadReplay(int) {}

}  // namespace zx
