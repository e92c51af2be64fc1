#pragma once
// The floor-detail panel of the tower screen: the floor's opponent (picture, name, description, skills) and
// its rewards. While shown it swallows every touch; a touch on the screen's start or return area runs that
// button of the tower screen, whose buttons lie outside the panel.
//
// Taken out of the tower layout by the tower screen, which holds it and adds it as its child to show it.

#include "Engine/Input/TouchDelegate.h"
#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Layout/NodeLoader.h"
#include "Engine/Scene/Node.h"

namespace kz {

class PveLayer;

class PveFloorDetailNode : public engine::Node,
                           public engine::TouchDelegate,
                           public engine::MemberAssigner,
                           public engine::SelectorResolver,
                           public engine::NodeLoadedListener {
 public:
  static constexpr const char* kLoaderName = "PveFloorDetailNode";
  static constexpr int kTouchPriority = -128;
  static constexpr int kCloseTag = 8;
  static constexpr int kCloseTouchPriority = -1999;
  static constexpr int kScreenButtonPriority = -10000;
  static constexpr int kPictureTag = 1, kNameTag = 2, kDescTag = 3, kFirstSkillTag = 4, kSkillCount = 3,
                       kSkillCaptionTag = 9, kNoSkillTag = 10;
  static constexpr int kRewardTag = 7, kExpTag = 1, kMoneyTag = 2, kBookTag = 3, kBookNameTag = 4;

  void updateContent();
  // The opponent of the floor: its picture, name and description (tags 1 to 3 under `about`) and the
  // skills of its computer player (tags 4 to 6 under `skills`, hidden for none); whether it has any skill.
  static bool showOpponent(int floor, engine::Node* about, engine::Node* skills);
  void setFloor(int floor) { floor_ = floor; }
  int getFloor() const { return floor_; }

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  // The panel's own way out (sound, then off the screen, kept for the next floor). The layout's close
  // button names the tower screen's selector instead, so nothing leads here.
  void buttonDetailCloseCallback(engine::Object* sender);

  bool onAssignMember(engine::Object*, const std::string&, engine::Node*) override { return false; }
  engine::ObjectSelector onResolveControlSelector(engine::Object*, const std::string&) override { return {}; }
  engine::ObjectSelector onResolveMenuItemSelector(engine::Object*, const std::string&) override {
    return {};
  }
  void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

 private:
  PveLayer* screen() const;

  int floor_ = 0;
};

class PveFloorDetailNodeLoader : public engine::LoaderOf<PveFloorDetailNode, engine::NodeLoader> {};

}  // namespace kz
