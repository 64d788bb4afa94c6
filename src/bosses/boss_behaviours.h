// The behaviour of each boss-list kind and each attachment kind, one file per stage (and one for
// the kinds every stage shares); the dispatch tables of boss_list.cpp and boss_parts.cpp pick one by
// kind and stage.
#pragma once

#include "world/objects.h"

namespace zx {

using BossBehaviour = void (*)(GameObject&);

// Stage 1 (stage1_boss.cpp): boss list.
void stage1Body(GameObject& b);           // kind 1
void stage1MidBoss(GameObject& b);        // kind 5
void stage1MidBossSecond(GameObject& b);  // kind 6
void stage1ArmMissile(GameObject& b);     // kind 8
void stage1Pod(GameObject& b);            // kind 9
// Stage 1: attachments of the body.
void stage1FrontMount(GameObject& p);  // kind 1
void stage1Turret(GameObject& p);      // kinds 2 and 3

// Stage 2 (stage2_boss.cpp): boss list.
void stage2Body(GameObject& b);           // kind 1
void stage2FreePod(GameObject& b);        // kinds 2, 8 and 9
void stage2MidBoss(GameObject& b);        // kind 5
void stage2MidBossSecond(GameObject& b);  // kind 6
void stage2Cruiser(GameObject& b);        // kind 10
void stage2HomingMissile(GameObject& b);  // kind 11
// Stage 2: attachments of the body and the mid-boss.
void stage2ArmourGun(GameObject& p);  // kind 1
void stage2FrontPod(GameObject& p);   // kind 2
void stage2RearPod(GameObject& p);    // kind 3
void stage2LowerPod(GameObject& p);   // kind 4
void stage2GunPod(GameObject& p);     // kinds 5 and 6
void stage2Cannon(GameObject& p);     // kind 7
void stage2Launcher(GameObject& p);   // kind 8
// Stage 3 (stage3_boss.cpp, stage3_midboss.cpp, stage3_ground.cpp): boss list.
void stage3Body(GameObject& b);             // kind 1
void stage3MidBoss(GameObject& b);          // kind 5
void stage3MidBossSecond(GameObject& b);    // kind 6
void stage3Tank(GameObject& b);             // kind 8
void stage3Walker(GameObject& b);           // kind 9
void stage3Shell(GameObject& b);            // kind 10
void stage3HatchRelease(GameObject& b);     // kinds 13 and 14
void stage3Rubble(GameObject& b);           // kind 19
void stage3RubbleGenerator(GameObject& b);  // kind 20
// Stage 3: attachments of the body, the mid-boss's two forms and the walker.
void stage3CentreGun(GameObject& p);       // kind 1
void stage3SideGun(GameObject& p);         // kind 2
void stage3ChargeLamp(GameObject& p);      // kind 3
void stage3WalkerLauncher(GameObject& p);  // kind 4
void stage3HullPlate(GameObject& p);       // kind 5
void stage3Shield(GameObject& p);          // kind 6
void stage3Arm(GameObject& p);             // kind 8
void stage3MidTurret(GameObject& p);       // kind 10
void stage3MineLayer(GameObject& p);       // kind 11
void stage3Spinner(GameObject& p);         // kind 12
void stage3Hatch(GameObject& p);           // kinds 13 to 16
// Stage 4 (stage4_boss.cpp): boss list.
void stage4Body(GameObject& b);           // kind 1
void stage4MidBoss(GameObject& b);        // kind 5
void stage4MidBossWalker(GameObject& b);  // kind 6
void stage4Bomb(GameObject& b);           // kind 8
void stage4Emitter(GameObject& b);        // kind 9
// Stage 4: attachments of the body.
void stage4TwinBattery(GameObject& p);      // kind 1
void stage4FanBattery(GameObject& p);       // kind 2
void stage4EmitterLauncher(GameObject& p);  // kind 3
void stage4FlameThrower(GameObject& p);     // kind 9
// Stage 4 (stage4_fleet.cpp): boss list.
void stage4DropPod(GameObject& b);        // kind 11
void stage4Battleship(GameObject& b);     // kind 13
void sinkingHalf(GameObject& b);          // kinds 14 (stages 4, 5) and 15 (every stage)
void stage4BattleshipGun(GameObject& b);  // kind 16
void stage4Transport(GameObject& b);      // kind 17
void smallDropPod(GameObject& b);         // kind 18, every stage
// Stage 4: attachments of the battleship.
void stage4RotaryGun(GameObject& p);    // kind 6
void stage4AimedBattery(GameObject& p);  // kind 7
// Stage 5 (stage5_boss.cpp): boss list.
void stage5Body(GameObject& b);         // kind 1
void stage5HatchRelease(GameObject& r);  // kind 9
void stage5FortressGun(GameObject& g);  // kind 17
// Stage 5: attachments of the body.
void stage5Hatch(GameObject& h);      // kind 3
void stage5RotaryGun(GameObject& g);  // kind 4
// Stage 5 (stage5_train.cpp): the mid-boss train and its front car, boss list.
void stage5Train(GameObject& t);     // kind 5
void stage5FrontCar(GameObject& c);  // kind 6
// Stage 5: attachments of the train and the front car.
void stage5Wheel(GameObject& w);     // kinds 6 and 8
void stage5Piston(GameObject& p);    // kind 7
void stage5Rods(GameObject& r);      // kind 9
void stage5WheelSet(GameObject& s);  // kind 10
void stage5Turret(GameObject& t);    // kind 11
// Stage 5 (stage5_fleet.cpp): the battleships, their guns and runners, boss list, and their
// launcher.
void stage5Runner(GameObject& r);         // kinds 10 and 11
void stage5Battleship(GameObject& s);     // kind 13
void stage5BattleshipGun(GameObject& g);  // kind 16
void stage5Launcher(GameObject& l);       // attachment kind 5

// Stage 6 (stage6_boss.cpp): the body and its attachments.
void stage6Body(GameObject& b);          // kind 1
void stage6SpiralCore(GameObject& p);    // attachment kind 1
void stage6FanCore(GameObject& p);       // attachment kind 2
void stage6RingCore(GameObject& p);      // attachment kind 3
void stage6FortressCore(GameObject& p);  // attachment kind 4
void stage6CornerLight(GameObject& p);   // attachment kind 5
// Stage 6 (stage6_background.cpp): background pieces of the boss list.
void stage6Director(GameObject& b);       // kind 5
void stage6LaunchedCraft(GameObject& b);  // kind 16
void stage6IncomingShot(GameObject& b);   // kind 17
void floorMachinery(GameObject& b);       // kinds 19 and 20 (stage 6), 21 to 25 (every stage)
void backgroundShip(GameObject& b);       // kind 26, every stage
void foregroundPiece(GameObject& b);      // kinds 27 to 30, every stage

// Attachments of several stages (boss_parts.cpp).
void plainMount(GameObject& p);

}  // namespace zx
