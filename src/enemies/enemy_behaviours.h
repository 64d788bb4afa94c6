// The behaviour of each enemy kind, one file per family; the enemy list picks one by kind and stage.
#pragma once

#include "enemies/enemies.h"
#include "world/objects.h"
#include "world/work.h"

namespace zx {

using EnemyBehaviour = void (*)(GameObject&);

// What runs for one kind in one stage. A kind with no behaviour there stays as it was spawned: in
// state 1 at scale 0 it never touches the ship and goes only when it leaves the play area.
struct EnemyHandler {
    EnemyBehaviour run = nullptr;
    int32_t margin = DEFAULT_MARGIN;
};

// Fighters (fighters.cpp).
void weavingFighter(GameObject& e);   // WEAVING_FIGHTER
void spawnedWeaver(GameObject& e);    // SPAWNED_WEAVER
void heavyFighter(GameObject& e);     // HEAVY_FIGHTER
void turningFighter(GameObject& e);   // TURNING_FIGHTER
void loopingFighter(GameObject& e);   // stage2::LOOPING_FIGHTER
void fadingFighter(GameObject& e);    // stage6::FADING_FIGHTER
void swoopingFighter(GameObject& e);  // SWOOPING_FIGHTER
void climbingFighter(GameObject& e);  // CLIMBING_FIGHTER
void divingFighter(GameObject& e);    // DIVING_FIGHTER
void huntingFighter(GameObject& e);   // HUNTING_FIGHTER

// Wave riders and the splitting carrier (wave_riders.cpp).
void waveRider(GameObject& e);         // WAVE_RIDER
void stackedRider(GameObject& e);      // stage2::STACKED_RIDER
void rockRider(GameObject& e);         // stage3::ROCK_RIDER
void launchingRider(GameObject& e);    // LAUNCHING_RIDER
void splittingCarrier(GameObject& e);  // SPLITTING_CARRIER
// The path riders share, also flown by the stage-2 cruisers: glide in until the baseline lies
// inside the band, settle, leave left; a sine bob of the amplitude on top, and the ground carries
// it left. The step (work0) is 0 gliding, 1 settled, 2 leaving. Riders settle strictly inside
// their band, cruisers on its edge already.
constexpr Work<&GameObject::work1> bandHalfHeight;  // pixels
constexpr Work<&GameObject::work4> baseline;
enum class Band { edgeExcluded, edgeIncluded };
void wavePath(GameObject& e, int32_t amplitude, int32_t phaseEvery, Band band = Band::edgeExcluded);

// Spawners, drop points and small drop-ins (spawners.cpp).
void carrierDropPoint(GameObject& e);    // CARRIER_DROP
void formationSpawner(GameObject& e);    // FORMATION_SPAWNER
void loopStreamSpawner(GameObject& e);   // stage2::LOOP_STREAM
void swoopStreamSpawner(GameObject& e);  // stage3::SWOOP_STREAM
void circlingLauncher(GameObject& e);    // stage6::CIRCLING_LAUNCHER
void dropInBomber(GameObject& e);        // stage5::DROP_IN_BOMBER
void dropInGunner(GameObject& e);        // stage5::DROP_IN_GUNNER
void fallingBomb(GameObject& e);         // stage5::FALLING_BOMB
void rock(GameObject& e);                // stage3::ROCK

// Homing craft, missiles and dashers (homing.cpp).
void spinningDasher(GameObject& e);   // stage6::SPINNING_DASHER
void homingCraft(GameObject& e);      // stage1::HOMING_CRAFT
void mine(GameObject& e);             // stage4::MINE
void podMissile(GameObject& e);       // stage4::POD_MISSILE
void circlingSpinner(GameObject& e);  // stage6::CIRCLING_SPINNER
void creepingGunship(GameObject& e);  // CREEPING_GUNSHIP
void seeker(GameObject& e);           // SEEKER
void launchedMissile(GameObject& e);  // stage3::LAUNCHED_MISSILE
void smallMissile(GameObject& e);     // stage5::SMALL_MISSILE
void droppingBomb(GameObject& e);     // stage3::DROPPING_BOMB
void recoilingCraft(GameObject& e);   // stage6::RECOILING_CRAFT
void risingPod(GameObject& e);        // stage3::RISING_POD
void fanAimer(GameObject& e);         // FAN_AIMER

// Turret gunships and stop-and-go raiders (gunships.cpp).
void turretGunship(GameObject& e);    // TURRET_GUNSHIP
void sweepingGunship(GameObject& e);  // SWEEPING_GUNSHIP
void lightTurretShip(GameObject& e);  // LIGHT_TURRET_SHIP
void raider(GameObject& e);           // RAIDER
void brakingRaider(GameObject& e);    // BRAKING_RAIDER
void heavyRaider(GameObject& e);      // stage5::HEAVY_RAIDER
void twinHullCruiser(GameObject& e);  // stage6::TWIN_HULL_CRUISER

// The twin warships of stage 4 (warships.cpp).
void twinWarship(GameObject& e);  // stage4::LOWER_WARSHIP and UPPER_WARSHIP

// Heavy enemies (heavies.cpp).
void fanCruiser(GameObject& e);   // stage2::FAN_CRUISER
void cannonShip(GameObject& e);  // stage3::CANNON_SHIP

// Wrecks (wrecks.cpp).
void midBossWreck(GameObject& e);  // stage6::MID_BOSS_CRAFT_WRECK
void partWreck(GameObject& e);     // LOST_PART
// The portrait, name plate and message that see the stage-6 mid-boss off, beaten or out of time.
void showMidBossGone();

}  // namespace zx
