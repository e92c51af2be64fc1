/*
 * Plays the operations of a tutorial step from table rows. execStep walks the step's array and
 * picks a show or hide method by "Type"; the show methods for holes, hands and pets pick again by
 * a sub-kind. Each show method first hides its predecessor, then stores the new node in a member,
 * which later operations, the hide methods and the splash watch work on. The array's order counts,
 * since a hand can be placed by the hole cut before it. Once something shows, update runs each
 * frame until the four members are empty.
 */
#include "Classes/Layers/Guide/GuideOperater.h"

#include "Classes/Entities/Pet.h"
#include "Classes/Layers/Unlock/UnlockGameModeLayer.h"
#include "Classes/Layers/Unlock/UnlockSplashPlayer.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/DictionaryData.h"
#include "Classes/Widgets/CoverHole.h"
#include "Classes/Widgets/SceneLayers.h"
#include "Classes/Widgets/TipBox.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Scale9Sprite.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// These numbers are matched against the "Type" value of the table rows, so they must stay in step
// with the data.
enum OperationType : int {
  kShowTip = 1,
  kShowHole = 2,
  kShowOperate = 3,
  kShowPet = 4,
  kHideTip = 5,
  kHideHole = 6,
  kHideOperate = 7,
  kHidePet = 8,
};

using Operation = void (GuideOperater::*)(engine::Dictionary*);

// The sub-kinds of a hole, a hand and a pet.
struct KindEntry {
  // The number as it stands in the row, under "HoleType", "OptType" or "PetType".
  int kind;
  Operation run;
};
constexpr KindEntry kHoleKinds[] = {
    {1, &GuideOperater::showRowHole},
    {2, &GuideOperater::showRectHole},
    {3, &GuideOperater::showRelativeUIHole},
};
constexpr KindEntry kHandKinds[] = {
    {1, &GuideOperater::showOptInCenterOfHole}, {2, &GuideOperater::showOptInGameWorld},
    {3, &GuideOperater::showRelativeUIOpt},     {4, &GuideOperater::showScenePositionOpt},
    {5, &GuideOperater::showOptFlowUI},
};
constexpr KindEntry kPetKinds[] = {
    {1, &GuideOperater::showNormalpet},
    {2, &GuideOperater::showPetInGameWorld},
};

// A number that is not in the table runs nothing. The methods are virtual, and a call through a
// member pointer still reaches a subclass's override.
template <size_t N>
void runKind(GuideOperater* self, const KindEntry (&kinds)[N], int kind, engine::Dictionary* operation) {
  for (const KindEntry& entry : kinds) {
    if (entry.kind == kind) (self->*entry.run)(operation);
  }
}

DictionaryData* read(engine::Dictionary* operation) { return DictionaryData::create(operation); }

// The same two keys serve as a position for the tip, the pet and the scene-position hand, and as a
// shift from the target for the other hands.
engine::Point offsetOf(engine::Dictionary* operation) {
  DictionaryData* values = read(operation);
  return {values->getFloat("PositionX"), values->getFloat("PositionY")};
}

void removeNode(engine::Node* node) {
  if (node) node->removeFromParent();
}

// A skill, item or floor unlock splash on the running scene's content layer: those take every touch and go
// by themselves. The game-mode splash waits for its buttons, which a step may point at, so it is not one.
bool aSplashPlays() {
  engine::Node* content = runningContentLayer();
  if (!content) return false;
  for (engine::Node* child : content->getChildren()) {
    // A splash is recognised by its z-order: a child at kSplashZ or above counts, whatever its
    // type, except the game-mode layer.
    if (child->getZOrder() >= UnlockSplashPlayer::kSplashZ && !dynamic_cast<UnlockGameModeLayer*>(child))
      return true;
  }
  return false;
}

}  // namespace

GuideOperater::GuideOperater() { engine::log("GuideOperater create"); }

GuideOperater* GuideOperater::getInstance() {
  // The lambda runs once, on the first call, so the operator has been through init before a caller
  // sees it. This static keeps its reference for the life of the process.
  static GuideOperater* const instance = [] {
    auto* made = new GuideOperater();
    made->init();
    return made;
  }();
  return instance;
}

void GuideOperater::registerMessages() { engine::log("GuideOperater::registerMessages"); }

GuideOperater::~GuideOperater() {
  engine::log("GuideOperater destroy");
  // The layers hold the shown nodes too, so dropping the references alone would leave them on
  // screen.
  hideTip();
  hideHole();
  hideOperate();
  hidePet();
}

