#include "Classes/Layers/Battle/GameEndDialogLayerMatchWin.h"

#include <string>

#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"

namespace kz {

void GameEndDialogLayerMatchWin::setWin(bool won) {
  GameEndDialogLayer::setWin(won);
  showShareButton();
  // The win is counted after the result is shown, so this battle is one more than the count.
  const int streak = ModleFactory::shardModleFactory()->modle<UserModle>()->pvpWinStreak;
  engine::Node* streakNode = childByTag(getContent(), kStreakNode);
  if (streak <= 1) {
    if (streakNode) streakNode->setVisible(false);
  } else {
    setLabel(streakNode, kStreakLabel, std::to_string(streak + 1));
  }
  auto* clientData = ModleFactory::shardModleFactory()->modle<ClientDataModle>();
  if (clientData && clientData->getDataValue(kClientDataFirstMatchWin) == 0)
    clientData->changeClientData(kClientDataFirstMatchWin, 1);
}

}  // namespace kz
