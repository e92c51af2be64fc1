/*
 * Draws the ladder bracket from the trees kept in BattleModle and runs the choice of going on or
 * leaving. loadUI takes the verdict and the stage from the battle result; onEnter then collects
 * the layout's cards and lines and pairs them by position with the flattened tree nodes. The same
 * verdict and stage later steer sceneJump, which leads to the next match, to a new paid run or to
 * a dialog. The inherited checks do the paying, so the scene for a new run is opened after
 * checkJoinLadder has returned true.
 */
#include "Classes/Layers/Ladder/LadderResultShowLayer.h"

#include <cmath>
#include <numbers>

#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/RaceModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/CCLongInteger.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/FullTree.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Classes/Utils/TreeNode.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/Sprite.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

template <typename T>
T& modle() {
  return *ModleFactory::shardModleFactory()->modle<T>();
}
CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// Reads a boxed value and falls back to that type's zero (false or 0) when the dictionary, the key
// or the expected type is missing. The decltype is not evaluated, so the null box is never
// followed there.
template <typename Box>
auto valueOf(engine::Dictionary* data, const char* key) {
  auto* box = data ? dynamic_cast<Box*>(data->objectForKey(key)) : nullptr;
  return box ? box->getValue() : decltype(box->getValue()){};
}

void show(engine::Node* card, int tag, bool visible) {
  if (engine::Node* child = card->getChildByTag(tag)) child->setVisible(visible);
}

}  // namespace

void LadderResultShowLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonSureCallBack", &LadderResultShowLayer::buttonSureCallBack)
      .button("buttonCancelCallBack", &LadderResultShowLayer::buttonBackCallBack);
}

void LadderResultShowLayer::loadUI() {
  engine::Dictionary* result = modle<BattleModle>().ladderResult.get();
  won_ = valueOf<engine::Bool>(result, "IsWinner");
  raceLevel_ = valueOf<engine::Integer>(result, "RaceLevel");
  if (auto* verdict = childByTag<engine::LabelProtocol>(this, kVerdictTag)) {
    verdict->setString(LocalizeSystem::sharedLocalizeSystem()->getString(won_ ? "jxbs" : "zlyc"));
  }
}

void LadderResultShowLayer::onEnter() {
  LadderLayer::onEnter();
  showRaceResults();
}

void LadderResultShowLayer::showRaceResults() {
  // The lists hold plain pointers into the layout and are rebuilt on each call, so that a second
  // call doesn't append the same nodes again.
  cards_.clear();
  lines_.clear();
  for (int tag = kFirstCardContainer; tag <= kLastCardContainer; ++tag) {
    engine::Node* container = getChildByTag(tag);
    if (!container) continue;
    // Cards are numbered in the order found, two to a container: with none missing, child 1 of
    // container 3 is index 4. An absent card takes no index and moves the later ones down by one.
    for (int child : {1, 2}) {
      if (engine::Node* card = container->getChildByTag(child)) cards_.push_back(card);
    }
  }
  engine::Node* lines = getChildByTag(kLinesTag);
  for (int tag = 1; tag <= kLineCount && lines; ++tag) {
    if (engine::Node* line = lines->getChildByTag(tag)) lines_.push_back(line);
  }
  engine::Array* trees = modle<BattleModle>().ladderTrees.get();
  if (!trees) return;
  // Runs on across the trees: if the first gives seven nodes, the second starts at card 7. The
  // flattened order must therefore match the order of the layout's tags.
  size_t position = 0;
  for (engine::Object* each : *trees) {
    auto* tree = dynamic_cast<FullTree*>(each);
    if (!tree) continue;
    auto* nodes = engine::Array::create();
    tree->createOutData(FullTree::kFlatAfter, nodes);
    for (engine::Object* object : *nodes) {
      auto* node = dynamic_cast<TreeNode*>(object);
      // A layout with too few cards or lines draws what it has.
      if (node && position < cards_.size()) showCard(cards_[position], node);
      if (node && position < lines_.size()) showVictorLine(node, lines_[position]);
      // Counts for an object that is not a TreeNode too, so the nodes after it keep their cards.
      ++position;
    }
  }
}

void LadderResultShowLayer::showCard(engine::Node* card, TreeNode* node) {
  auto* data = dynamic_cast<engine::Dictionary*>(node->data.get());
  // A place with no player yet keeps the look the layout gives it.
  if (!data || data->count() == 0) return;
  const bool isWin = valueOf<engine::Bool>(data, "IsWin");
  show(card, kCardOut, !isWin);
  if (auto* avatar = childByTag<engine::Sprite>(card, kCardAvatar)) {
    ResourceUtil::replaceCCSpriteKeepSize(
        avatar, ResourceUtil::getAvatarPath(valueOf<engine::Integer>(data, "AvatarId")));
    avatar->setVisible(true);
  }
  if (auto* name = childByTag<engine::LabelProtocol>(card, kCardName)) {
    auto* text = dynamic_cast<engine::String*>(data->objectForKey("Name"));
    name->setString(text ? text->getCString() : "");
  }
  show(card, kCardEmpty, false);
  const bool own = static_cast<uint64_t>(valueOf<CCLongInteger>(data, "UserId")) == modle<UserModle>().userId;
  // True when the player's run has ended at stage 3, won or lost, or with a loss at stage 2. A win
  // at stage 2 leaves the final to play, and a loss at stage 1 gives no crown either.
  const bool decided = raceLevel_ == kFinalLevel || (raceLevel_ == kSemiFinalLevel && !won_);
  // The crown and the lost stamp sit where the own tag does: on a half's winner they take its place, and the
  // player's cards lower down keep the tag.
  show(card, kCardOwn, own && !(decided && !node->parent));
  // A node without a parent is the top of its tree. After a won final the player's top card gets
  // the crown and a rival's gets the lost stamp; after a lost final it is the other way round.
  if (!node->parent && decided) {
    const bool crowned = own ? won_ : !won_;
    show(card, kCardCrown, crowned);
    show(card, kCardLost, !crowned);
  }
}

