/*
 * Draws a tower floor's opponent and rewards, and guards the tower screen's touches while the
 * panel is up. updateContent takes its floor from the tower model's selectedFloor, not from
 * setFloor, so selectedFloor has to be written first. The opponent part is static and works on the
 * nodes it is given, which lets the full-screen floor page share it. Entering and leaving the
 * scene add and remove the touch delegate, and touches on two fixed areas are passed to the parent
 * PveLayer.
 */
#include "Classes/Layers/Tower/PveFloorDetailNode.h"

#include <string>

#include "Classes/Layers/Common/ScreenBindings.h"
#include "Classes/Layers/Common/ScreenLayer.h"
#include "Classes/Layers/Tower/PveLayer.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/PveModle.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/ControlButton.h"

namespace kz {

namespace {

constexpr const char* kSkillColumns[] = {"Skill1", "Skill2", "Skill3"};
constexpr const char* kBookColumns[] = {"RewardSkillBookId1", "RewardSkillBookId2", "RewardSkillBookId3"};
constexpr const char* kUiFolder = "Picture/PNG/UI/";
// The screen's start and return buttons, in world coordinates, bounds excluded.
constexpr engine::Rect kStartArea{206, 38, 230, 100};
// Spans x from 46.6 to 172.6 and y from 37.6 to 137.6. The start area begins at x 206, so no point
// lies in both and the order of the tests does not matter.
constexpr engine::Rect kReturnArea{46.6f, 37.6f, 126, 100};

template <typename T>
T& modle() {
  return *ModleFactory::shardModleFactory()->modle<T>();
}
std::string localised(const std::string& key) {
  return LocalizeSystem::sharedLocalizeSystem()->getString(key);
}
// Points on the edge do not count: for the start area, x 206 misses, while x 207 with y 39 hits.
bool strictlyInside(const engine::Rect& area, const engine::Point& at) {
  return at.x > area.origin.x && at.x < area.origin.x + area.size.width && at.y > area.origin.y &&
         at.y < area.origin.y + area.size.height;
}
void setText(engine::Node* node, const std::string& value) {
  if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(value);
}

}  // namespace

// Null while the panel is off the screen or has some other parent; callers check for it.
PveLayer* PveFloorDetailNode::screen() const { return dynamic_cast<PveLayer*>(getParent()); }

// Either node may be null, and its part is then skipped. The panel passes itself as both, which
// works because the picture and texts use tags 1 to 3 and the skills 4 to 6.
bool PveFloorDetailNode::showOpponent(int floor, engine::Node* about, engine::Node* skills) {
  PveModle& tower = modle<PveModle>();
  const DictionaryData* monster = tower.getTowerFloorMonsterData(floor);
  if (!monster) return false;
  if (auto* picture = about ? childByTag<engine::Sprite>(about, kPictureTag) : nullptr) {
    ResourceUtil::replaceCCSpriteKeepSize(picture, ResourceUtil::getAvatarPath(monster->getCString("Icon")));
  }
  if (about) {
    setText(about->getChildByTag(kNameTag), localised(monster->getStdString("Name")));
    setText(about->getChildByTag(kDescTag), localised(monster->getStdString("Desc")));
  }
  const DictionaryData* ai = tower.getAIData(monster->getInt("AI"));
  bool anySkill = false;
  // Skill columns of 0, 12 and 0 hide the sprites tagged 4 and 6, show the one tagged 5 and return
  // true. The flag is updated before the sprite is looked up, so the result is right even without
  // a skills node.
  for (int i = 0; i < kSkillCount; ++i) {
    const int skillId = ai ? ai->getInt(kSkillColumns[i]) : 0;
    anySkill = anySkill || skillId > 0;
    auto* sprite = skills ? childByTag<engine::Sprite>(skills, kFirstSkillTag + i) : nullptr;
    if (!sprite) continue;
    sprite->setVisible(skillId > 0);
    const DictionaryData* skill = skillId > 0 ? modle<SkillModle>().getSkillData(skillId) : nullptr;
    if (skill)
      ResourceUtil::replaceCCSpriteKeepSize(sprite, ResourceUtil::getEntityPath(skill->getCString("Res")));
  }
  return anySkill;
}

void PveFloorDetailNode::updateContent() {
  PveModle& tower = modle<PveModle>();
  const int floor = tower.selectedFloor;
  const DictionaryData* row = tower.getTowerFloorData(floor);
  const bool anySkill = showOpponent(floor, this, this);
  // An opponent without skills says so, instead of leaving an empty row under the caption.
  if (engine::Node* none = getChildByTag(kNoSkillTag)) none->setVisible(!anySkill);
  // The reward tags 1 to 4 repeat those of the opponent's nodes, so they must be looked up under
  // the reward node and not under the panel.
  engine::Node* rewards = getChildByTag(kRewardTag);
  if (!rewards || !row) return;
  setText(rewards->getChildByTag(kExpTag), row->getStdString("RewardExp"));
  setText(rewards->getChildByTag(kMoneyTag), row->getStdString("RewardMoney"));
  int book = 0;
  // The first column that is not 0 wins: 0, 31 and 40 give book 31. If all three are 0, book stays
  // 0 and no book is shown.
  for (const char* column : kBookColumns) {
    if ((book = row->getInt(column)) != 0) break;
  }
  const DictionaryData* bookRow = book != 0 ? modle<SkillModle>().getSkillBookData(book) : nullptr;
  auto* bookPicture = childByTag<engine::Sprite>(rewards, kBookTag);
  engine::Node* bookName = rewards->getChildByTag(kBookNameTag);
  // The panel is reused: a floor without a book must not show the last floor's.
  if (bookPicture) bookPicture->setVisible(bookRow != nullptr);
  if (bookName) bookName->setVisible(bookRow != nullptr);
  if (!bookRow) return;
  if (bookPicture)
    ResourceUtil::replaceCCSpriteKeepSize(bookPicture, (kUiFolder + bookRow->getStdString("Res")).c_str());
  setText(bookName, localised(bookRow->getStdString("Name")));
}

// Runs again each time the panel is added to the running screen, so the registration here is
// paired with the removal in onExit.
void PveFloorDetailNode::onEnter() {
  engine::Node::onEnter();
  auto* touches = engine::Director::getInstance()->getTouchDispatcher();
  touches->addTargetedDelegate(this, kTouchPriority, true);
  if (auto* close = childByTag<engine::ControlButton>(this, kCloseTag))
    close->setTouchPriority(kCloseTouchPriority);
  if (PveLayer* layer = screen()) {
    // These two buttons belong to the tower screen's container, not to this panel, so they are
    // reached through the parent.
    for (int tag : {PveLayer::kStartButtonTag, PveLayer::kReturnButtonTag}) {
      if (auto* button = childByTag<engine::ControlButton>(layer->getContainer(), tag)) {
        button->setDefaultTouchPriority(kScreenButtonPriority);
      }
    }
  }
}

void PveFloorDetailNode::onExit() {
  engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
  engine::Node::onExit();
}

// The two areas act as the touch begins, not on release. Returning true claims the touch wherever
// it lands, which together with the swallowing registration keeps it from the list below.
bool PveFloorDetailNode::onTouchBegan(engine::Touch* touch, engine::Event*) {
  const engine::Point at = touch->getLocation();
  if (PveLayer* layer = screen()) {
    if (strictlyInside(kStartArea, at)) {
      layer->buttonStartCallback(nullptr);
    } else if (strictlyInside(kReturnArea, at)) {
      layer->buttonReturnCallback(nullptr);
    }
  }
  return true;
}

void PveFloorDetailNode::buttonDetailCloseCallback(engine::Object*) {
  ScreenLayer::playSound();
  const engine::Ref<PveFloorDetailNode> keep(this);  // the screen holds it for the next floor
  removeFromParentAndCleanup(false);
}

}  // namespace kz
