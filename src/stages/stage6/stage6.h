// Stage 6's home, the space fortress: its timeline, its boss, mid-boss and the kinds only it
// gives a behaviour, registered in stages/stages.cpp.
#pragma once

#include "bosses/boss_kinds.h"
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

// The floor machinery, FLOOR_MACHINERY to FLOOR_MACHINERY + 6: three machines that ride along the
// floor, a lamp that toggles and three that blink.
enum : int32_t {
    FLOOR_MACHINE_1 = FLOOR_MACHINERY,
    FLOOR_MACHINE_2,
    FLOOR_MACHINE_3,
    TOGGLING_LAMP,
    BLINKING_LAMP_1,
    BLINKING_LAMP_2,
    BLINKING_LAMP_3,
};

// A director's param: 1 to 5 lay out floor machinery, FLEET brings in the background fleet.
constexpr int32_t FLEET = 6;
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
void floorMachinery(GameObject& b);       // FLOOR_MACHINE_1 to BLINKING_LAMP_3
void backgroundShip(GameObject& b);       // BACKGROUND_SHIP
void foregroundPiece(GameObject& b);      // FOREGROUND_PIECE and the three after it
// heavies.cpp: the heavy enemies and the mid-boss, which is an enemy.
void charger(GameObject& e);            // CHARGER
void rotatingFortress(GameObject& e);   // ROTATING_FORTRESS
void midBossFirstForm(GameObject& e);   // MID_BOSS_CRAFT
void midBossSecondForm(GameObject& e);  // MID_BOSS_CRAFT_SECOND_FORM

}  // namespace zx
