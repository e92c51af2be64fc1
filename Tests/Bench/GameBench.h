#pragma once
// The parts of the game benchmark, each run in a process of its own (the game's singletons live as long as
// the process) on the real application through the game driver. Each prints its figures beside their bounds
// and returns how many it missed.

namespace kz::bench {

// Any screen, the battle's too, is built within this.
inline constexpr double kScreenBoundMs = 50;

// From the launch handler to the login screen with its buttons, every frame drawn and paced at 60 a second.
int benchLaunch();
// Each lobby screen's scene and layout built and entered, the first time and again, and its first frame
// drawn; the slowest build of them all against the bound.
int benchScreens();
// A busy offline battle drawn frame by frame: the battle screen's build, the game logic's time, the whole
// frame's against the same quads drawn bare, taps seen on the next frame (the title screen's button and
// every drop), the pictures decoded in the build and during the battle (none: they are decoded before), and
// the battle's outcome against its record.
int benchBusyBattle();
// Offline battles one after another without drawing: how much faster than real time they run, the memory
// resident after them all, the pictures decoded while they ran, and their outcomes against their records.
int benchBattles(int battles);

}  // namespace kz::bench
