#pragma once
// The opponent's card on the match-making screen: avatar (grey for the robot), name coloured by streak and
// rank, level, rank and score, the streak or ladder stage, and the "ready" stamp once the opponent has
// pressed Start. Read from "PvpOpponent.ccbi", which is laid out in screen coordinates, and added to the
// match-making layer unmoved; its fields are plain pointers into its own tree.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace kz {

class UserProperty;

class RivalMessageLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "RivalMessageLayer";
  static constexpr const char* kLayout = "PvpOpponent.ccbi";
  static constexpr int kCardTag = 1;
  static constexpr int kNameTag = 101;
  static constexpr int kRankTag = 102;
  static constexpr int kScoreTag = 103;
  static constexpr int kReadyTag = 202;
  static constexpr int kAvatarTag = 301;
  static constexpr int kLevelNodeTag = 400;
  static constexpr int kLevelTag = 401;
  static constexpr int kStreakNodeTag = 801;
  static constexpr int kStreakTag = 802;

  void loadUI() override;
  void updateContent(UserProperty* rival);
  void setRivalReady();
  void setRivalName(const char* name);
  void setRivalScore() {}
  void setRivalPoint() {}
  void setHeadImage() {}

  engine::Node* getReadyNode() const { return ready_; }
  engine::Node* getAvatar() const { return avatar_; }

 private:
  engine::Node* card_ = nullptr;
  engine::Node* ready_ = nullptr;
  engine::Node* avatar_ = nullptr;
};

class RivalMessageLayerLoader : public engine::LoaderOf<RivalMessageLayer, engine::LayerLoader> {};

}  // namespace kz
