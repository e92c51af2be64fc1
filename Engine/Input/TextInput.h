#pragma once
// Typed text on its way from the platform to the one widget that edits. A widget makes itself the active sink
// while it edits; the platform loop starts its text input (and with it the input method) while a sink is
// active and stops it when none is, and hands every committed text, composing text and editing key to the
// active sink. The sink is not owned: a widget clears itself before it goes.

#include <functional>
#include <string_view>

namespace engine {

enum class TextKey { kBackspace, kReturn, kEscape };

class TextInputSink {
 public:
  virtual ~TextInputSink() = default;
  // Text the user committed, UTF-8 (one key, or a whole phrase from the input method).
  virtual void insertText(std::string_view utf8) = 0;
  // What the input method is composing now, UTF-8; empty when the composition ended or was dropped. It is
  // replaced by each call and becomes part of the text only through a later `insertText`.
  virtual void setComposingText(std::string_view utf8) = 0;
  virtual void keyPressed(TextKey key) = 0;
  // Another sink was made active in this one's place.
  virtual void didResign() {}
};

class TextInput {
 public:
  // Makes the sink the active one (null: none). Starts or stops the platform's text input as needed.
  static void setActive(TextInputSink* sink);
  static TextInputSink* getActive();
  // Clears the active sink only when it is this one (a widget leaving).
  static void resign(TextInputSink* sink);

  // Installed by the platform loop: called with true when text input must start, false when it must stop.
  static void setPlatformSwitch(std::function<void(bool on)> onOff);
};

}  // namespace engine
