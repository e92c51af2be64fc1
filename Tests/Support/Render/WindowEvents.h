#pragma once
// Window-system events put in the queue as if the user had made them, for tests of the platform loop.
// Positions are window pixels from the top left; finger positions are fractions of the window.

#include <string>

namespace engine::test {

enum class MouseAction { kDown, kMove, kUp };
enum class FingerAction { kDown, kMove, kUp };
enum class WindowChange { kMinimised, kRestored, kResized, kClosed };
enum class AppChange { kWillEnterBackground, kDidEnterBackground, kWillEnterForeground, kDidEnterForeground };
enum class Key { kBackspace, kReturn, kEscape, kLetterA };

void pushMouse(MouseAction action, int x, int y);
void pushFinger(FingerAction action, long long finger, float x, float y);
void pushWindow(WindowChange change);
void pushApp(AppChange change);
void pushQuit();
void pushText(const std::string& utf8);
void pushComposition(const std::string& utf8);
void pushKey(Key key);

}  // namespace engine::test
