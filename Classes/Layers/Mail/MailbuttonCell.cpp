/*
 * Handles the button of the extra table row by comparing the number of mails held with the limit,
 * then either opening a notice or passing the request to the running mail screen.
 */
#include "Classes/Layers/Mail/MailbuttonCell.h"

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Classes/Layers/Mail/MailLayer.h"
#include "Classes/Modles/MailModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Core/Log.h"

namespace kz {

void MailbuttonCell::bind(ScreenBindings& bindings) {
  bindings.button("buttonContinueCallBack", &MailbuttonCell::buttonContinueCallBack);
}

void MailbuttonCell::buttonContinueCallBack(engine::Object*) {
  const engine::Ref<MailbuttonCell> keep(this);
  const auto* mails = ModleFactory::shardModleFactory()->modle<MailModle>();
  // At 19 mails the next page is still asked for; at 20 the notice opens. A missing model counts
  // as not full.
  if (mails && static_cast<int>(mails->getMailSize()) >= MailLayer::kShownMails) {
    Dialog::showDialog("", LocalizeSystem::sharedLocalizeSystem()->getString("MailFullTip"), 1, nullptr);
  } else {
    ScreenLayer::playSound();
    if (MailLayer* screen = MailLayer::running()) screen->askForMoreMails();
  }
  engine::log("buttonContinueCallBack");
}

}  // namespace kz
