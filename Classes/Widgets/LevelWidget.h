#pragma once
// The level badge that layouts embed as "LevelWidget": a layer whose bitmap-font label (child 101) shows a
// level number. Owned by its parent like any node; every scene's default loader library knows it.

#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Scene/Layer.h"

namespace engine {
class LabelProtocol;
}

namespace kz {

class LevelWidget : public engine::Layer,
                    public engine::MemberAssigner,
                    public engine::SelectorResolver,
                    public engine::NodeLoadedListener {
 public:
  static constexpr int kLevelLabel = 101;

  // Shows "%d".
  void setLevel(int level);
  // Takes the label; runs when the layout is loaded.
  void loadUI();

  bool onAssignMember(engine::Object* target, const std::string& memberName, engine::Node* node) override;
  engine::ObjectSelector onResolveControlSelector(engine::Object* target, const std::string& name) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

 private:
  engine::LabelProtocol* label_ = nullptr;  // a child, not retained
};

class LevelWidgetLoader : public engine::LoaderOf<LevelWidget, engine::LayerLoader> {};

}  // namespace kz