bool GuideOperater::init() {
  // The value map methods use values_ unchecked, so init must run before a node is registered or
  // looked up.
  values_ = engine::Dictionary::create();
  return true;
}

void GuideOperater::execStep(int step) {
  // Null without a step table, for a step it lacks, or when the entry is not an array; the step
  // then shows nothing and hides nothing.
  auto* operations = steps_ ? dynamic_cast<engine::Array*>(steps_->objectForKey(step)) : nullptr;
  if (!operations) return;
  // Held: an operation may show nodes whose callbacks end the tutorial and drop this operator's table.
  engine::Ref<engine::Array> keep(operations);
  engine::Ref<GuideOperater> self(this);
  for (engine::Object* item : *operations) {
    auto* operation = dynamic_cast<engine::Dictionary*>(item);
    if (!operation) continue;
    // Operations run in array order. A hand of kind 1 needs its hole to be there already, so the
    // hole must come earlier in this step or remain from a previous one.
    switch (read(operation)->getInt("Type")) {
      case kShowTip:
        showTip(operation);
        break;
      case kShowHole:
        showHole(operation);
        break;
      case kShowOperate:
        showOpt(operation);
        break;
      case kShowPet:
        showPet(operation);
        break;
      case kHideTip:
        hideTip();
        break;
      case kHideHole:
        hideHole();
        break;
      case kHideOperate:
        hideOperate();
        break;
      case kHidePet:
        hidePet();
        break;
      default:
        break;  // waiting, delays and unknown kinds do nothing
    }
  }
}

// The map retains the node, so a screen that goes away should unregister it or the node lives on.
void GuideOperater::registerValueMap(int key, engine::Node* node) { values_->setObject(node, key); }
void GuideOperater::unregisterValueMap(int key) { values_->removeObjectForKey(key); }
void GuideOperater::cleanValueMap() { values_->removeAllObjects(); }
// Gives null for an unknown key, which the callers take as nothing to point at.
engine::Node* GuideOperater::getValue(int key) const {
  return dynamic_cast<engine::Node*>(values_->objectForKey(key));
}

void GuideOperater::showTip(engine::Dictionary* operation) {
  // The old tip goes first, so if no label can be made below, no tip remains.
  hideTip();
  DictionaryData* values = read(operation);
  // The table spells the width key this way.
  const engine::Size box(values->getFloat("TipSizeWidht"), values->getFloat("TipSizeHeight"));
  const std::string text =
      LocalizeSystem::sharedLocalizeSystem()->getString(values->getStdString("TipContent"));
  engine::LabelTTF* label =
      engine::LabelTTF::create(text, kTipFont, kTipFontSize, {box.width - kTipLabelInset, box.height},
                               engine::TextAlignment::kCenter, engine::VerticalTextAlignment::kCenter);
  if (!label) return;
  // The box is centred on its position, the label a little right of its centre.
  label->setColor({0, 0, 0});
  label->setAnchorPoint({0.5f, 0.5f});
  // In a box 400 wide the label is 360 wide and centred at x = 10. It spans -170 to 190, which
  // leaves 30 points free on the left and 10 on the right.
  label->setPosition({kTipLabelX, 0});
  engine::Scale9Sprite* background = engine::Scale9Sprite::create(kTipBackground, kTipInsets);
  if (background) {
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPreferredSize(box);
  }
  tip_ = TipBox::create(label, background, values->getFloat("Duration"));
  tip_->setContentSize(box);
  tip_->setPosition(offsetOf(operation));
  if (engine::Node* front = runningFrontLayer()) front->addChild(tip_.get(), kTipZ);
  tip_->show();
  // Comes after show, so a splash that is already playing hides the new tip at once.
  watchSplashes();
}

void GuideOperater::showHole(engine::Dictionary* operation) {
  // Removed before the kind is looked at, so an unknown "HoleType" or a missing target leaves no
  // cover.
  hideHole();
  runKind(this, kHoleKinds, read(operation)->getInt("HoleType"), operation);
}

// Does not remove an earlier cover itself; showHole has done that before it picks the kind.
void GuideOperater::cutHole(const engine::Rect& rect) {
  engine::Node* front = runningFrontLayer();
  if (!front) return;
  hole_ = CoverHole::create();
  hole_->setPosition({0, 0});
  hole_->setContentSize(engine::Director::getInstance()->getWinSize());
  hole_->setHole(rect);
  // Kept in window coordinates for showOptInCenterOfHole, which places the hand by it.
  holeRect_ = rect;
  front->addChild(hole_.get(), kHoleZ);
  watchSplashes();
}