void LadderResultShowLayer::showVictorLine(TreeNode* node, engine::Node* line) {
  auto* data = dynamic_cast<engine::Dictionary*>(node->data.get());
  // Lines are lit here and not put out, so they must start hidden in the layout. A top node is
  // passed over because it has no next stage in its tree to lead to.
  if (data && node->parent && valueOf<engine::Bool>(data, "IsWin")) line->setVisible(true);
}

void LadderResultShowLayer::buttonSureCallBack(engine::Object*) {
  playSound();
  sceneJump();
  engine::log("buttonSizeCallBack");
}

// The opening hours come first and stop all three ways. A won stage short of the final goes on
// without a fee; the other two ways lead to checkJoinLadder, at once after a won final and after
// the player's consent when the run was lost.
void LadderResultShowLayer::sceneJump() {
  if (!isEnableInTime()) return;
  if (won_ && raceLevel_ != kFinalLevel) {
    modle<BattleModle>().gameMode = kGameModeLadderNext;
    SceneTable::shared().showScene("MatchPlayerScene");
    return;
  }
  if (won_) {
    if (checkJoinLadder()) {
      jumpToItemEqipScene();
    } else {
      goHome();
    }
    return;
  }
  ask(LocalizeSystem::sharedLocalizeSystem()->getString("UILadderJoinAgain",
                                                        modle<RaceModle>().getJoinCost()),
      2, &LadderResultShowLayer::onJoinLadderAgain,
      LocalizeSystem::sharedLocalizeSystem()->getString("UILadderTipTitle"));
}

void LadderResultShowLayer::onJoinLadderAgain(CCMessage* message) {
  // Must come before checkJoinLadder, which may show another dialog and register a different
  // handler for the same message.
  bus()->removeReceiver(this, kMsgDialogResult, &LadderResultShowLayer::onJoinLadderAgain);
  if (!isSure(message)) {
    goHome();
    return;
  }
  // On false the dialog shown by checkJoinLadder decides where to go, so nothing more is done
  // here.
  if (checkJoinLadder()) jumpToItemEqipScene();
}

void LadderResultShowLayer::jumpToItemEqipScene() {
  SceneTable::shared().showScene("LadderScene");
  modle<BattleModle>().gameMode = kGameModeLadder;
}

void LadderResultShowLayer::buttonBackCallBack(engine::Object*) { goHome(); }

namespace {

// A node's place in another node's space.
engine::Point placeIn(engine::Node* space, engine::Node* node) {
  // A position counts in the parent's space, so it goes through world space first. A node without
  // a parent has its position taken as a world point.
  engine::Node* parent = node->getParent();
  const engine::Point world = parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
  return space->convertToNodeSpace(world);
}

}  // namespace

void LadderResultShowLayer::showVictorMoveAnimation(engine::Node* card, engine::Node* nextCard,
                                                    int avatarId) {
  if (!card || !nextCard) return;
  engine::Sprite* avatar = engine::Sprite::create(ResourceUtil::getAvatarPath(avatarId));
  if (!avatar) return;
  // Both ends are converted into this layer's space, because the flying avatar becomes this
  // layer's child while the cards sit in their own containers.
  avatar->setPosition(placeIn(this, card));
  addChild(avatar);
  avatar->runAction(engine::Sequence::create(
      {engine::MoveTo::create(kVictorMoveTime, placeIn(this, nextCard)),
       engine::CallFunc::create(this, &LadderResultShowLayer::onVictorMoveAnimationCallback)}));
}

engine::Sprite* LadderResultShowLayer::createLine(const engine::Point& from, const engine::Point& to) {
  engine::Node* over = getChildByTag(kDrawnLinesTag);
  engine::Sprite* line = over ? engine::Sprite::create(kRedLine) : nullptr;
  // Null when child 101 or the picture is missing, so callers must check the result.
  if (!line) return nullptr;
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float width = line->getContentSize().width;
  // Anchored at the middle of its left edge, the stroke turns around its start point and stretches
  // away from it.
  line->setAnchorPoint({0, 0.5f});
  line->setPosition(over->convertToNodeSpace(convertToWorldSpace(from)));
  // Rotation turns clockwise; the stroke starts along the x axis.
  line->setRotation(-std::atan2(dy, dx) * 180 / std::numbers::pi_v<float>);
  // From (0, 0) to (30, 40) the length is 50, so a picture 10 wide is scaled by 5, with a rotation
  // of about -53 degrees. A width of 0 is left unscaled to avoid dividing by it.
  if (width > 0) line->setScaleX(std::hypot(dx, dy) / width);
  over->addChild(line, kDrawnLineZ);
  return line;
}

}  // namespace kz
