/*
 * Shows the dialog and acts on its answer, which arrives later as a message, so the calling screen
 * goes on running in between.
 */
#include "Classes/Layers/Equip/CrystalShortDialog.h"

#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Core/Dictionary.h"

namespace kz {

void CrystalShortDialog::showDialog() {
  Dialog::showDialog(nullptr, LocalizeSystem::sharedLocalizeSystem()->getString(kTextKey).c_str(), 2,
                     nullptr);
}

void CrystalShortDialog::answer(engine::Object* receiver, CCMessage* message) {
  // Dropped first, so that the answer to some later dialog does not reach this handler.
  CCMessageManager::defaultManager()->removeReceiver(receiver, kMsgDialogResult);
  const bool sure = DictionaryUtil(dynamic_cast<engine::Dictionary*>(message->getData())).getBool("sure");
  if (sure) SceneTable::shared().showScene("ShopScene", kShopCrystalTab);
}

}  // namespace kz
