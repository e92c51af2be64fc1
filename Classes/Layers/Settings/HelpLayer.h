#pragma once
// The help pages ("Help.ccbi"): six pages that teach the game, turned by the previous and next buttons or
// by a swipe (to the right: back; anything else, a tap too: on). Each turn plays the layout's timeline
// "step<from>to<to>". Owned by its scene's content layer; it retains the animation manager of its layout.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace kz {

class HelpLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "HelpLayer";
  static constexpr const char* kLayout = "Help.ccbi";
  static constexpr int kFirstPage = 1;
  static constexpr int kPageCount = 6;
  // Sets up page 1 from any state.
  static constexpr const char* kFirstPageTimeline = "step2to1";

  bool init() override;
  bool onAssignMember(engine::Object* target, const std::string& memberName, engine::Node* node) override;

  void setPage(int page) { page_ = page; }
  int getPage() const { return page_; }
  void setAnimationManager(engine::AnimationManager* manager) { animations_ = manager; }

  void buttonLastCallback(engine::Object* sender);
  void buttonNextCallback(engine::Object* sender);
  void buttonReturnCallback(engine::Object* sender);

  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  void turnTo(int page);

  engine::Point touchStart_;
  int page_ = kFirstPage;
  engine::Ref<engine::AnimationManager> animations_;
};

class HelpLayerLoader : public engine::LoaderOf<HelpLayer, engine::LayerLoader> {};

}  // namespace kz
