// One game: the reset at its start, then stage after stage, each with its frame loop.
#pragma once

#include <cstdint>

namespace zx {

// Watchers for tools and tests: called after every pass of the frame loop and when a stage's
// frame loop ends.
struct GameWatch {
    virtual ~GameWatch() = default;
    virtual void frameDone() {}
    virtual void stageDone(int32_t stage) { (void)stage; }
};

// The per-game reset and the stage loop; the outer loop reads gameResult afterwards.
void runGame(GameWatch* watch = nullptr);
// What the outer loop does to play one game: the difficulty, the start stage and the practice
// settings held to their ranges, whatever the caller set, the last stage of the mode, the generator
// reseeded with 1, the start cue, then runGame.
void playOneGame(GameWatch* watch = nullptr);
// The pieces of runGame, for tests and tools that drive frames themselves.
// A game's start: every per-game value back to its start (world/state.h), the ship whole, and the
// practice settings of a practice game.
void resetGame();
// A stage's start without its loading screen, images and music: every per-stage value back to its
// start, the stage boss's hit points for the difficulty, the scroll under way and the ship at its
// start point.
void startStageState();
// Stage set-up through the loading screen and the stage's images and music; false when the window closed.
bool startStage();
// One pass of the frame loop; the loop runs while stageEnded is 0.
void runFrame();
// The simulation's part of a frame: the world update and every manager, nothing drawn.
void updateFrame();
// Empties every object list but the ship's.
void clearAllLists();

}  // namespace zx
