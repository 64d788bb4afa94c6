// The kinds of the boss list and of the boss attachments, by the names the timelines, the dispatch
// tables and the behaviours use. A kind that is the same object in every stage has one name here;
// the others are named in the namespace of each stage that uses them. Boss-list kinds go into a
// timeline record as they are: {MID_BOSS, 380, 0, 512, 240}.
#pragma once

#include <cstdint>

namespace zx {

enum BossKind : int32_t {
    BOSS_BODY = 1,  // every stage's boss
    APPROACHING_GUNSHIP = 3,
    APPROACHING_ESCORT = 4,
    MID_BOSS = 5,  // the one record kind that a holding mid-boss lets through
    MID_BOSS_SECOND_FORM = 6,
    DROPPED_MISSILE = 7,
    RECEDING_WRECK = 12,
    BOSS_KIND_COUNT = 31
};

namespace stage1 {
enum : int32_t {
    ARM_MISSILE = 8,
    POD = 9,
};
// Attachments of the boss body.
enum : int32_t {
    FRONT_MOUNT = 1,
    LEFT_TURRET = 2,
    RIGHT_TURRET = 3,
};
}  // namespace stage1

namespace stage2 {
enum : int32_t {
    FREE_FRONT_POD = 2,
    FREE_REAR_POD = 8,
    FREE_LOWER_POD = 9,
    CRUISER = 10,
    BOSS_MISSILE = 11,
};
}  // namespace stage2

namespace stage3 {
enum : int32_t {
    TANK = 8,
    WALKER = 9,
    SHELL = 10,
    HATCH_RELEASE = 13,
    SECOND_HATCH_RELEASE = 14,
    SCENERY_PIECE = 19,
    SCENERY_GENERATOR = 20,
};
// Attachments of the mid-boss's second form.
enum : int32_t {
    LOWER_MOUNT = 7,
    UPPER_MOUNT = 9,
};
}  // namespace stage3

namespace stage4 {
enum : int32_t {
    BOMB = 8,
    EMITTER = 9,
    DROP_POD = 11,
    BATTLESHIP = 13,
    SINKING_BOW = 14,
    SINKING_STERN = 15,
    BATTLESHIP_GUN = 16,
    TRANSPORT = 17,
    SMALL_DROP_POD = 18,
};
// Attachments of the battleship and of the transport.
enum : int32_t {
    BATTLESHIP_LOWER_MOUNT = 4,
    BATTLESHIP_UPPER_MOUNT = 5,
    TRANSPORT_MOUNT = 8,
};
}  // namespace stage4

namespace stage5 {
enum : int32_t {
    TRAIN = 5,
    FRONT_CAR = 6,
    HATCH_RELEASE = 9,
    RUNNER = 10,
    SECOND_RUNNER = 11,
    BATTLESHIP = 13,
    SINKING_BOW = 14,
    SINKING_STERN = 15,
    BATTLESHIP_GUN = 16,
    FORTRESS_GUN = 17,
};
}  // namespace stage5

namespace stage6 {
enum : int32_t {
    DIRECTOR = 5,
    LAUNCHED_CRAFT = 16,
    INCOMING_SHOT = 17,
    FLOOR_MACHINERY = 19,  // 19 to 25
    BACKGROUND_SHIP = 26,
    FOREGROUND_PIECE = 27,  // 27 to 30
};
}  // namespace stage6

}  // namespace zx
