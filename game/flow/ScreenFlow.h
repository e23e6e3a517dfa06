#pragma once
// How one screen leads to the next. A new page is a fresh scene holding the
// screen's layer under a child name, replacing the running scene (through a
// transition, with the swap sound, where the screen says so). An overlay (pause,
// result, waiting) joins the running scene above the layer it covers, which
// pauses itself; the overlay later resumes that layer by its child name.
// Resuming or removing a child that has gone does nothing.
#include "engine/Director.h"
#include "engine/Node.h"

// The child names that screens are added and found under.
namespace ChildName {
inline constexpr const char* kStart = "start";              // the main menu
inline constexpr const char* kSelectLevel = "selectlevel";  // level selection opened from the main menu
inline constexpr const char* kSelect = "select";            // level selection opened from a game's Menu button
inline constexpr const char* kGaming = "gaming";            // a game layer; also the result screen's level selection
inline constexpr const char* kResult = "result";            // the result overlay
inline constexpr const char* kWaiting = "waiting";          // the overlay while a full-screen ad runs
}  // namespace ChildName

// The sound of one page giving way to another.
inline constexpr const char* kSwapSound = "Audio/replace_scene.wav";

// The new page: `layer` in a fresh scene at z-order 0 under `childName` (none
// when null), replacing the running scene through `kind` of `seconds`, or
// running as the first scene when there is none. With `swapSound` the swap
// sound plays.
void showPage(engine::Node* layer, const char* childName,
              engine::TransitionKind kind = engine::TransitionKind::None, float seconds = 0, bool swapSound = false);

// Adds the overlay to the running scene at z-order `z`, under `childName` when given.
void addOverlay(engine::Node* overlay, int z, const char* childName = nullptr);

// The running scene's child of that name, or null.
engine::Node* findScreen(const char* childName);
// Resumes the running scene's child of that name; nothing when it is not there.
void resumeScreen(const char* childName);
// Takes the running scene's child of that name away, with cleanup; nothing
// when it is not there. Safe from inside that child's own handlers: the layer
// lives on until the end of the frame.
void removeScreen(const char* childName);
// Takes this overlay out of its scene, with cleanup, as removeScreen does.
void removeOverlay(engine::Node* overlay);

// Tells every screen of the running scene that the game came back from the
// background (ScreenLayer::onForeground).
void tellScreensOfForeground();

// Ends the game at once with exit status 0 (the back key on the loading screen
// and on the main menu). Nothing is left to save: the player record and the
// progress files are written the moment they change.
void quitGame();
