/*
 * Holds one active sink and one platform callback for the process, and calls the callback only
 * when text input turns on or off.
 */
#include "Engine/Input/TextInput.h"

#include <utility>

namespace engine {

namespace {

struct TextInputState {
  TextInputSink* active = nullptr;
  std::function<void(bool)> platformSwitch;
};

TextInputState& state() {
  static TextInputState instance;
  return instance;
}

}  // namespace

void TextInput::setActive(TextInputSink* sink) {
  TextInputState& s = state();
  TextInputSink* previous = s.active;
  const bool wasOn = previous != nullptr;
  // Changed before didResign runs, so a resign call the old sink makes from there leaves the new
  // one active.
  s.active = sink;
  if (previous && sink && previous != sink) previous->didResign();
  const bool on = sink != nullptr;
  if (on != wasOn && s.platformSwitch) s.platformSwitch(on);
}

TextInputSink* TextInput::getActive() { return state().active; }

void TextInput::resign(TextInputSink* sink) {
  if (sink && state().active == sink) setActive(nullptr);
}

void TextInput::setPlatformSwitch(std::function<void(bool on)> onOff) {
  state().platformSwitch = std::move(onOff);
}

}  // namespace engine
