/*
 * Shows the outcome of one ladder stage and picks the next scene from it. readResult reduces the
 * stored battle result to won_, which loadUI uses for the marker and the return button uses for
 * its choice. Both sides are drawn by showSide, which finds the same kinds of child for either
 * player by adding an offset to the tags. The names, levels and skills come from the shared user
 * and battle models, so those must be filled before the layout is read.
 */
#include "Classes/Layers/Ladder/LadderReportLayer.h"

#include <string>

#include "Classes/Layers/Common/ScreenBindings.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Modles/UserProperty.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Utils/DictionaryData.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/ControlButton.h"

namespace kz {

namespace {

template <typename T>
T& modle() {
  return *ModleFactory::shardModleFactory()->modle<T>();
}
void setText(engine::Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(text);
}

}  // namespace

void LadderReportLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonReturnCallback", &LadderReportLayer::buttonReturnCallback);
}

void LadderReportLayer::readResult() {
  engine::Dictionary* result = modle<BattleModle>().ladderResult.get();
  // No result, no "IsWinner" entry or one of another type is treated as a stage not won.
  auto* won = result ? dynamic_cast<engine::Bool*>(result->objectForKey("IsWinner")) : nullptr;
  won_ = won && won->getValue();
}

void LadderReportLayer::loadUI() {
  engine::Node* container = getChildByTag(kContainerTag);
  if (!container) return;
  // The layout is read before the layer enters: the marker needs the result now.
  readResult();
  const UserModle& user = modle<UserModle>();
  showSide(container, 0, user.headId, user.name, user.level, user.getCarrySkillID());
  // Without an opponent the right side keeps what the layout holds.
  if (UserProperty* rival = modle<BattleModle>().opponent.get()) {
    showSide(container, kOpponentOffset, rival->headId, rival->name, rival->level, rival->skillIds);
  }
  if (engine::Node* marker = container->getChildByTag(kWinMarkerTag)) marker->setVisible(won_);
  for (int i = 0; i < kButtonCount; ++i) {
    // Holder and button count up together: i = 1 takes button 31 under node 301. A missing pair is
    // skipped.
    engine::Node* holder = container->getChildByTag(kFirstButtonNodeTag + i);
    auto* button = holder ? childByTag<engine::ControlButton>(holder, kFirstButtonTag + i) : nullptr;
    if (button) button->setEnabled(false);
  }
}

void LadderReportLayer::showSide(engine::Node* container, int offset, int avatarId, const std::string& name,
                                 int level, const std::vector<int>& skills) {
  if (auto* avatar = childByTag<engine::Sprite>(container, kAvatarTag + offset)) {
    ResourceUtil::replaceCCSpriteKeepSize(avatar, ResourceUtil::getAvatarPath(avatarId));
  }
  setText(container->getChildByTag(kNameTag + offset), name);
  if (engine::Node* levelNode = container->getChildByTag(kLevelNodeTag + offset)) {
    // The level label's tag moves by the offset times ten, not by the offset: the player's is 161
    // under node 16, the opponent's 161 + 10 * 10 = 261 under node 26.
    setText(levelNode->getChildByTag(kLevelTag + offset * kOpponentOffset), std::to_string(level));
  }
  for (int i = 0; i < kSkillCount; ++i) {
    // The three icons are tags 12 to 14 for the player and 22 to 24 for the opponent.
    auto* icon = childByTag<engine::Sprite>(container, kFirstSkillTag + offset + i);
    if (!icon) continue;
    // The index is checked first, so a list shorter than three slots gives null here and is not
    // read past its end.
    const DictionaryData* skill =
        i < static_cast<int>(skills.size()) ? modle<SkillModle>().getSkillData(skills[i]) : nullptr;
    // An empty slot shows nothing rather than the layout's sample skill.
    icon->setVisible(skill != nullptr);
    if (skill)
      ResourceUtil::replaceCCSpriteKeepSize(icon, ResourceUtil::getEntityPath(skill->getCString("Res")));
  }
}

void LadderReportLayer::onEnter() {
  ScreenLayer::onEnter();
  // Refreshes won_ for the return button; the marker set in loadUI is not touched again.
  readResult();
}

void LadderReportLayer::buttonReturnCallback(engine::Object*) {
  playSound();
  engine::Ref<LadderReportLayer> keep(this);  // the scene change takes the screen with it
  BattleModle& battle = modle<BattleModle>();
  if (won_ && modle<UserModle>().raceLevel != kFinalLevel) {
    battle.gameMode = kGameModeLadderNext;
    SceneTable::shared().showScene("MatchPlayerScene");
  } else {
    battle.gameMode = kGameModeNone;
    SceneTable::shared().showScene("MainScene");
  }
}

}  // namespace kz
