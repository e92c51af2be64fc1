#pragma once
// A short animated notice of a cost or a reward at a point, over everything on the running scene; it
// removes itself when its animation ends. Read from "QuestMainCell.ccbi" (class "MoneyTip", untranslated);
// the scene owns it while it shows.

#include <string>

#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Scene/Layer.h"

namespace engine {
class LabelProtocol;
}

namespace kz {

class MoneyTip : public engine::Layer,
                 public engine::MemberAssigner,
                 public engine::SelectorResolver,
                 public engine::NodeLoadedListener {
 public:
  static constexpr int kZOrder = 10000;
  static constexpr int kTextLabel = 101;
  static constexpr int kSecondNode = 102;
  static constexpr const char* kLayout = "QuestMainCell.ccbi";

  // Nothing when no scene runs.
  static void showMoneyTip(const std::string& text, engine::Point position);

  void UILoad();
  void onAnimationBack();

  bool onAssignMember(engine::Object* target, const std::string& memberName, engine::Node* node) override;
  engine::ObjectSelector onResolveControlSelector(engine::Object* target, const std::string& name) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

  engine::LabelProtocol* getLabel() const { return label_; }
  engine::Node* getSecondNode() const { return second_; }

 private:
  engine::LabelProtocol* label_ = nullptr;  // children, not retained
  engine::Node* second_ = nullptr;
};

class MoneyTipLoader : public engine::LoaderOf<MoneyTip, engine::LayerLoader> {};

}  // namespace kz
