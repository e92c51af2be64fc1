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

  void loadUI() override;
  void onEnter() override;
  void showRaceResults();
  void buttonSureCallBack(engine::Object* sender);
  void buttonBackCallBack(engine::Object* sender);
  void onJoinLadderAgain(CCMessage* message);
  void jumpToItemEqipScene();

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
