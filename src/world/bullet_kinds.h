// The enemy bullet kinds, by the names the kind table and everything that fires uses. Kinds that
// behave alike and differ only in their sprite carry their colour in the name; a number that is a
// different bullet in different stages is named in the namespace of each stage that uses it.
#pragma once

#include <cstdint>

namespace zx {

enum BulletKind : int32_t {
    RAMPING_ORB = 0,
    NEEDLE = 1,
    BOLT = 2,
    BIG_ORB = 3,
    REAIMING_ORB = 4,  // brakes, then turns into a REAIMED_ORB aimed at the ship
    HEAVY_BOLT = 5,
    ANCHORED_ORB = 6,  // stays where it was made until its parent dies
    REAIMED_ORB = 7,
    HEAVY_SHELL = 8,
    LASER_EMITTER = 9,
    LASER_GUIDE = 10,
    LASER = 11,
    DART = 12,  // darts, then turns into a SEEKER_SHOT
    SEEKER_SHOT = 13,
    SIDEWAYS_PELLET = 14,
    TRAIL_MISSILE = 16,
    ZIG_ZAG_BURST = 17,
    THREE_STEP_HUNTER = 19,
    BRAKE_AND_BURST = 20,
    SPINNING_MINE = 21,
    TRAIL_PUFF = 23,
    GREEN_RAMPING_ORB = 25,
    GREEN_NEEDLE = 26,
    GREEN_BOLT = 27,
    GREEN_BIG_ORB = 28,
    BLUE_RAMPING_ORB = 29,
    BLUE_NEEDLE = 30,
    BLUE_BOLT = 31,
    BLUE_BIG_ORB = 32,
    BLUE_REAIMING_ORB = 33,  // turns into a BLUE_REAIMED_ORB
    BLUE_REAIMED_ORB = 34,
    LINE_MEMBER_LEFT = 38,
    LINE_MEMBER_RIGHT = 39,
    AIMING_LINE_MEMBER_LEFT = 40,
    AIMING_LINE_MEMBER_RIGHT = 41,
    LONG_BAR = 42,
    RAMPING_STAR = 43,
    VIOLET_NEEDLE = 44,
    CYAN_BOLT = 45,
    ORANGE_BIG_ORB = 46,
    SMALL_REAIMING_ORB = 47,  // turns into a SMALL_REAIMED_ORB
    SMALL_REAIMED_ORB = 48,
    VIOLET_HEAVY_BOLT = 49,
    BEAM_BLOCK = 50,
    BEAM_GUIDE = 51,
    BULLET_KIND_COUNT = 52
};

namespace stage1 {
enum : int32_t {
    LONG_BEAM_BOLT = 15,
    SPINNING_BLADE = 35,
};
}  // namespace stage1

namespace stage2 {
enum : int32_t {
    HOMING_PUFF = 18,  // the puffs a PUFF_LAYER leaves
    GROWING_WAVE_BAR = 22,
    PUFF_LAYER = 24,
};
}  // namespace stage2

namespace stage3 {
enum : int32_t {
    DOUBLE_RAMP_ORB = 15,
    TRIPLE_RAMP_ORB = 18,
    FALLING_DEBRIS = 22,
    REAIMING_BLAST = 24,  // brakes, then turns into a TRIPLE_RAMP_ORB aimed at the ship
    COLUMN_BEAM = 35,
    WAITING_HUNTER = 36,
};
}  // namespace stage3

namespace stage4 {
enum : int32_t {
    SLOW_RETURN_SHOT = 15,
    GROWING_SHELL = 18,
    WIDE_WAVE = 22,
    GROWING_PELLET = 24,
    TWO_CELL_SHOT = 35,
    SECOND_TWO_CELL_SHOT = 36,
    CURVING_SHOT = 37,
};
}  // namespace stage4

namespace stage5 {
enum : int32_t {
    CURVING_SHOT = 15,
    RISING_BOMB = 18,
    RISING_BURST = 22,
    SHRAPNEL = 24,  // the fragments of a RISING_BOMB
    SPINNING_SAW = 35,
    ROW_BEAM = 36,
};
}  // namespace stage5

namespace stage6 {
enum : int32_t {
    SWINGING_CHARGE = 15,
    SPINNING_DRIFT = 18,
    LINE_FORMATION = 22,
    AIMING_FORMATION = 24,
    FAN_DROPPER = 35,
    DELAYED_SHOT = 36,  // flies on, then fires one AIMED_SHOT
    AIMED_SHOT = 37,
};
}  // namespace stage6

}  // namespace zx
