// Stage 6's home, the machine core: its timeline, its boss, mid-boss and the kinds only it gives a
// behaviour, registered in stages/stages.cpp.
#pragma once

#include "stage/stage_content.h"
#include "stage/timeline.h"
#include "world/objects.h"

#include <cstdint>

namespace zx {

namespace stage6 {
extern const TimelineRow TIMELINE;  // timeline.cpp
extern const StageContent CONTENT;  // content.cpp

// The cores and lights of the body.
enum : int32_t {
    SPIRAL_CORE = 1,
    FAN_CORE = 2,
    RING_CORE = 3,
    FORTRESS_CORE = 4,
    CORNER_LIGHT = 5,
};
}  // namespace stage6

// boss.cpp: the body and its attachments.
void stage6Body(GameObject& b);          // BOSS_BODY
void stage6SpiralCore(GameObject& p);    // SPIRAL_CORE
void stage6FanCore(GameObject& p);       // FAN_CORE
void stage6RingCore(GameObject& p);      // RING_CORE
void stage6FortressCore(GameObject& p);  // FORTRESS_CORE
void stage6CornerLight(GameObject& p);   // CORNER_LIGHT
// background.cpp: background pieces of the boss list.
void stage6Director(GameObject& b);       // DIRECTOR
void stage6LaunchedCraft(GameObject& b);  // LAUNCHED_CRAFT
void stage6IncomingShot(GameObject& b);   // INCOMING_SHOT
void floorMachinery(GameObject& b);       // FLOOR_MACHINERY and the six after it
void backgroundShip(GameObject& b);       // BACKGROUND_SHIP
void foregroundPiece(GameObject& b);      // FOREGROUND_PIECE and the three after it
// heavies.cpp: the heavy enemies and the mid-boss, which is an enemy.
void charger(GameObject& e);            // CHARGER
void rotatingFortress(GameObject& e);   // ROTATING_FORTRESS
void midBossFirstForm(GameObject& e);   // MID_BOSS_CRAFT
void midBossSecondForm(GameObject& e);  // MID_BOSS_CRAFT_SECOND_FORM

}  // namespace zx
