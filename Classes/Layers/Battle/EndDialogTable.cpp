/*
 * Turns a finished battle into a dialog by scanning a fixed list from the top, taking the first
 * row that fits and reading its layout with the loaders it needs. `create` runs the whole path:
 * choose, read, set the result, hand over the rewards. `rowsFor` goes through the same `choose`,
 * so the rows read ahead are the ones `create` picks later while mode and stage stay the same. The
 * row list is the only state kept here.
 */
#include "Classes/Layers/Battle/EndDialogTable.h"

#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Battle/GameEndDialogLayerLadderFinalBattle.h"
#include "Classes/Layers/Battle/GameEndDialogLayerLadderWin.h"
#include "Classes/Layers/Battle/GameEndDialogLayerLocal.h"
#include "Classes/Layers/Battle/GameEndDialogLayerMatchWin.h"
#include "Classes/Layers/Battle/GameEndDialogLayerPveWin.h"
#include "Classes/Layers/Battle/RewardListLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Scenes/BaseScene.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Layout/NodeLoaderLibrary.h"

namespace kz {

namespace {

// The final's stage depends on the result: a win at stage 3 and a loss at stage 2 both get the
// final's dialog, while a win at 2 or a loss at 3 falls through to the ladder's catch-all rows.
constexpr int kFinalWonStage = 3;
constexpr int kFinalLostStage = 2;
constexpr bool kWon = true;
constexpr bool kLost = false;
constexpr int kAny = EndDialogTable::kAnyStage;

// Gives back a maker, not a loader: the rows outlive any autoreleased loader, so each read has to
// make a fresh one.
template <typename Loader>
std::function<engine::NodeLoader*()> loaderOf() {
  return [] { return newAutoreleasedLoader<Loader>(); };
}

}  // namespace

const std::vector<EndDialogTable::Row>& EndDialogTable::rows() {
  // Built on the first call and constant afterwards, so the row pointers handed out by `choose`
  // and `rowsFor` stay valid.
  static const std::vector<Row> kRows = {
      {kGameModePve, kWon, kAny, "BWtongtian_win.ccbi", "GameEndDialogLayerPveWin",
       loaderOf<GameEndDialogLayerPveWinLoader>()},
      {kGameModePve, kLost, kAny, "BWtongtian_lost.ccbi", "GameEndDialogLayer",
       loaderOf<GameEndDialogLayerLoader>()},
      {kGameModePvpBattle, kWon, kAny, "BWpipei_win.ccbi", "GameEndDialogLayerMatchWin",
       loaderOf<GameEndDialogLayerMatchWinLoader>()},
      {kGameModePvpBattle, kLost, kAny, "BWpipei_lost.ccbi", "GameEndDialogLayer",
       loaderOf<GameEndDialogLayerLoader>()},
      {kGameModeLadderBattle, kWon, kFinalWonStage, "VS_Win.ccbi", "GameEndDialogLayerLadderFinalBattle",
       loaderOf<GameEndDialogLayerLadderFinalBattleLoader>()},
      {kGameModeLadderBattle, kWon, kAny, "BWshengli_win.ccbi", "GameEndDialogLayerLadderWin",
       loaderOf<GameEndDialogLayerLadderWinLoader>()},
      {kGameModeLadderBattle, kLost, kFinalLostStage, "VS_Win.ccbi", "GameEndDialogLayerLadderFinalBattle",
       loaderOf<GameEndDialogLayerLadderFinalBattleLoader>()},
      {kGameModeLadderBattle, kLost, kAny, "BWshengli_lost.ccbi", "GameEndDialogLayerLadder",
       loaderOf<GameEndDialogLayerLadderLoader>()},
      {kGameModeLocal, kWon, kAny, "BWdanji_win.ccbi", "GameEndDialogLayerLocal",
       loaderOf<GameEndDialogLayerLocalLoader>()},
      {kGameModeLocal, kLost, kAny, "BWdanji_lost.ccbi", "GameEndDialogLayerLocal",
       loaderOf<GameEndDialogLayerLocalLoader>()},
  };
  return kRows;
}

const EndDialogTable::Row* EndDialogTable::choose(int gameMode, bool won, int ladderStage) {
  // A row naming the stage comes before the mode's catch-all row.
  for (const Row& row : rows()) {
    // Passing `kAnyStage` as the stage matches only the catch-all rows, since no row names -1 as a
    // real stage.
    if (row.gameMode == gameMode && row.won == won &&
        (row.ladderStage == kAny || row.ladderStage == ladderStage))
      return &row;
  }
  return nullptr;
}

std::vector<const EndDialogTable::Row*> EndDialogTable::rowsFor(int gameMode, int ladderStage) {
  std::vector<const Row*> found;
  for (bool won : {kWon, kLost}) {
    // A mode without rows adds nothing, so the result may be empty. For the ladder at stage 2 it
    // holds the BWshengli_win row, then the VS_Win row of the lost final.
    if (const Row* row = choose(gameMode, won, ladderStage)) found.push_back(row);
  }
  return found;
}

GameEndDialogLayer* EndDialogTable::read(const Row& row, engine::Object* owner) {
  engine::NodeLoaderLibrary* library = BaseScene::getDefaultLoaderLibrary();
  library->registerNodeLoader(GameEndDialogLayer::kLoaderName,
                              newAutoreleasedLoader<GameEndDialogLayerLoader>());
  library->registerNodeLoader(RewardListLayer::kLoaderName, newAutoreleasedLoader<RewardListLayerLoader>());
  library->registerNodeLoader(row.className, row.loader());
  // The cast also yields null when the layout's root is of some other class.
  return dynamic_cast<GameEndDialogLayer*>(
      AnimationHelper::getCCBINodeWithLoaderLibrary(library, row.layout, owner));
}

GameEndDialogLayer* EndDialogTable::create(int gameMode, bool won, int ladderStage, engine::Array* rewards,
                                           engine::Object* owner) {
  const Row* row = choose(gameMode, won, ladderStage);
  if (!row) return nullptr;
  GameEndDialogLayer* dialog = read(*row, owner);
  if (!dialog) return nullptr;
  dialog->setWin(won);
  // Without a list in the layout the dialog does not keep the rewards, and its `applyRewards` then
  // does nothing.
  if (rewards && dialog->getRewardList()) dialog->getRewardList()->setRewards(rewards);
  return dialog;
}

}  // namespace kz
