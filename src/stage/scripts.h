// The stage timelines, one file per stage.
#pragma once

#include "stage/timeline.h"

namespace zx {

extern const TimelineRow stage1Timeline;
extern const TimelineRow stage2Timeline;
extern const TimelineRow stage3Timeline;
extern const TimelineRow stage4Timeline;
extern const TimelineRow stage5Timeline;
extern const TimelineRow stage6Timeline;

}  // namespace zx
