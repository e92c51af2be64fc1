#pragma once
// The ladder's bracket screen ("PveReport.ccbi"): after each ladder battle it draws the bracket so far, one
// or two trees of seven cards (the players, who is out, the player's own card, the final's crown) with the
// lines of the stage winners lit. Go on leads to the next stage's match-making, or after the final or a
// loss offers a new run for a new fee; Leave goes to the main menu.
//
// Owned by its scene's content layer; it points at its layout's children.

#include <vector>

#include "Classes/Layers/Ladder/LadderLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace kz {

class TreeNode;

class LadderResultShowLayer : public LadderLayer {
 public:
  static constexpr const char* kLoaderName = "LadderResultShowLayer";
  static constexpr const char* kLayout = "PveReport.ccbi";
  static constexpr int kFirstCardContainer = 1;
  static constexpr int kLastCardContainer = 10;
  static constexpr int kLinesTag = 102;
  static constexpr int kLineCount = 14;
  static constexpr int kVerdictTag = 108;
  static constexpr int kNodesPerTree = 7;
  // The children of a card.
  static constexpr int kCardAvatar = 1, kCardName = 2, kCardOwn = 3, kCardEmpty = 5, kCardOut = 6,
                       kCardCrown = 7, kCardLost = 8;
  static constexpr int kFinalLevel = 3;
  static constexpr int kSemiFinalLevel = 2;
  static constexpr const char* kRedLine = "Picture/PNG/UI/red_line.png";
  static constexpr int kDrawnLinesTag = 101;
  static constexpr int kDrawnLineZ = 100;
  static constexpr float kVictorMoveTime = 0.4f;

  void loadUI() override;
  void onEnter() override;
  void showRaceResults();
  void buttonSureCallBack(engine::Object* sender);
  void buttonBackCallBack(engine::Object* sender);
  void onJoinLadderAgain(CCMessage* message);
  void jumpToItemEqipScene();

  // Bracket animations kept for a livelier bracket; the screen draws without them.
  // The winner's avatar flying from a card up to the card of the next stage.
  void showVictorMoveAnimation(engine::Node* card, engine::Node* nextCard, int avatarId);
  void onVictorMoveAnimationCallback() {}
  // A red stroke between two points of the layer, over the bracket (on child 101).
  engine::Sprite* createLine(const engine::Point& from, const engine::Point& to);
  void playAnimation() {}

  bool isWon() const { return won_; }
  int getRaceLevel() const { return raceLevel_; }
  const std::vector<engine::Node*>& getCards() const { return cards_; }
  const std::vector<engine::Node*>& getLines() const { return lines_; }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  void sceneJump();
  void showCard(engine::Node* card, TreeNode* node);
  void showVictorLine(TreeNode* node, engine::Node* line);

  bool won_ = false;
  int raceLevel_ = 0;
  std::vector<engine::Node*> cards_;
  std::vector<engine::Node*> lines_;
};

class LadderResultShowLayerLoader : public engine::LoaderOf<LadderResultShowLayer, engine::LayerLoader> {};

}  // namespace kz
