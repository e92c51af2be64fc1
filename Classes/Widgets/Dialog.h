#pragma once
// The game's message box: a title, a text and one or two buttons over the running scene. Its answer is not a
// callback but bus message 101 (kMsgDialogResult) from the dialog, addressed to the answer target when one
// is set and to every receiver otherwise, with {"sure": bool, "ExtData": the extra data when given}. While
// it shows it swallows every touch below it (priority -128); its own buttons sit above at -1999.
//
// Read from "ccb/UI/Dialog.ccbi" (class "Dialog", translated). The front layer of the running scene owns it;
// it holds its extra data, its answer target and its father layer.

#include <string>

#include "Engine/Core/Dictionary.h"
#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Scene/Layer.h"

class CCMessage;

namespace engine {
class ControlButton;
class LabelProtocol;
}  // namespace engine

namespace kz {

class Dialog : public engine::Layer,
               public engine::MemberAssigner,
               public engine::SelectorResolver,
               public engine::NodeLoadedListener {
 public:
  static constexpr const char* kLayout = "Dialog.ccbi";
  static constexpr int kZOrder = 9999;
  static constexpr int kTouchPriority = -128;
  static constexpr int kButtonTouchPriority = -1999;
  static constexpr int kSoundButton = 11;
  // Tags of the layout.
  static constexpr int kTitleLabel = 101;
  static constexpr int kTextLabel = 102;
  static constexpr int kTitleRibbon = 103;
  static constexpr int kBody = 200;
  static constexpr int kButtonCancel = 201;
  static constexpr int kButtonSure = 202;
  static constexpr int kDecorationCancel = 301;
  static constexpr int kDecorationSure = 302;

  // Builds, fills and shows a dialog. A null title or text leaves the layout's; extData may be null. With no
  // running scene the dialog is returned but nothing holds it past the frame and no answer comes.
  static Dialog* showDialog(const char* title, const char* text, int buttonCount,
                            engine::Dictionary* extData);
  static Dialog* showDialog(const std::string& title, const std::string& text, int buttonCount,
                            engine::Dictionary* extData);
  bool init() override;

  // An empty title hides the title's ribbon, which would otherwise stand empty.
  void settile(const std::string& title);
  void settext(const std::string& text);
  // 1: button 202 alone, midway between the two places; 2: both. Other counts change nothing.
  void setButtonNum(int count);
  // The receiver of the answer; null sends it to every receiver.
  void setAnswerTarget(engine::Object* target) { answerTarget_ = target; }
  engine::Object* getAnswerTarget() const { return answerTarget_.get(); }
  void setFatherLayer(engine::Layer* layer) { fatherLayer_ = layer; }
  engine::Object* getExtData() const { return extData_.get(); }

  void loadUI();
  void sendMessage(bool sure);
  // Whether an answer message (bus type 101) says "sure".
  static bool isSure(CCMessage* answer);
  void buttonSureCallBack(engine::Object* sender);
  void buttonCancelCallBack(engine::Object* sender);

  bool onAssignMember(engine::Object* target, const std::string& memberName, engine::Node* node) override;
  engine::ObjectSelector onResolveControlSelector(engine::Object* target, const std::string& name) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

  engine::ControlButton* getSureButton() const { return button202_; }
  engine::ControlButton* getCancelButton() const { return button201_; }
  engine::LabelProtocol* getTitleLabel() const { return titleLabel_; }
  engine::Node* getTitleRibbon() const { return titleRibbon_; }
  engine::LabelProtocol* getTextLabel() const { return textLabel_; }

 private:
  // Removal, the button sound, then the answer.
  void close(bool sure);

  // Children, not retained.
  engine::Node* body_ = nullptr;
  engine::ControlButton* button202_ = nullptr;
  engine::ControlButton* button201_ = nullptr;
  engine::LabelProtocol* titleLabel_ = nullptr;
  engine::Node* titleRibbon_ = nullptr;
  engine::LabelProtocol* textLabel_ = nullptr;
  engine::Node* decoration302_ = nullptr;
  engine::Node* decoration301_ = nullptr;

  engine::Ref<engine::Layer> fatherLayer_;
  engine::Ref<engine::Object> extData_;
  engine::Ref<engine::Object> answerTarget_;
};

class DialogLoader : public engine::LoaderOf<Dialog, engine::LayerLoader> {};

}  // namespace kz
