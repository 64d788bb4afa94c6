// The behaviour of each enemy kind, one file per family; the enemy list picks one by kind and stage.
#pragma once

#include "enemies/enemies.h"
#include "world/objects.h"

namespace zx {

using EnemyBehaviour = void (*)(GameObject&);

// What runs for one kind in one stage. A kind with no behaviour there stays as it was spawned: in
// state 1 at scale 0 it never touches the ship and goes only when it leaves the play area.
struct EnemyHandler {
    EnemyBehaviour run = nullptr;
    int32_t margin = DEFAULT_MARGIN;
};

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

// Wave riders and the splitting carrier (wave_riders.cpp).
void waveRider(GameObject& e);         // kind 7
void stackedRider(GameObject& e);      // kind 17, stage 2
void rockRider(GameObject& e);         // kind 13, stage 3
void launchingRider(GameObject& e);    // kind 29
void splittingCarrier(GameObject& e);  // kind 3
// The path riders share, also flown by the stage-2 cruisers: glide in until the baseline (work4)
// lies inside the band (work1), settle, leave left; a sine bob of the amplitude on top, and the
// ground carries it left. work0 is the step: 0 gliding, 1 settled, 2 leaving. Riders settle strictly
// inside their band, cruisers on its edge already.
enum class Band { edgeExcluded, edgeIncluded };
void wavePath(GameObject& e, int32_t amplitude, int32_t phaseEvery, Band band = Band::edgeExcluded);

// Spawners, drop points and small drop-ins (spawners.cpp).
void carrierDropPoint(GameObject& e);    // kind 9
void formationSpawner(GameObject& e);    // kind 12
void loopStreamSpawner(GameObject& e);   // kind 14, stage 2
void swoopStreamSpawner(GameObject& e);  // kind 19, stage 3
void circlingLauncher(GameObject& e);    // kind 16, stage 6
void dropInBomber(GameObject& e);        // kind 16, stage 5
void dropInGunner(GameObject& e);        // kind 17, stage 5
void fallingBomb(GameObject& e);         // kind 19, stage 5
void rock(GameObject& e);                // kind 14, stage 3

// Homing craft, missiles and dashers (homing.cpp).
void spinningDasher(GameObject& e);   // kind 14, stage 6
void homingCraft(GameObject& e);      // kind 13, stage 1
void mine(GameObject& e);             // kind 13, stage 4
void podMissile(GameObject& e);       // kind 16, stage 4
void circlingSpinner(GameObject& e);  // kind 17, stage 6
void creepingGunship(GameObject& e);  // kind 23
void seeker(GameObject& e);           // kind 24
void launchedMissile(GameObject& e);  // kind 25, stage 3
void smallMissile(GameObject& e);     // kind 25, stage 5
void droppingBomb(GameObject& e);     // kind 27, stage 3
void recoilingCraft(GameObject& e);   // kind 27, stage 6
void risingPod(GameObject& e);        // kind 28, stage 3
void fanAimer(GameObject& e);         // kind 30

// Turret gunships and stop-and-go raiders (gunships.cpp).
void turretGunship(GameObject& e);    // kind 1
void sweepingGunship(GameObject& e);  // kind 4
void lightTurretShip(GameObject& e);  // kind 15
void raider(GameObject& e);           // kind 8
void brakingRaider(GameObject& e);    // kind 11
void heavyRaider(GameObject& e);      // kind 14, stage 5
void twinHullCruiser(GameObject& e);  // kind 28, stage 6

// The twin warships of stage 4 (warships.cpp).
void twinWarship(GameObject& e);  // kinds 27 and 28, stage 4

// Heavy enemies (heavies.cpp).
void fanCruiser(GameObject& e);   // kind 16, stage 2
void cannonShip(GameObject& e);  // kind 16, stage 3

// Wrecks (wrecks.cpp).
void midBossWreck(GameObject& e);  // kind 32
void partWreck(GameObject& e);     // kind 33
// The portrait, name plate and message that see the stage-6 mid-boss off, beaten or out of time.
void showMidBossGone();

}  // namespace zx
