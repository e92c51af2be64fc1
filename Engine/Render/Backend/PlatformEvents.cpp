/*
 * Routes SDL events into the engine: pump drains the queue into handle, which passes touches to
 * the dispatcher, text to the active sink, and life-cycle changes to the application or the
 * director. Pointer positions are first converted to design space, using the renderer's letterbox
 * when there is one and, for the mouse, the scale that updateWindowSize last stored. The pressed,
 * finger and background states keep begin and end calls paired when events repeat or arrive
 * without their counterpart.
 */
#include "Engine/Render/Backend/PlatformEvents.h"

#include <algorithm>

#include <SDL.h>

#include "Engine/Input/TextInput.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Render/Backend/GlRenderer.h"
#include "Engine/Render/Backend/GraphicsContext.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Director.h"

namespace engine {
namespace {

constexpr int kMouseTouchId = 0;
// Starting above the mouse's id lets a press and a finger be held at once as separate touches.
constexpr int kFirstFingerTouchId = 1;

// The keys an edit box acts on; everything else arrives as text.
constexpr struct {
  SDL_Keycode key;
  TextKey textKey;
} kTextKeys[] = {{SDLK_BACKSPACE, TextKey::kBackspace},
                 {SDLK_RETURN, TextKey::kReturn},
                 {SDLK_KP_ENTER, TextKey::kReturn},
                 {SDLK_ESCAPE, TextKey::kEscape}};

TouchDispatcher& touches() { return *Director::getInstance()->getTouchDispatcher(); }

void switchTextInput(bool on) {
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace

PlatformEvents::PlatformEvents(Application& application, GraphicsContext* context, GlRenderer* renderer)
    : application_(application), context_(context), renderer_(renderer) {
  // Fingers are handled as fingers; the copies as mouse events would be a second touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Long compositions (a Japanese phrase) arrive whole instead of cut at a few characters.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // The window system starts with text input on; it belongs to an edit box only while one edits.
  switchTextInput(TextInput::getActive() != nullptr);
  // A plain function without access to this object; the destructor withdraws it.
  TextInput::setPlatformSwitch(switchTextInput);
  updateWindowSize();
}

PlatformEvents::~PlatformEvents() { TextInput::setPlatformSwitch(nullptr); }

// With a wait of 0 this does not block. The waiting call already takes its event off the queue, so
// that event is handled at once, before the rest are polled.
void PlatformEvents::pump(int waitMillis) {
  SDL_Event event;
  if (waitMillis > 0 && SDL_WaitEventTimeout(&event, waitMillis)) handle(event);
  while (SDL_PollEvent(&event)) handle(event);
}

// A drawable 1280 pixels wide in a window of 640 points gives a scale of 2, so a click at x = 100
// lies at pixel 200. The horizontal ratio serves both axes, and a window of zero width gives 1.
void PlatformEvents::updateWindowSize() {
  if (!context_ || !renderer_) return;
  int width = 0, height = 0, pointsWide = 0, pointsHigh = 0;
  context_->drawableSize(width, height);
  context_->windowSize(pointsWide, pointsHigh);
  // Mouse positions come in window points, which a high-density screen maps to several pixels.
  pixelsPerPoint_ = pointsWide > 0 ? float(width) / float(pointsWide) : 1;
  renderer_->setWindowSize(width, height);
}

// Without a renderer a window point counts as one design unit and only y is flipped, since design
// space grows upwards: with a design height of 960, y = 100 becomes 860.
Point PlatformEvents::toDesign(float windowX, float windowY) const {
  if (renderer_) return renderer_->letterbox().toDesign(windowX * pixelsPerPoint_, windowY * pixelsPerPoint_);
  const Size design = Director::getInstance()->getWinSize();
  return {windowX, design.height - windowY};
}

// Finger positions are fractions of the window, so they scale by its pixel size directly and
// pixelsPerPoint_ plays no part. Without a renderer, y = 0.25 in a design height of 960 becomes
// 720.
Point PlatformEvents::fingerToDesign(float normalisedX, float normalisedY) const {
  if (renderer_) {
    const Letterbox& box = renderer_->letterbox();
    return box.toDesign(normalisedX * float(box.windowWidth), normalisedY * float(box.windowHeight));
  }
  const Size design = Director::getInstance()->getWinSize();
  return {normalisedX * design.width, (1 - normalisedY) * design.height};
}

// Registers a finger it does not know, which is why moves and lifts check fingers_ first. Ids are
// reused: with 1 and 2 held, lifting the first gives the next finger 1 while the other keeps 2.
int PlatformEvents::touchIdForFinger(long long finger) {
  if (const auto found = fingers_.find(finger); found != fingers_.end()) return found->second;
  // The lowest id that no finger holds now.
  int id = kFirstFingerTouchId;
  while (
      std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& held) { return held.second == id; })) {
    ++id;
  }
  fingers_[finger] = id;
  return id;
}

// Minimising and both SDL background events can arrive for one change; the flag lets only the
// first through. It is set before the call, so isInBackground() is already true inside the
// application's handler.
void PlatformEvents::enterBackground() {
  if (background_) return;
  background_ = true;
  application_.applicationDidEnterBackground();
}

void PlatformEvents::enterForeground() {
  if (!background_) return;
  background_ = false;
  application_.applicationWillEnterForeground();
}

void PlatformEvents::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Director::getInstance()->end();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      enterBackground();
      break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      enterForeground();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          enterBackground();
          break;
        case SDL_WINDOWEVENT_RESTORED:
          enterForeground();
          break;
        // SDL sends this for changes made by the program as well as by the user, so the resize
        // event needs no case of its own.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          updateWindowSize();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          Director::getInstance()->end();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Skips mouse events that SDL makes from touches, other buttons, and a second press while
      // one is held.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || mouseDown_)
        break;
      mouseDown_ = true;
      touches().touchBegan(kMouseTouchId, toDesign(float(event.button.x), float(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      // Movement with no button held is hovering, not a touch.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      touches().touchMoved(kMouseTouchId, toDesign(float(event.motion.x), float(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_)
        break;
      mouseDown_ = false;
      touches().touchEnded(kMouseTouchId, toDesign(float(event.button.x), float(event.button.y)));
      break;
    case SDL_FINGERDOWN:
      touches().touchBegan(touchIdForFinger(event.tfinger.fingerId),
                           fingerToDesign(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      // A finger whose press was not seen would otherwise be given an id and move without having
      // begun.
      if (!fingers_.contains(event.tfinger.fingerId)) break;
      touches().touchMoved(touchIdForFinger(event.tfinger.fingerId),
                           fingerToDesign(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (!fingers_.contains(event.tfinger.fingerId)) break;
      touches().touchEnded(touchIdForFinger(event.tfinger.fingerId),
                           fingerToDesign(event.tfinger.x, event.tfinger.y));
      // Comes after touchEnded, which still needs the id; erasing frees it for the next finger.
      fingers_.erase(event.tfinger.fingerId);
      break;
    case SDL_TEXTINPUT:
      if (TextInputSink* sink = TextInput::getActive()) sink->insertText(event.text.text);
      break;
    case SDL_TEXTEDITING:
      if (TextInputSink* sink = TextInput::getActive()) sink->setComposingText(event.edit.text);
      break;
    case SDL_TEXTEDITING_EXT:
      if (TextInputSink* sink = TextInput::getActive()) sink->setComposingText(event.editExt.text);
      // The extended event's text is allocated by SDL and belongs to the receiver, so it is freed
      // even when no sink is active.
      SDL_free(event.editExt.text);
      break;
    case SDL_KEYDOWN:
      // Key repeats are not filtered out, so a held Backspace reaches the sink repeatedly.
      if (TextInputSink* sink = TextInput::getActive()) {
        for (const auto& [key, textKey] : kTextKeys) {
          if (event.key.keysym.sym == key) sink->keyPressed(textKey);
        }
      }
      break;
    default:
      break;
  }
}

}  // namespace engine
