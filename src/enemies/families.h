// The behaviour of each enemy kind, one file per family; the enemy list picks one by kind and stage.
#pragma once

#include "world/objects.h"

namespace zx {

using EnemyBehaviour = void (*)(GameObject&);

// Fighters (fighters.cpp).
void weavingFighter(GameObject& e);   // kind 5
void spawnedWeaver(GameObject& e);    // kind 10
void heavyFighter(GameObject& e);     // kind 2
void turningFighter(GameObject& e);   // kind 6
void loopingFighter(GameObject& e);   // kind 13, stage 2
void fadingFighter(GameObject& e);    // kind 13, stage 6
void swoopingFighter(GameObject& e);  // kind 18
void climbingFighter(GameObject& e);  // kind 20
void divingFighter(GameObject& e);    // kind 21
void huntingFighter(GameObject& e);   // kind 22

}  // namespace zx
