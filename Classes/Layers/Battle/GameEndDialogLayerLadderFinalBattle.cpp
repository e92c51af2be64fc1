#include "Classes/Layers/Battle/GameEndDialogLayerLadderFinalBattle.h"

#include "Classes/Systems/LocalizeSystem.h"

namespace kz {

void GameEndDialogLayerLadderFinalBattle::setWin(bool won) {
  GameEndDialogLayer::setWin(won);
  engine::Node* marks = getChildByTag(kMarkHolder);
  if (won) showShareButton();
  if (engine::Node* mark = childByTag(marks, won ? kWinnerMark : kRunnerUpMark)) mark->setVisible(true);
  setLabel(getContent(), kTitleLabel,
           LocalizeSystem::sharedLocalizeSystem()->getString(won ? "gxydgj" : "gxydyj"));
}

}  // namespace kz
