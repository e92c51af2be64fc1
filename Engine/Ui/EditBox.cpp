/*
 * Turns taps and text input into one line of text shown by a label, with a second label as
 * placeholder. A tap released on the box calls beginEditing, which makes the box the active text
 * input and sets outsideTap_ to watch for touches elsewhere; finishEditing undoes both. In
 * between, insertText and keyPressed change the committed text_, while setComposingText replaces
 * composing_, the input method's unfinished text. Both strings are sanitised before they are
 * stored, and changes to them, the font, the input flag or the size end in refresh, which rebuilds
 * what is seen.
 */
#include "Engine/Ui/EditBox.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Render/CreateWith.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Utf8.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/ScopedClip.h"

namespace engine {

namespace {

constexpr Point kCentre{0.5f, 0.5f};
constexpr Point kLeftMiddle{0, 0.5f};
constexpr int kBackgroundZ = 0;
constexpr int kLabelZ = 1;
constexpr Color3B kPlaceholderGrey{166, 166, 166};
// The placeholder is drawn faded, so that it never reads as typed text, whatever colour it is given.
constexpr uint8_t kPlaceholderOpacity = 150;
// The tap watcher goes before every other touch handler.
constexpr int kOutsideTapPriority = INT_MIN;

// The characters a restricted input mode admits; null for modes that admit any.
const char* restrictedCharacters(EditBoxInputMode mode) {
  switch (mode) {
    case EditBoxInputMode::kNumeric:
      return "0123456789";
    case EditBoxInputMode::kDecimal:
      return "0123456789.";
    case EditBoxInputMode::kPhoneNumber:
      return "0123456789+-()#* ";
    default:
      return nullptr;
  }
}

size_t countCharacters(std::string_view text) {
  size_t count = 0;
  // utf8::next moves the offset past one code point, so "né" is 3 bytes but counts as 2, and a
  // separate combining mark counts as one more.
  for (size_t offset = 0; offset < text.size(); ++count) utf8::next(text, offset);
  return count;
}

// The byte length of the first `count` characters.
size_t prefixBytes(std::string_view text, size_t count) {
  size_t offset = 0;
  // Stops at the end of the text, so the result never exceeds its size and a resize to it only
  // shortens. For "né!" and a count of 2 it is 3 bytes.
  for (size_t i = 0; i < count && offset < text.size(); ++i) utf8::next(text, offset);
  return offset;
}

std::string dots(size_t count) {
  std::string shown;
  for (size_t i = 0; i < count; ++i) shown += EditBox::kPasswordDot;
  return shown;
}

TouchDispatcher* dispatcher() { return Director::getInstance()->getTouchDispatcher(); }

}  // namespace

EditBox* EditBox::create(const Size& size, Node* background) {
  return createWith<EditBox>([&](EditBox& box) { return box.initWithSizeAndBackground(size, background); });
}

EditBox::EditBox() = default;

// The text input must not go on pointing at a box that is gone.
EditBox::~EditBox() { TextInput::resign(this); }

bool EditBox::init() { return initWithSizeAndBackground(Size(), nullptr); }

bool EditBox::initWithSizeAndBackground(const Size& size, Node* background) {
  if (!Control::init()) return false;
  textLabel_ = LabelTTF::create("", LabelTTF::kDefaultFontName, LabelTTF::kDefaultFontSize);
  placeholderLabel_ = LabelTTF::create("", LabelTTF::kDefaultFontName, LabelTTF::kDefaultFontSize);
  if (!textLabel_ || !placeholderLabel_) return false;
  for (LabelTTF* label : {textLabel_, placeholderLabel_}) {
    // With this anchor a label's x is the left edge of its text, which refresh relies on.
    label->setAnchorPoint(kLeftMiddle);
    label->setHorizontalAlignment(TextAlignment::kLeft);
    addChild(label, kLabelZ);
  }
  placeholderLabel_->setColor(kPlaceholderGrey);
  placeholderLabel_->setOpacity(kPlaceholderOpacity);
  if (background) {
    background_ = background;
    background->setAnchorPoint(kCentre);
    addChild(background, kBackgroundZ);
  }
  // Comes last, since the layout it starts places the labels and the background made above.
  setContentSize(size);
  return true;
}

void EditBox::setContentSize(const Size& size) {
  Control::setContentSize(size);
  layoutChildren();
}

void EditBox::layoutChildren() {
  if (!textLabel_) return;  // the control's own set-up, before the labels exist
  const Size size = getContentSize();
  if (background_) {
    background_->setContentSize(size);
    background_->setPosition(Point(size.width / 2, size.height / 2));
  }
  placeholderLabel_->setPosition(Point(kTextInset, size.height / 2));
  refresh();
}

void EditBox::refresh() {
  const bool password = inputFlag_ == EditBoxInputFlag::kPassword;
  // Text still being composed is masked too, one dot per character.
  auto shown = [&](const std::string& text) { return password ? dots(countCharacters(text)) : text; };
  textLabel_->setString(shown(text_) + shown(composing_));
  placeholderLabel_->setVisible(text_.empty() && composing_.empty());
  // A text longer than the box keeps its end, where the typing is, in sight.
  const float room = getContentSize().width - 2 * kTextInset;
  const float width = textLabel_->getContentSize().width;
  // With an inset of 10, a box 200 wide has room for 180. A text of 230 gives min(0, -50), so it
  // starts at -40 and ends at 190, the right inset; a text of 100 starts at 10.
  textLabel_->setPosition(Point(kTextInset + std::min(0.0f, room - width), getContentSize().height / 2));
}

void EditBox::setText(const std::string& text) {
  // Sanitised first, so that the cut below falls between whole characters. Unlike typed text, this
  // is not filtered by the input mode, and the delegate is not told.
  text_ = utf8::sanitise(text);
  if (maxLength_ > 0) text_.resize(prefixBytes(text_, maxLength_));
  refresh();
}

void EditBox::setFont(const std::string& name, float size) {
  setFontName(name);
  setFontSize(size);
}

void EditBox::setFontName(const std::string& name) {
  textLabel_->setFontName(name);
  refresh();
}

void EditBox::setFontSize(float size) {
  textLabel_->setFontSize(size);
  refresh();
}

void EditBox::setFontColor(const Color3B& color) { textLabel_->setColor(color); }

// Needs no refresh, because the placeholder's visibility depends on the typed and composing text
// alone.
void EditBox::setPlaceHolder(const std::string& text) { placeholderLabel_->setString(text); }

const std::string& EditBox::getPlaceHolder() const { return placeholderLabel_->getString(); }

void EditBox::setPlaceholderFont(const std::string& name, float size) {
  setPlaceholderFontName(name);
  setPlaceholderFontSize(size);
}

void EditBox::setPlaceholderFontName(const std::string& name) { placeholderLabel_->setFontName(name); }

void EditBox::setPlaceholderFontSize(float size) { placeholderLabel_->setFontSize(size); }

void EditBox::setPlaceholderFontColor(const Color3B& color) { placeholderLabel_->setColor(color); }

// Zero, and so any negative length, means no limit. A text already longer is not cut here.
void EditBox::setMaxLength(int length) { maxLength_ = std::max(0, length); }

void EditBox::setInputFlag(EditBoxInputFlag flag) {
  inputFlag_ = flag;
  refresh();
}

void EditBox::beginEditing() {
  // A box outside the running scene is refused, since onExit is what ends editing when the box
  // leaves.
  if (editing_ || !isRunning()) return;
  Ref<EditBox> self(this);
  // Set before the calls below, so that a delegate calling beginEditing again returns at once.
  editing_ = true;
  composing_.clear();
  // A box that was editing hears that it resigned, and ends.
  TextInput::setActive(this);
  dispatcher()->addTargetedDelegate(&outsideTap_, kOutsideTapPriority, false);
  if (delegate_) delegate_->editBoxEditingDidBegin(this);
  refresh();
}

void EditBox::endEditing() { finishEditing(true); }

// The input has already let go of the box here, so it is not asked to resign again.
void EditBox::didResign() { finishEditing(false); }

void EditBox::finishEditing(bool resignInput) {
  if (!editing_) return;
  Ref<EditBox> self(this);
  // Cleared before resigning: if that leads back here through didResign, the guard above returns,
  // and the delegate hears of the end once.
  editing_ = false;
  // Unfinished composing text is dropped, not added to text_.
  composing_.clear();
  if (resignInput) TextInput::resign(this);
  dispatcher()->removeDelegate(&outsideTap_);
  refresh();
  // Told last, when the box is fully out of editing, so the delegate may start it again or remove
  // it; self keeps it alive until the return.
  if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

std::string EditBox::admitted(std::string_view utf8) const {
  const std::string text = utf8::sanitise(utf8);
  const char* allowed = restrictedCharacters(inputMode_);
  std::string kept;
  for (size_t offset = 0; offset < text.size();) {
    const char32_t character = utf8::next(text, offset);
    // One line: no control characters, line breaks included.
    if (character < 0x20 || character == 0x7F) continue;
    // The range test must come before the cast: U+0131 cut to a char is 0x31, the digit 1, and
    // would pass as numeric. A zero character, which strchr would match at the terminator, was
    // dropped above.
    if (allowed && (character > 0x7F || !std::strchr(allowed, static_cast<char>(character)))) continue;
    utf8::append(kept, character);
  }
  return kept;
}

void EditBox::insertText(std::string_view utf8) {
  if (!editing_) return;
  std::string added = admitted(utf8);
  if (maxLength_ > 0) {
    const size_t have = countCharacters(text_);
    // The text can be longer than a limit lowered later; the comparison keeps the unsigned
    // subtraction from wrapping. With a limit of 5 and "abc" present, room is 2, so "defg" adds
    // "de".
    const size_t room = have >= static_cast<size_t>(maxLength_) ? 0 : maxLength_ - have;
    added.resize(prefixBytes(added, room));
  }
  // When the filter or the limit leaves nothing, the delegate is not called.
  if (added.empty()) return;
  text_ += added;
  refresh();
  if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::setComposingText(std::string_view utf8) {
  if (!editing_) return;
  composing_ = utf8::sanitise(utf8);
  refresh();
}

void EditBox::keyPressed(TextKey key) {
  if (!editing_) return;
  Ref<EditBox> self(this);
  switch (key) {
    case TextKey::kBackspace: {
      // While composing, the input method edits its own text.
      if (!composing_.empty() || text_.empty()) return;
      // Removes one whole character, not one byte: "né" goes from 3 bytes to 1. The text is not
      // empty here, so the count less one cannot wrap.
      text_.resize(prefixBytes(text_, countCharacters(text_) - 1));
      refresh();
      if (delegate_) delegate_->editBoxTextChanged(this, text_);
      return;
    }
    case TextKey::kReturn:
      // Editing ends first, so the delegate hears editBoxEditingDidEnd before editBoxReturn.
      finishEditing(true);
      if (delegate_) delegate_->editBoxReturn(this);
      return;
    case TextKey::kEscape:
      finishEditing(true);
      return;
  }
}

bool EditBox::OutsideTap::onTouchBegan(Touch* touch, Event*) {
  // Ending the editing calls the delegate, which may let go of the box while box_ is still in use
  // here.
  Ref<EditBox> hold(&box_);
  if (!box_.isTouchInside(touch)) box_.endEditing();
  // The touch is never claimed, so it goes on to whatever lies under it: a tap on another box ends
  // this one and can still open that one.
  return false;
}

bool EditBox::onTouchBegan(Touch* touch, Event*) {
  if (!canTakeTouches() || !isTouchInside(touch)) return false;
  pressed_ = true;
  return true;
}

void EditBox::onTouchEnded(Touch* touch, Event*) {
  if (!pressed_) return;
  pressed_ = false;
  // Editing starts on release, not on press, so dragging a scroll view from the box does not open
  // it.
  if (isTouchInside(touch) && !isTouchTakenByScrollView(touch)) beginEditing();
}

void EditBox::onTouchCancelled(Touch*, Event*) { pressed_ = false; }

void EditBox::onExit() {
  // Ends editing while the box is still in the scene, so that neither the text input nor the tap
  // watcher keeps it after it has left.
  finishEditing(true);
  pressed_ = false;
  Control::onExit();
}

void EditBox::visit(Renderer& renderer, const Transform& parentTransform) {
  if (!isVisible()) return;
  // The clip lasts until the function returns and so covers the children, cutting off the part of
  // a long text that refresh has moved past the left edge.
  const ScopedClip clip(renderer, parentTransform * nodeToParentTransform(), Rect(Point(), getContentSize()));
  Control::visit(renderer, parentTransform);
}

}  // namespace engine
