/*
 * Gives the lessons their shared tools: tip, cover with a hole, pointing hand, borrowed pet, and
 * waits on the message bus. A lesson opens with beginLesson, which halts the boards and shows the
 * first tip with its helpers; nextTip then walks on through the tips by tipIndex_, closeAll clears
 * the screen and sets the boards running, and finishStep reports the lesson done. Tip, cover and
 * hand hang on the running scene's front layer while a member also holds each, so they can be
 * taken off again.
 */
#include "Classes/Layers/Guide/GuideComponent.h"

#include "Classes/Components/GameWorld/BattleScreen.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/Pet.h"
#include "Classes/Layers/Guide/GuideGameWorldLayer.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/GuideModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Scenes/BaseScene.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Widgets/CoverHole.h"
#include "Classes/Widgets/TipBox.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Scale9Sprite.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr float kCell = GameWorldContentComponent::kCellSize;
constexpr float kColumnHeight = GameWorldContentComponent::kRows * kCell;
constexpr engine::Size kTipSize{400, 200};
constexpr engine::Size kTipLabelSize{360, 200};
constexpr engine::Point kTipLabelPlace{10, 0};
constexpr engine::Point kTipPlace{400, 860};
// The HoleType of a tip that asks for a hole over one board column.
constexpr int kHoleOverColumn = 1;

GuideModle& guides() { return *ModleFactory::shardModleFactory()->modle<GuideModle>(); }
CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// Null when the running scene is not a BaseScene; the overlays are then made and held but not
// shown.
engine::Node* frontLayer() {
  auto* scene = dynamic_cast<BaseScene*>(engine::Director::getInstance()->getRunningScene());
  return scene ? scene->getFrontLayer() : nullptr;
}

// Takes a node off the front layer (it stays alive in its holder) and forgets it.
template <typename T>
void takeAway(engine::Ref<T>& node) {
  if (!node) return;
  node->removeFromParent();
  node = nullptr;
}

}  // namespace

GuideComponent::GuideComponent() {
  setName("GuideComponent");
  engine::log("GuideComponent create");
}

GuideComponent::~GuideComponent() {
  engine::log("GuideComponent destroy");
  // The hand goes with the cover and the tip: a lesson left early still holds all three.
  takeAway(cover_);
  takeAway(tip_);
  takeAway(hand_);
}

bool GuideComponent::registerMessages() {
  engine::log("GuideComponent::registerMessages");
  return true;
}

void GuideComponent::cleanupMessages() {
  // Bus and scheduler both call back into this object, so both must let go of it before it is
  // destroyed.
  bus()->removeReceiver(this);
  getScheduler()->unscheduleAllForTarget(this);
  Component::cleanupMessages();
}

bool GuideComponent::soilRiseNear() const {
  const float countdown = layer_ ? layer_->getSoilCountdown() : 0;
  engine::log("onUpdate:%f,%f", countdown, kSoilWarning);
  return countdown <= kSoilWarning;
}

// While a layer is there this is the exact opposite of soilRiseNear, so it means a risen row only
// if the countdown was seen low before.
bool GuideComponent::soilRisen() const { return layer_ && layer_->getSoilCountdown() > kSoilWarning; }

// Looks up this lesson's own row by guideId_, whereas currentGuideRow asks the model for the row
// it holds as current.
DictionaryData* GuideComponent::guideRow() const { return guides().getGuideData(guideId_); }

DictionaryData* GuideComponent::currentGuideRow() const { return guides().getCurrentGuideData(); }

void GuideComponent::showTip(int index) { showTip(index, 0); }

void GuideComponent::showTip(int index, float seconds) {
  // A missing tip is logged and leaves the tip now on screen in place, since hideTip is reached
  // only through the text version.
  const DictionaryData* tip = guides().getGuideTip(guideId_, index);
  if (!tip) {
    engine::log("GuideComponent::showTip no tip %d of lesson %d", index, guideId_);
    return;
  }
  // Zero stands for the tip's own Duration; any other value overrides it, so a call with 2 seconds
  // ignores what the row says.
  if (seconds == 0) seconds = tip->getFloat("Duration");
  showTip(LocalizeSystem::sharedLocalizeSystem()->getString(tip->getStdString("Content")), seconds);
}

void GuideComponent::showTip(const std::string& text, float seconds) {
  // Takes the old tip off first, so one tip at most is up.
  hideTip();
  auto* label =
      engine::LabelTTF::create(text, kTipFont, kTipFontSize, kTipLabelSize, engine::TextAlignment::kCenter,
                               engine::VerticalTextAlignment::kCenter);
  label->setColor({0, 0, 0});
  label->setPosition(kTipLabelPlace);
  auto* background = engine::Scale9Sprite::create(kTipBackground);
  if (background) background->setPreferredSize(kTipSize);
  tip_ = TipBox::create(label, background, seconds);
  tip_->setPosition(kTipPlace);
  if (engine::Node* front = frontLayer()) {
    front->addChild(tip_.get(), kTipZ);
    tip_->show();
  }
}

void GuideComponent::hideTip() { takeAway(tip_); }

void GuideComponent::showCover(int column) {
  hideCover();
  // Column 3 starts three cells from the board's left edge; that point is turned into world
  // coordinates because the cover does not lie on the board.
  const engine::Point corner = layer_->convertToWorldSpace({column * kCell, 0});
  showCover(engine::Rect{corner.x, corner.y, kCell, kColumnHeight});
}

