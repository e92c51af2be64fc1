/*
 * Builds SDL events and puts them in SDL's queue, where the program's event loop picks them up.
 * Each function starts from a zeroed event, fills in the fields it needs and hands it to push(),
 * which stamps the time. Window, app and key values index small tables, so an enum and its table
 * must keep the same order.
 */
#include "Tests/Support/Render/WindowEvents.h"

#include <cstring>

#include <SDL.h>

namespace engine::test {
namespace {

// SDL copies the event into its queue, so this local copy may go when the function returns.
void push(SDL_Event event) {
  event.common.timestamp = SDL_GetTicks();
  SDL_PushEvent(&event);
}

}  // namespace

void pushMouse(MouseAction action, int x, int y) {
  SDL_Event event{};
  if (action == MouseAction::kMove) {
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    // The left button is marked as held, so a move reads as a drag and not as hovering.
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.type = action == MouseAction::kDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
  }
  push(event);
}

void pushFinger(FingerAction action, long long finger, float x, float y) {
  SDL_Event event{};
  event.type = action == FingerAction::kDown   ? SDL_FINGERDOWN
               : action == FingerAction::kMove ? SDL_FINGERMOTION
                                               : SDL_FINGERUP;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  push(event);
}

void pushWindow(WindowChange change) {
  // Indexed by WindowChange: kResized is 2 and picks SDL_WINDOWEVENT_SIZE_CHANGED.
  constexpr SDL_WindowEventID kinds[] = {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                                         SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_CLOSE};
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = Uint8(kinds[int(change)]);
  push(event);
}

void pushApp(AppChange change) {
  constexpr SDL_EventType kinds[] = {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND,
                                     SDL_APP_WILLENTERFOREGROUND, SDL_APP_DIDENTERFOREGROUND};
  SDL_Event event{};
  event.type = kinds[int(change)];
  push(event);
}

void pushQuit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  push(event);
}

void pushText(const std::string& utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // One byte is kept back, and the zeroed event supplies the closing null there; text beyond the
  // field's size is cut.
  std::strncpy(event.text.text, utf8.c_str(), sizeof(event.text.text) - 1);
  push(event);
}

void pushComposition(const std::string& utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTEDITING;
  std::strncpy(event.edit.text, utf8.c_str(), sizeof(event.edit.text) - 1);
  push(event);
}

void pushKey(Key key) {
  constexpr SDL_Keycode codes[] = {SDLK_BACKSPACE, SDLK_RETURN, SDLK_ESCAPE, SDLK_a};
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  // Only the key code is set: no scancode, no modifiers, and no key-up follows.
  event.key.keysym.sym = codes[int(key)];
  push(event);
}

}  // namespace engine::test
