// The enemy kinds, by the names the timelines, the dispatch table and the behaviours use. A number
// that means the same enemy in every stage has one name here; a number that means a different
// enemy in different stages is named in the namespace of each stage that uses it
// (stage2::LOOPING_FIGHTER is kind 13 in stage 2, stage6::FADING_FIGHTER kind 13 in stage 6).
// A timeline record adds ENEMY (stage/timeline.h): {ENEMY + TURNING_FIGHTER, 380, 200, 512, 90}.
#pragma once

#include <cstdint>

namespace zx {

enum EnemyKind : int32_t {
    TURRET_GUNSHIP = 1,
    HEAVY_FIGHTER = 2,
    SPLITTING_CARRIER = 3,
    SWEEPING_GUNSHIP = 4,
    WEAVING_FIGHTER = 5,
    TURNING_FIGHTER = 6,
    WAVE_RIDER = 7,
    RAIDER = 8,
    CARRIER_DROP = 9,  // calls a weapon carrier; param 0..3 the part, 100..102 the parts on offer
    SPAWNED_WEAVER = 10,
    BRAKING_RAIDER = 11,
    FORMATION_SPAWNER = 12,  // param 0: a V of spawned weavers; 512: a V of stage 1's homing craft
    LIGHT_TURRET_SHIP = 15,
    SWOOPING_FIGHTER = 18,
    CLIMBING_FIGHTER = 20,
    DIVING_FIGHTER = 21,
    HUNTING_FIGHTER = 22,
    CREEPING_GUNSHIP = 23,
    SEEKER = 24,
    LAUNCHING_RIDER = 29,
    FAN_AIMER = 30,
    ROTATING_FORTRESS = 31,
    LOST_PART = 33,  // the weapon part knocked off the ship
    ENEMY_KIND_COUNT = 34
};

namespace stage1 {
enum : int32_t { HOMING_CRAFT = 13 };
}  // namespace stage1

namespace stage2 {
enum : int32_t {
    LOOPING_FIGHTER = 13,
    LOOP_STREAM = 14,  // releases sixteen looping fighters
    FAN_CRUISER = 16,
    STACKED_RIDER = 17,
};
}  // namespace stage2

namespace stage3 {
enum : int32_t {
    ROCK_RIDER = 13,
    ROCK = 14,
    CANNON_SHIP = 16,
    SWOOP_STREAM = 19,  // releases swooping fighters
    LAUNCHED_MISSILE = 25,
    DROPPING_BOMB = 27,
    RISING_POD = 28,
};
}  // namespace stage3

namespace stage4 {
enum : int32_t {
    MINE = 13,
    POD_MISSILE = 16,
    LOWER_WARSHIP = 27,  // keeps station below the ship
    UPPER_WARSHIP = 28,  // and above it
};
}  // namespace stage4

namespace stage5 {
enum : int32_t {
    HEAVY_RAIDER = 14,
    DROP_IN_BOMBER = 16,
    DROP_IN_GUNNER = 17,
    FALLING_BOMB = 19,
    SMALL_MISSILE = 25,
};
}  // namespace stage5

namespace stage6 {
enum : int32_t {
    FADING_FIGHTER = 13,
    SPINNING_DASHER = 14,
    CIRCLING_LAUNCHER = 16,
    CIRCLING_SPINNER = 17,
    CHARGER = 19,
    MID_BOSS_CRAFT = 25,  // the stage-6 mid-boss is an enemy
    MID_BOSS_CRAFT_SECOND_FORM = 26,
    RECOILING_CRAFT = 27,
    TWIN_HULL_CRUISER = 28,
    MID_BOSS_CRAFT_WRECK = 32,
};
}  // namespace stage6

}  // namespace zx