// Does not take down an earlier cover. A caller that may have one up must call hideCover first, as
// the column version does, because the front layer would go on holding the old one.
void GuideComponent::showCover(const engine::Rect& hole) {
  cover_ = CoverHole::create();
  cover_->setPosition({0, 0});
  // The cover spans the whole window, so everything outside the hole lies under it.
  cover_->setContentSize(engine::Director::getInstance()->getWinSize());
  cover_->setHole(hole);
  if (engine::Node* front = frontLayer()) front->addChild(cover_.get(), kCoverZ);
}

void GuideComponent::hideCover() { takeAway(cover_); }

void GuideComponent::showPet() {
  Pet* pet = layer_ ? layer_->getSelfPet() : nullptr;
  engine::Node* front = frontLayer();
  // A set petParent_ means the pet is already in front. Going on would store the front layer as
  // its home, and hidePet could not bring it back.
  if (!pet || !front || petParent_ || !pet->getParent()) return;
  // Keeps the pet alive between the two parents, since leaving the first may drop the last
  // reference to it.
  engine::Ref<Pet> keep(pet);
  petParent_ = pet->getParent();
  petPosition_ = pet->getPosition();
  // The place goes through world coordinates so that the pet stays where it was on the screen
  // despite its new parent.
  const engine::Point world = petParent_->convertToWorldSpace(petPosition_);
  // Passing false keeps the pet's running actions and timers through the move.
  pet->removeFromParentAndCleanup(false);
  pet->setPosition(front->convertToNodeSpace(world));
  front->addChild(pet, kPetZ);
}

void GuideComponent::hidePet() {
  Pet* pet = layer_ ? layer_->getSelfPet() : nullptr;
  if (!petParent_ || !pet) return;
  engine::Ref<Pet> keep(pet);
  pet->removeFromParentAndCleanup(false);
  // The stored position was taken in the old parent's coordinates, so it goes back without
  // conversion.
  pet->setPosition(petPosition_);
  petParent_->addChild(pet, kPetBackZ);
  // Marks the pet as home, which lets a later showPet borrow it again.
  petParent_ = nullptr;
}

void GuideComponent::showOperate(int column, int row) {
  hideOperate();
  engine::Node* hand = AnimationHelper::createSfxNodeFromCCBI(kHandLayout, nullptr, kHandTimeline);
  if (!hand) return;
  hand_ = hand;
  // The half cell puts the hand on the middle of the target: column 3, row 1 gives 3.5 cells
  // across and 1.5 up.
  hand->setPosition(layer_->convertToWorldSpace({(column + 0.5f) * kCell, (row + 0.5f) * kCell}));
  if (engine::Node* front = frontLayer()) front->addChild(hand, kHandZ);
}

void GuideComponent::hideOperate() { takeAway(hand_); }

// Removes just the tip; a lesson with a cover, hand or pet still up has to clear those itself.
void GuideComponent::finishStep() {
  hideTip();
  guides().finishGuide(kClientDataGuide);
}

// True only when a cover was put up, so after a true result cover_ may be used without a test.
bool GuideComponent::showTipHole(int index) {
  const DictionaryData* tip = guides().getGuideTip(guideId_, index);
  if (!tip || tip->getInt("HoleType") != kHoleOverColumn) return false;
  showCover(tip->getInt("HoleColumn"));
  return true;
}

void GuideComponent::runBoards(bool running) {
  // The computer's board is switched along with the player's, so neither side plays on while the
  // other stands still.
  if (BattleScreen* screen = layer_ ? layer_->getScreen() : nullptr) screen->runComputerBoard(running);
  if (running) {
    layer_->start();
  } else {
    layer_->pause();
  }
}

bool GuideComponent::beginLesson(int column, int row, bool countingCover) {
  runBoards(false);
  if (!guideRow()) return false;
  // The hole is asked for on the left of the test, so it appears whatever countingCover says; the
  // flag decides only about the pass limit of one.
  if (showTipHole(tipIndex_) && countingCover) {
    cover_->limitPasses = true;
    cover_->passCount = 1;
  }
  showTip(tipIndex_);
  showPet();
  showOperate(column, row);
  ++tipIndex_;
  return true;
}

// Shows the tip at the index and then steps on, even when the lesson has no such tip.
void GuideComponent::nextTip(float seconds) { showTip(tipIndex_++, seconds); }

void GuideComponent::closeAll() {
  hideCover();
  hideTip();
  hidePet();
  hideOperate();
  runBoards(true);
}

void GuideComponent::waitForCurrentTile(unsigned type, MessageSelector handler) {
  GameEntity* tile = layer_->getCurrentTile();
  // Naming the tile as sender ties the wait to this one tile, so each guided drop needs its own
  // call once its tile is the current one.
  if (tile) bus()->registerReceiver(this, type, tile, handler, this);
}

void GuideComponent::stopWaiting(unsigned type, MessageSelector handler) {
  // Removes one handler of one type, so the lesson's other waits stay in force.
  bus()->removeReceiver(this, type, handler);
}

void GuideComponent::waitForComputerAttack(MessageSelector handler) {
  // No sender is named here, unlike in the wait for a tile.
  bus()->registerReceiver(this, kMsgAIBattleAttack, nullptr, handler, this);
}

}  // namespace kz
