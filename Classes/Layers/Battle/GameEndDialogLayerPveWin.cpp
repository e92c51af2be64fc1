/*
 * Writes one floor number into two labels of the tower's win dialog.
 */
#include "Classes/Layers/Battle/GameEndDialogLayerPveWin.h"

#include <string>

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Systems/LocalizeSystem.h"

namespace kz {

void GameEndDialogLayerPveWin::setWin(bool won) {
  GameEndDialogLayer::setWin(won);
  // Read at this moment, so the user model must still hold the floor of the battle just won.
  const int floor = ModleFactory::shardModleFactory()->modle<UserModle>()->lastPlayedFloor;
  setLabel(getChildByTag(kFloorHolder), kFloorLabel, std::to_string(floor));
  setLabel(getChildByTag(kTipHolder), kTipLabel,
           LocalizeSystem::sharedLocalizeSystem()->getString("FloorTip1", floor));
  showShareButton();
}

}  // namespace kz
