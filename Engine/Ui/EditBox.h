#pragma once
// A one-line text field on a background (usually a nine-slice). A tap on it
// starts editing: it becomes the active text input sink, so typed text, the
// input method's composing text (shown inline after the text) and the editing
// keys come to it. Return, escape or a tap anywhere else ends editing. Text is
// UTF-8; the maximum length counts characters. In password mode each character
// shows as a dot. The placeholder, in its own font and colour, shows while the
// text is empty.
//
// The delegate is not retained; it usually owns the box.

#include <string>

#include "Engine/Input/TextInput.h"
#include "Engine/Ui/Control.h"

namespace engine {

class EditBox;
class LabelTTF;

class EditBoxDelegate {
 public:
  virtual ~EditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
  virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
  virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
  virtual void editBoxReturn(EditBox* box) = 0;
};

// The label of the return key on a soft keyboard.
enum class EditBoxReturnType { kDefault, kDone, kSend, kSearch, kGo };
// What may be typed: numbers, decimals and phone numbers admit only their
// characters; the rest admit any.
enum class EditBoxInputMode { kAny, kEmailAddress, kNumeric, kPhoneNumber, kUrl, kDecimal, kSingleLine };
enum class EditBoxInputFlag { kNormal, kPassword };

class EditBox : public Control, public TextInputSink {
 public:
  static constexpr const char* kPasswordDot = "\u25CF";
  // Space between the box's left edge and the text: clear of a rounded field's corner and its rim.
  static constexpr float kTextInset = 18;

  static EditBox* create(const Size& size, Node* background);
  EditBox();
  ~EditBox() override;
  bool init() override;
  virtual bool initWithSizeAndBackground(const Size& size, Node* background);

  // Cut to the maximum length; the delegate is not told.
  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  void setFont(const std::string& name, float size);
  void setFontName(const std::string& name);
  void setFontSize(float size);
  void setFontColor(const Color3B& color);
  void setPlaceHolder(const std::string& text);
  const std::string& getPlaceHolder() const;
  void setPlaceholderFont(const std::string& name, float size);
  void setPlaceholderFontName(const std::string& name);
  void setPlaceholderFontSize(float size);
  void setPlaceholderFontColor(const Color3B& color);
  // In characters; 0 for no limit.
  void setMaxLength(int length);
  int getMaxLength() const { return maxLength_; }
  void setInputFlag(EditBoxInputFlag flag);
  EditBoxInputFlag getInputFlag() const { return inputFlag_; }
  void setInputMode(EditBoxInputMode mode) { inputMode_ = mode; }
  EditBoxInputMode getInputMode() const { return inputMode_; }
  void setReturnType(EditBoxReturnType type) { returnType_ = type; }
  EditBoxReturnType getReturnType() const { return returnType_; }
  void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
  EditBoxDelegate* getDelegate() const { return delegate_; }

  // The label that shows the text (with the composing text), and the
  // placeholder's.
  LabelTTF* getTextLabel() const { return textLabel_; }
  LabelTTF* getPlaceholderLabel() const { return placeholderLabel_; }
  const std::string& getComposingText() const { return composing_; }

  void beginEditing();
  void endEditing();
  bool isEditing() const { return editing_; }

  // Text input
  void insertText(std::string_view utf8) override;
  void setComposingText(std::string_view utf8) override;
  void keyPressed(TextKey key) override;
  void didResign() override;

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  void setContentSize(const Size& size) override;
  void onExit() override;
  void visit(Renderer& renderer, const Transform& parentTransform) override;

 private:
  // Ends editing when a touch begins outside the box. Asked before everything
  // else and claims nothing.
  class OutsideTap : public TouchDelegate {
   public:
    explicit OutsideTap(EditBox& box) : box_(box) {}
    bool onTouchBegan(Touch* touch, Event* event) override;

   private:
    EditBox& box_;
  };

  void finishEditing(bool resignInput);
  std::string admitted(std::string_view utf8) const;
  // Places the background and the labels for the box's size.
  void layoutChildren();
  // Shows the text, the composing text and the placeholder as they are now.
  void refresh();

  Ref<Node> background_;
  LabelTTF* textLabel_ = nullptr;         // a child
  LabelTTF* placeholderLabel_ = nullptr;  // a child
  std::string text_;
  std::string composing_;
  int maxLength_ = 0;
  EditBoxInputFlag inputFlag_ = EditBoxInputFlag::kNormal;
  EditBoxInputMode inputMode_ = EditBoxInputMode::kAny;
  EditBoxReturnType returnType_ = EditBoxReturnType::kDefault;
  EditBoxDelegate* delegate_ = nullptr;
  bool editing_ = false;
  bool pressed_ = false;
  OutsideTap outsideTap_{*this};
};

}  // namespace engine
