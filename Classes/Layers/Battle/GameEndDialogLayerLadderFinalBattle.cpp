/*
 * Adapts one layout to both results of the final: a win mostly keeps it as drawn, while a loss
 * swaps the ribbon and moves OK.
 */
#include "Classes/Layers/Battle/GameEndDialogLayerLadderFinalBattle.h"

#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Engine/Render/Sprite.h"

namespace kz {

void GameEndDialogLayerLadderFinalBattle::setWin(bool won) {
  GameEndDialogLayer::setWin(won);
  engine::Node* marks = getChildByTag(kMarkHolder);
  if (won) showShareButton();
  // Only the mark that fits the result is switched on; the other stays as the layout has it.
  if (engine::Node* mark = childByTag(marks, won ? kWinnerMark : kRunnerUpMark)) mark->setVisible(true);
  if (!won) {
    // The layout wears the winner's ribbon and leaves room for the share button beside OK.
    if (auto* ribbon = childByTag<engine::Sprite>(getContent(), kRibbon))
      ResourceUtil::replaceCCSprite(ribbon, kRunnerUpRibbon);
    // The share button stays hidden on a loss.
    if (engine::Node* ok = childByTag(getContent(), kOkButton)) ok->setPositionX(0);
  }
  setLabel(getContent(), kTitleLabel,
           LocalizeSystem::sharedLocalizeSystem()->getString(won ? "gxydgj" : "gxydyj"));
}

}  // namespace kz
