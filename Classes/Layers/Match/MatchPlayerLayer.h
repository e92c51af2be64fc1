#pragma once
// The match-making screen between the equipment screen and a PvP or ladder battle: the player's own card
// (avatar, name, level, rank, score, carried skills and items, energy), the search for an opponent and, once
// one is found, the opponent's card. Start pays for the items and tells the server the player is ready; the
// server's battle start leads into the battle. In PvP, when nobody comes within the configured time, the
// robot (a record fetched beforehand) takes the opponent's place.
//
// The battle model carries the state between screens: opponent found and ready, the robot flag and record.
// Leaving without a battle start cancels the search and drops the robot, so the next battle (a tower floor
// perhaps) is never played against it.
//
// Owned by the match-making scene's content layer; its fields are plain pointers into its own tree, except
// the opponent's card, which it holds while it shows it.

#include <array>

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Classes/Layers/Match/RivalMessageLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

class CCMessage;

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

namespace kz {

class UserProperty;

class MatchPlayerLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "MatchPlayerLayer";
  static constexpr const char* kLayout = "PvpSearchAndReady.ccbi";
  static constexpr int kPanelTag = 11;
  static constexpr int kInfoTag = 400;
  static constexpr int kAvatarTag = 401;
  static constexpr int kLevelNodeTag = 402;
  static constexpr int kLevelTag = 403;
  static constexpr int kStartTag = 101;
  static constexpr int kNameTag = 601;
  static constexpr int kRankTag = 602;
  static constexpr int kScoreTag = 603;
  static constexpr int kReadyTag = 501;
  static constexpr int kSkillsTag = 300;
  static constexpr int kItemsTag = 200;
  static constexpr int kEnergyTag = 900;
  static constexpr int kFirstEnergySpriteTag = 901;
  static constexpr int kSearchTag = 701;
  static constexpr int kStreakNodeTag = 801;
  static constexpr int kStreakTag = 802;
  static constexpr int kIconCount = 3;
  static constexpr float kIconSize = 75;
  static constexpr float kEnergyTick = 1.0f;
  static constexpr int kShopEnergyTab = 0;
  static constexpr const char* kEnergyPicture = "Picture/PNG/UI/nengliang3.png";

  bool registerMessages() override;
  void cleanupMessages() override;
  void loadUI() override;
  void onEnter() override;
  void onExit() override;

  void setSkill();
  void changeSkill(int index, int skillId);
  void setProps();
  void checkContinueMatch();
  void setUserEnerge();
  void energyCutdownUpdate(float dt);
  void checkMatchPlayer();
  void startRobotMatchCutDown();
  void stopRobotMatchCutDown();
  void onMatchRobotUpdate(float dt);
  void changeRivalUI();
  void setMatchRobotPlayer();
  void RivalPlayerExit();

  void onMatchPlayerSuccess(CCMessage* message);
  void startGame(CCMessage* message);
  void SetRivalPlayerStart(CCMessage* message);
  void onPlayerExitMatch(CCMessage* message);
  void ReturnSuccessOrNot(CCMessage* message);

  void buttonReturnCallBack(engine::Object* sender);
  void buttonStartCallBack(engine::Object* sender);
  void buttonShopOpenCallBack(engine::Object* sender);
  // A dialog's answer: "sure" opens the shop. No dialog of this screen is answered here.
  void AnswerDailog(CCMessage* message);
  // The name label from the name stored on the device at login.
  void changeUI();
  // Kept for the layout's callbacks; turns nothing.
  void RotateSprite() {}

  RivalMessageLayer* getRivalCard() const { return rival_.get(); }
  engine::ControlButton* getStartButton() const { return start_; }
  engine::Node* getReadyNode() const { return ready_; }
  engine::Node* getPanel() const { return panel_; }
  bool isMatchBreak() const { return m_bMatchBreak; }
  int getEnergySeconds() const { return energySeconds_; }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  // The card read, added and filled from the record; the fruit kinds chosen; Start enabled.
  void showRivalCard(UserProperty* record, bool playerAlone);
  // The robot flag cleared and its record dropped.
  static void dropRobot();

  bool leaving_ = false;
  bool started_ = false;
  engine::Node* panel_ = nullptr;
  engine::Node* info_ = nullptr;
  engine::Ref<RivalMessageLayer> rival_;
  engine::Node* levelNode_ = nullptr;
  engine::ControlButton* start_ = nullptr;
  engine::LabelTTF* name_ = nullptr;
  engine::Node* rank_ = nullptr;
  engine::Node* score_ = nullptr;
  engine::Sprite* avatar_ = nullptr;
  engine::Node* ready_ = nullptr;
  std::array<engine::Sprite*, kIconCount> skillIcons_{};
  std::array<engine::Sprite*, kIconCount> itemIcons_{};
  engine::Node* energy_ = nullptr;
  int energySeconds_ = 0;
  float energyElapsed_ = 0;  // part of a second not yet counted
  bool m_bMatchBreak = false;
};

class MatchPlayerLayerLoader : public engine::LoaderOf<MatchPlayerLayer, engine::LayerLoader> {};

}  // namespace kz
