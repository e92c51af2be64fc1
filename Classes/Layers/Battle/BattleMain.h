#pragma once
// The battle screen's root layer ("BattleMain.ccbi"): when its layout has been read it seeds the battle's
// random streams, builds the opponent's mirror, the player's board (the lesson's board during a lesson)
// with the two soil bars, and the computer's or the robot's hidden board, and answers the boards' questions
// about the skill slots, the bars and the mirror: it is the player's board's `BattleScreen`. It chooses once,
// from the battle model, where the player's board reports (the server, the robot's mix or the local relay),
// and hands the screen and that link to the board when it is built, taking both back when the screen goes
// (the hidden boards and the mirror have neither). Before it builds the boards it reads the effects that a
// battle shows by the dozen ahead, into one effect pool that it hands to the player's board and the mirror.
// Its pause button opens the pause popup, whose exit ends the battle as a loss.
//
// Owned by the battle scene's content layer. Its node pointers point into its own tree; the boards it
// builds are its tree's children too. It owns the links and takes its link back from the player's board
// when it goes, so that a board that outlives it reports nowhere; it holds the effect pool with the boards
// and empties it when it goes.

#include <array>

#include "Classes/Components/Effects/EffectPool.h"
#include "Classes/Components/GameWorld/BattleScreen.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Components/GameWorld/RelayBattleLink.h"
#include "Classes/Components/GameWorld/RobotBattleLink.h"
#include "Classes/Layers/Battle/ServerBattleLink.h"
#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace engine {
class ControlButton;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace kz {

class AIGameWorldLayer;
class GameWorldLayer;
class SmallGameWorldLayer;

class BattleMain : public ScreenLayer, public BattleScreen {
 public:
  static constexpr const char* kLoaderName = "BattleMain";
  static constexpr const char* kLayout = "BattleMain.ccbi";
  static constexpr int kSkillSlots = 4;
  static constexpr int kPlayerBarTag = 201;
  static constexpr int kPlayerBoardTag = 202;
  static constexpr int kMirrorTag = 203;
  static constexpr int kRivalBarTag = 204;
  static constexpr int kNextPlaceTag = 205;
  static constexpr int kCurrentPlaceTag = 206;
  static constexpr int kOwnPetPlaceTag = 207;
  static constexpr int kRivalPetPlaceTag = 208;
  static constexpr int kPopupContainerTag = 209;
  static constexpr int kFirstNodeTag = 221;
  static constexpr int kFirstSkillSlotTag = 251;
  static constexpr int kFirstSkillSpriteTag = 281;
  static constexpr int kBackgroundTag = 301;
  static constexpr int kMirrorPictureTag = 401;
  static constexpr int kPauseButtonTag = 501;
  static constexpr int kLessonHiddenTag = 502;
  static constexpr int kNode601Tag = 601;
  // Tags of the built children inside their containers.
  static constexpr int kMirrorChildTag = 2;
  static constexpr int kPlayerBoardChildTag = 3;
  static constexpr int kPauseZOrder = 10000;
  // Half the side of the square around a slot that counts as a touch on it.
  static constexpr float kSlotHalf = 37;
  static constexpr float kSkillFrameSide = 75;

  bool init() override;
  ~BattleMain() override;
  void loadUI() override;

  void buttonPauseGame(engine::Object* sender);
  void stopGame();
  void changeSkillSprite(int slot, int skillId);
  void setskillSprite();
  int isInskillSlot(const engine::Point& point) const;
  bool inskillslot(int slot, const engine::Point& point) const;

  engine::Node* getTheSkillSlot(int slot) const;
  engine::ProgressTimer* getMyProgress() const { return myProgress_; }
  engine::ProgressTimer* getRivalProgress() const { return rivalProgress_; }
  GameWorldLayer* getGameWorldLayer() const { return playerBoard_; }
  SmallGameWorldLayer* getSmallGameWorldLayer() const { return mirror_; }
  // The computer's board of a tower or offline battle; null otherwise, also in a robot battle.
  AIGameWorldLayer* getAIGameWorldLayer() const { return aiBoard_; }
  // What the player's board asks of its screen.
  engine::Node* battleNode() override { return this; }
  engine::Node* battlePart(int tag) override;
  engine::Node* mirrorBoard() override;
  GameWorld* computerBoard() override;
  // The lessons hold the computer's board still (false) and let it play again (true); asked before the
  // computer's board is made, the hold waits for it.
  void runComputerBoard(bool running) override;
  engine::Node* getSmallWorldPicture() const { return getChildByTag(kMirrorPictureTag); }
  // The screen's own child of the tag, or null; the accessors above serve the game.
  engine::Node* GetMyChildNode(int tag) const { return getChildByTag(tag); }
  engine::ControlButton* getPauseButton() const { return pauseButton_; }
  engine::Sprite* getSkillSprite(int slot) const;

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  void seedRandoms();
  void createSmallGameWorld();
  bool playsLesson() const;
  void createPlayerGameWorld();
  // The lesson's board in place of the player's; nothing may pause a lesson.
  void createGuidePlayerGameWorld();
  void setUpPlayerBoard(GameWorldLayer* board);
  void createAIGameWorld();
  void createPvpRobotGameWorld();
  void placeHiddenBoard(AIGameWorldLayer* board);
  void setBlackWindow();
  engine::ProgressTimer* makeBar(const char* picture, engine::Node* container);

  engine::Node* playerBarContainer_ = nullptr;
  engine::Node* rivalBarContainer_ = nullptr;
  engine::Node* playerBoardContainer_ = nullptr;
  engine::Node* mirrorContainer_ = nullptr;
  engine::Node* popupContainer_ = nullptr;
  std::array<engine::Node*, kSkillSlots> skillSlots_{};
  std::array<engine::Sprite*, kSkillSlots> skillSprites_{};
  engine::ControlButton* pauseButton_ = nullptr;
  engine::Sprite* background_ = nullptr;
  engine::ProgressTimer* myProgress_ = nullptr;
  engine::ProgressTimer* rivalProgress_ = nullptr;
  GameWorldLayer* playerBoard_ = nullptr;
  SmallGameWorldLayer* mirror_ = nullptr;
  AIGameWorldLayer* aiBoard_ = nullptr;
  bool computerHeld_ = false;
  ServerBattleLink serverLink_;
  RelayBattleLink relayLink_;
  RobotBattleLink robotLink_{serverLink_, relayLink_};
  // The link of this battle, chosen once when the layout has been read.
  BattleLink* link_ = &BattleLink::none();
  // The board handed the screen and the link, kept so that both can be taken back from it.
  engine::Ref<GameWorld> handedBoard_;
  // The effects of the battle's player board and mirror, read ahead as the screen is built.
  engine::Ref<EffectPool> effects_;
};

class BattleMainLoader : public engine::LoaderOf<BattleMain, engine::LayerLoader> {};

}  // namespace kz