void GuideOperater::showRowHole(engine::Dictionary* operation) {
  // Board cells count in the board node's space; without one nothing is cut.
  if (!board_) return;
  DictionaryData* values = read(operation);
  // Gives the cell's lower left corner in the window. Column 2, row 0 is the point (150, 0) in the
  // board's space.
  const engine::Point origin = board_->convertToWorldSpace(
      {values->getFloat("HoleColumn") * kCellSize, values->getFloat("HoleRow") * kCellSize});
  // One cell wide and 600 high, which is eight cells of 75 counted up from the given row. The size
  // is not converted, so it stays the same if the board is scaled.
  cutHole({origin.x, origin.y, kCellSize, kColumnHoleHeight});
}

void GuideOperater::showRectHole(engine::Dictionary* operation) {
  DictionaryData* values = read(operation);
  // These four values are used as window coordinates, without conversion.
  cutHole({values->getFloat("HoleRectX"), values->getFloat("HoleRectY"), values->getFloat("HoleRectWidth"),
           values->getFloat("HoleRectHeight")});
}

void GuideOperater::showRelativeUIHole(engine::Dictionary* operation) {
  engine::Node* node = getValue(read(operation)->getInt("HoleValue"));
  if (!node) return;
  const engine::Size size = node->getContentSize();
  const engine::Point anchor = node->getAnchorPoint();
  engine::Point at = node->getPosition();
  // A node's position counts in its parent's space; without a parent it is taken as it stands.
  if (engine::Node* parent = node->getParent()) at = parent->convertToWorldSpace(at);
  // The position is that of the anchor, so the anchor's share of the size is taken off to reach
  // the corner. A node at (300, 200), sized 100 by 40 with anchor (0.5, 0.5), gives a hole
  // starting at (250, 180).
  cutHole({at.x - size.width * anchor.x, at.y - size.height * anchor.y, size.width, size.height});
}

void GuideOperater::showOpt(engine::Dictionary* operation) {
  hideOperate();
  // The chosen method may place no hand, for want of a hole, a board or a node; hand_ is then
  // still null, hence the check before turning it.
  runKind(this, kHandKinds, read(operation)->getInt("OptType"), operation);
  // The hand comes from above; a step whose target has no room above it turns it to another free side.
  if (hand_) hand_->setRotation(read(operation)->getFloat("OptRotation"));
}

// hand_ is set only when there is a parent and the layout could be read; otherwise it stays as
// showOpt left it, null.
void GuideOperater::placeHand(const engine::Point& point, engine::Node* parent) {
  if (!parent) parent = runningFrontLayer();
  if (!parent) return;
  engine::Node* hand =
      AnimationHelper::createSfxNodeFromCCBI(kHandLayout, nullptr, AnimationHelper::kDefaultTimeline);
  if (!hand) return;
  hand_ = hand;
  hand_->setPosition(point);
  parent->addChild(hand, kHandZ);
  watchSplashes();
}

void GuideOperater::showOptInCenterOfHole(engine::Dictionary* operation) {
  if (!hole_) return;
  const engine::Point offset = offsetOf(operation);
  // For a hole at (150, 0) sized 75 by 600, the hand goes to (187.5, 300) plus the row's shift.
  placeHand({holeRect_.getMidX() + offset.x, holeRect_.getMidY() + offset.y}, nullptr);
}

void GuideOperater::showOptInGameWorld(engine::Dictionary* operation) {
  if (!board_) return;
  DictionaryData* values = read(operation);
  // The half cell leads to the middle: column 2, row 1 is (187.5, 112.5) in the board's space.
  const engine::Point cell = board_->convertToWorldSpace(
      {(values->getFloat("OptColumn") + 0.5f) * kCellSize, (values->getFloat("OptRow") + 0.5f) * kCellSize});
  const engine::Point offset = offsetOf(operation);
  placeHand({cell.x + offset.x, cell.y + offset.y}, nullptr);
}

void GuideOperater::showRelativeUIOpt(engine::Dictionary* operation) {
  engine::Node* node = getValue(read(operation)->getInt("OptTypeValue"));
  if (!node) return;
  // This is the node's anchor point, not necessarily its middle. It is read once, so the hand
  // stays put if the node moves later.
  engine::Point at = node->getPosition();
  if (engine::Node* parent = node->getParent()) at = parent->convertToWorldSpace(at);
  const engine::Point offset = offsetOf(operation);
  placeHand({at.x + offset.x, at.y + offset.y}, nullptr);
}

