#pragma once
// The confirmation shown before an item or a skill is unlocked for crystals: its icon, name, description
// and price, Sure and Close. Its one answer goes out on the bus (kMsgUnlockDialogResult) with the caller's
// extra data, to whichever screen opened it, and the popup removes itself in the same step. While shown it
// takes every touch that begins anywhere below its own two buttons.
//
// Read from "UnLock.ccbi" by its caller and owned by the running scene's front layer; it retains the extra
// data, and its other fields are plain pointers into its own tree.

#include <string>

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace kz {

class UnLockLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "UnlockLayer";
  static constexpr const char* kLayout = "UnLock.ccbi";
  static constexpr int kZOrder = 10000;
  static constexpr int kPanelTag = 11;
  static constexpr int kPriceNodeTag = 21;
  static constexpr int kPriceLabelTag = 22;
  static constexpr int kCloseButtonTag = 31;
  static constexpr int kSureButtonTag = 32;
  static constexpr int kIconTag = 33;
  static constexpr int kDetailTag = 34;
  static constexpr int kNameTag = 35;
  static constexpr float kIconSize = 75;

  // Read and added to the running scene's front layer with the extra data; null when nothing runs.
  static UnLockLayer* show(engine::Object* extData);

  void loadUI() override;
  void onEnter() override;
  // Every member name is accepted and none is bound.
  bool onAssignMember(engine::Object* target, const std::string&, engine::Node*) override {
    return target == this;
  }

  void changeIcon(const std::string& picture);
  // "\n" written as two characters becomes a line break; a lone backslash at the very end is dropped.
  void changedetail(const std::string& text);
  void changeName(const std::string& text);
  void changeNeedNum(const std::string& text);
  static std::string formatDetail(const std::string& text);

  void buttonSureCallBack(engine::Object* sender);
  void buttonCloseCallBack(engine::Object* sender);

  void setExtData(engine::Object* data) { extData_ = data; }
  engine::Object* getExtData() const { return extData_.get(); }
  engine::Node* getPanel() const { return panel_; }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  // Posts the answer and removes the popup.
  void answer(bool result);

  engine::Node* panel_ = nullptr;
  engine::Node* priceNode_ = nullptr;
  engine::Node* icon_ = nullptr;
  engine::Node* detail_ = nullptr;
  engine::Node* name_ = nullptr;
  engine::Node* price_ = nullptr;
  engine::Ref<engine::Object> extData_;
};

class UnLockLayerLoader : public engine::LoaderOf<UnLockLayer, engine::LayerLoader> {};

}  // namespace kz
