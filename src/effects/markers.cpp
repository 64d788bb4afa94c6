#include "effects/markers.h"

#include "world/objects.h"

namespace zx {

void popupManager() {
    walkList(popupList, [](Marker& m) { return ++m.age > 60; });
}

void signManager() {
    walkList(signList, [](Marker& m) { return ++m.age > 150; });
}

void sceneryManager() {
    walkList(sceneryList, [](SceneryObject& s) { return s.image == 0; });
}

}  // namespace zx