// The row's position is used as it is, in the front layer's space.
void GuideOperater::showScenePositionOpt(engine::Dictionary* operation) {
  placeHand(offsetOf(operation), nullptr);
}

void GuideOperater::showOptFlowUI(engine::Dictionary* operation) {
  engine::Node* node = getValue(read(operation)->getInt("OptTypeValue"));
  if (!node || !node->getParent()) return;
  const engine::Point offset = offsetOf(operation);
  // Hand and node share a parent, so no conversion is needed and the hand moves along when that
  // parent moves. If the node moves within its parent, the hand does not follow.
  placeHand({node->getPositionX() + offset.x, node->getPositionY() + offset.y}, node->getParent());
}

void GuideOperater::showPet(engine::Dictionary* operation) {
  hidePet();
  runKind(this, kPetKinds, read(operation)->getInt("PetType"), operation);
}

void GuideOperater::showNormalpet(engine::Dictionary* operation) {
  engine::Node* front = runningFrontLayer();
  auto* user = ModleFactory::shardModleFactory()->modle<UserModle>();
  if (!front || !user) return;
  auto pet = engine::Ref<Pet>::adopt(new Pet());
  // When init fails, the local reference frees the pet and nothing is shown.
  if (!pet->init(static_cast<unsigned>(user->currentPetId))) return;
  // Set before setupComponents, so the components can already read the side while they are set up.
  pet->side = Pet::kSideOwn;
  pet->setupComponents();
  pet->setPosition(offsetOf(operation));
  pet->setScale(kPetScale);
  front->addChild(pet.get(), kPetZ);
  pet_ = pet.get();
  watchSplashes();
  engine::Dictionary* talk = engine::Dictionary::create();
  talk->setObject(engine::Integer::create(kPetTalk), "name");
  // Sent last, when the pet's components are set up and it is on the layer, so that its listeners
  // are in place.
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgPetAnimation, pet.get(), pet.get(), talk);
}

void GuideOperater::showPetInGameWorld(engine::Dictionary*) {
  // Only a pet that a board gave the operator can be lifted out of it; the menu screens give none, and
  // showPet has just dropped any pet held, so there is nothing to move.
}

void GuideOperater::watchSplashes() {
  engine::Node::scheduler()->scheduleUpdate(this, 0);
  // Applied at once rather than on the next frame, so a new node does not flash over a running
  // splash.
  standAside(aSplashPlays());
}

void GuideOperater::standAside(bool aside) {
  standingAside_ = aside;
  // Empty members are skipped. What does show is set the same way throughout, so a node added
  // while a splash plays is hidden with the others.
  for (engine::Node* shown : {static_cast<engine::Node*>(hole_.get()), hand_.get(),
                              static_cast<engine::Node*>(tip_.get()), pet_.get()}) {
    if (shown) shown->setVisible(!aside);
  }
}

void GuideOperater::update(float) {
  if (!hole_ && !hand_ && !tip_ && !pet_) {
    // Nothing left to hide: the watch ends, and with it the scheduler's hold.
    standingAside_ = false;
    engine::Node::scheduler()->unscheduleUpdate(this);
    return;
  }
  // Visibility is touched only when the answer changes, not on every frame.
  if (const bool aside = aSplashPlays(); aside != standingAside_) standAside(aside);
}

void GuideOperater::hideTip() {
  if (!tip_) return;
  // The member still holds the node while its parent lets go, and is cleared afterwards.
  removeNode(tip_.get());
  tip_ = nullptr;
}

void GuideOperater::hideHole() {
  if (!hole_) return;
  removeNode(hole_.get());
  hole_ = nullptr;
  // Cleared with the cover, so getHoleRect does not report a hole that has gone.
  holeRect_ = {};
}

void GuideOperater::hideOperate() {
  if (!hand_) return;
  removeNode(hand_.get());
  hand_ = nullptr;
}

void GuideOperater::hidePet() {
  if (!pet_) return;
  if (petBoardParent_) {
    pet_->removeFromParent();
    pet_->setPosition(petBoardPosition_);
    petBoardParent_->addChild(pet_.get(), -1);
    petBoardParent_ = nullptr;
  } else {
    // showNormalpet set these components up, so they are cleaned up before the pet leaves the
    // layer and its reference is dropped.
    if (auto* pet = dynamic_cast<Pet*>(pet_.get())) pet->cleanupComponents();
    removeNode(pet_.get());
  }
  pet_ = nullptr;
}

}  // namespace kz
