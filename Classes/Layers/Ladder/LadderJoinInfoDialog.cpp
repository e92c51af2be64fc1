/*
 * Fills the ladder join screen and turns its two buttons into scene changes. loadUI writes the
 * tries and the fee from the shared models and moves the rules label into a scroll view; onEnter
 * then makes the layer modal and lifts the container's children above it. The start button passes
 * the opening hours first and the payment second, both inherited from LadderLayer, before the game
 * mode and the scene are changed.
 */
#include "Classes/Layers/Ladder/LadderJoinInfoDialog.h"

#include <string>

#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/RaceModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Scenes/SceneTable.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Ui/ScrollView.h"

namespace kz {

namespace {
template <typename T>
T& modle() {
  return *ModleFactory::shardModleFactory()->modle<T>();
}
}  // namespace

void LadderJoinInfoDialog::bind(ScreenBindings& bindings) {
  bindings.button("buttonReturnCallback", &LadderJoinInfoDialog::buttonReturnCallBack)
      .button("buttonStartCallBack", &LadderJoinInfoDialog::buttonSureCallBack);
}

void LadderJoinInfoDialog::loadUI() {
  engine::Node* container = getChildByTag(kContainerTag);
  if (!container) return;
  const DictionaryData* race = modle<RaceModle>().getRaceData();
  if (auto* tries = childByTag<engine::LabelProtocol>(container, kTriesTag)) {
    // Without race data the limit reads 0, so two tries show as "2/0" instead of failing on null.
    tries->setString(std::to_string(modle<UserModle>().ladderCount) + "/" +
                     std::to_string(race ? race->getInt("RaceCountLimit") : 0));
  }
  if (auto* cost = childByTag<engine::LabelProtocol>(container, kCostTag)) {
    cost->setString(std::to_string(modle<RaceModle>().getJoinCost()));
  }
  // The rules scroll inside a view of their label's own box.
  if (engine::Node* rules = container->getChildByTag(kRulesTag)) {
    const engine::Size box = rules->getContentSize();
    // The extra reference keeps the label alive between leaving its old parent and joining the
    // scroll view; the parent's may be the last one.
    engine::Ref<engine::Node> keep(rules);
    rules->removeFromParentAndCleanup(false);
    auto* view = engine::ScrollView::create(box);
    // The label's position is taken as its centre and the view's as its lower left corner: a 200
    // by 100 box centred at (300, 400) puts the view at (200, 350).
    view->setPosition({rules->getPosition().x - box.width / 2, rules->getPosition().y - box.height / 2});
    view->setDirection(engine::ScrollViewDirection::kVertical);
    rules->setAnchorPoint({0, 0});
    rules->setPosition({0, 0});
    view->addChild(rules);
    view->setContentSize(box);
    view->setContentOffset(view->minContainerOffset());
    container->addChild(view);
  }
  engine::log("add children finish");
}

void LadderJoinInfoDialog::onEnter() {
  LadderLayer::onEnter();
  makeModal();
  // Its own buttons stay above the touches it claims.
  if (engine::Node* container = getChildByTag(kContainerTag)) {
    for (engine::Node* child : container->getChildren()) raiseControls({child});
  }
}

void LadderJoinInfoDialog::buttonSureCallBack(engine::Object*) {
  if (!isEnableInTime()) return;
  playSound();
  engine::log("buttonSizeCallBack");
  // A run already paid goes on without a fee.
  if (modle<UserModle>().ladderContinueLevel != 0 || checkJoinLadder()) {
    modle<BattleModle>().gameMode = kGameModeLadder;
    SceneTable::shared().showScene("ItemEquipScene", kEquipForMatch);
  }
}

void LadderJoinInfoDialog::buttonReturnCallBack(engine::Object*) {
  playSound();
  modle<BattleModle>().gameMode = kGameModeNone;
  goHome();
  engine::log("buttonLadderCallBack");
}

}  // namespace kz
