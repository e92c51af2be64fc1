#pragma once
// The build-time constants of the game and the process-wide state flags that the start-up, the error system
// and the screens share. Plain values on the main thread; the flags are all false at start.

#include "Classes/Config/BuildConstants.h"

namespace kz {

// The language of the string table, given to the localisation at launch.
inline constexpr const char* kLanguage = "jp";
// The version shown on the login screen, and the one sent with the login by token.
inline constexpr const char* kClientVersion = "V1.0.8";
inline constexpr const char* kClinetVersionToServer = "1.0.0";
// The number of fruit kinds a player's board uses, kUserFruitCount, lives with the player model.

// The two sound switches, true at start: defined and written by the sound model, read when the application
// pauses and resumes.
extern bool kMusicBackground;
extern bool kMusicEffect;

// Set by the first successful game login and never cleared: only a logged-in player is logged in again
// silently when the application comes back to the foreground.
inline bool gLoginState = false;
// A share through the share app is under way (set by the result dialog; cleared when the share app is
// missing, and by the error system after a heartbeat time-out).
inline bool gShareState = false;
// A store purchase of crystals is under way (set by the shop; cleared by the error system after a heartbeat
// time-out).
inline bool gBuyState = false;
// The application went to the background (set by the background handler; cleared by the error system after
// a heartbeat time-out).
inline bool gShouldRunOnBackground = false;

}  // namespace kz
