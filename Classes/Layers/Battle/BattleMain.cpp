/*
 * Builds and wires the battle screen: the player's board, the mirror that shows the rival, a
 * hidden computer or robot board where the mode has one, and the bars, skill slots and pause
 * button. The work hangs on loadUI, which settles the random seeds and the battle link first, then
 * fills the effect pool, then makes the mirror, the player's board and last the hidden rival. The
 * boards share that one pool. The player's board also gets the link, a way back to this screen and
 * callbacks for its progress and for hits on the skill slots. Pausing opens a window over the
 * screen, and quitting goes through stopGame, which reports the battle and ends the player's
 * board.
 */
#include "Classes/Layers/Battle/BattleMain.h"

#include <string>

#include "Classes/Components/Effects/EffectPool.h"
#include "Classes/Components/Effects/SkillEffectComponent.h"
#include "Classes/Components/GameWorld/BaseWorldBattleComponent.h"
#include "Classes/Components/GameWorld/BattleLinkChoice.h"
#include "Classes/Components/GameWorld/ComboComponent.h"
#include "Classes/Components/GameWorld/FeverComponent.h"
#include "Classes/Layers/Battle/AIGameWorldLayer.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Battle/PopWindows.h"
#include "Classes/Layers/Battle/PvpRobotGameWorldLayer.h"
#include "Classes/Layers/Battle/SmallGameWorldLayer.h"
#include "Classes/Layers/Guide/GuideGameWorldLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/GuideModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/PveModle.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/SDKMessage.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/ProgressTimer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/ControlButton.h"

namespace kz {

namespace {

// Main streams seeded for a battle against the computer, and the one the seeds are drawn from.
constexpr int kStreamPlayerBoard = 5, kStreamRivalBoard = 6, kStreamOneOff = 9;
// Indexes into a random system's seeds as that system sees the battle. What the main system keeps
// as the rival's seed is the computer system's own, so the same number sits at index 1 in one and
// at index 0 in the other.
constexpr int kSeedOwnBoard = 0, kSeedRivalBoard = 1;
constexpr double kWordRange = 4294967296.0;  // 2^32
constexpr double kSeedRange = 2147483647.0;
constexpr const char* kBarPlayer = "Picture/PNG/UI/time_bar_player.png";
constexpr const char* kBarRival = "Picture/PNG/UI/time_bar_opt.png";
constexpr const char* kBackgroundLadder = "Picture/PNG/UI/battle_frame_top.png";
constexpr const char* kBackground = "Picture/PNG/UI/battle_sce_bg.png";
constexpr const char* kEntityFolder = "Picture/PNG/Entities/";
constexpr float kFullBar = 100;
// The computer's and the robot's hidden boards: small, near the top of the screen.
constexpr float kHiddenBoardScale = 0.3f;
constexpr float kHiddenBoardBelowTop = 400;

// Dereferences the lookup at once, so the factory must already hold a BattleModle when the screen
// is built.
BattleModle& battleModle() { return *ModleFactory::shardModleFactory()->modle<BattleModle>(); }

// The effects a battle shows by the dozen, each with as many roots as the busiest moment of the benchmark's
// battles showed at once on the player's board and the mirror together: read ahead while the screen is
// built, so that a big clear, a burst of attacks or a board of special tiles reads none.
struct ShownAtOnce {
  const char* file;
  size_t count;
};
// Each row becomes one fill call in loadUI. Rows that use a component's constant follow that
// component when its file name changes; the literal names have to be kept in step by hand.
constexpr ShownAtOnce kShownAtOnce[] = {
    {"fruit_burst_1.ccbi", 33},
    {"fruit_burst_2.ccbi", 34},
    {"fruit_burst_3.ccbi", 29},
    {"fruit_burst_4.ccbi", 30},
    {ComboComponent::kProjectileFile, 23},
    {ComboComponent::kHitFile, 23},
    {"pkz_laser_cross_effect.ccbi", 23},
    {BaseWorldBattleComponent::kBarAttackFile, 10},
    {"pkz_star_effect_a.ccbi", 8},
    {"pkz_fire_effect.ccbi", 7},
    {"pkz_fire_ball_effect.ccbi", 7},
    {"pkz_eddy_effect.ccbi", 6},
    {"pkz_laser_cross_effect_hard.ccbi", 6},
    {"pkz_laser_effect.ccbi", 5},
    {"wrap_burst_100.ccbi", 5},
    {"pkz_eddy_3cross_effect.ccbi", 4},
    {"pkz_star_twinkle_effect.ccbi", 3},
    {"pkz_fire_boom_effect.ccbi", 3},
    {"wrap_burst_101.ccbi", 3},
    {SkillEffectComponent::kCreateLayout, 3},
    {FeverComponent::kFeverFile, 1},
};

// Scales a 32-bit word down to 0..2147483646, so the result also fits a signed int. A word of
// 2147483648 is half the range: 0.5 * 2147483647 = 1073741823.5, cut to 1073741823.
uint32_t drawSeed(RandomMT& stream) {
  return static_cast<uint32_t>(stream.generateUInt() / kWordRange * kSeedRange);
}

}  // namespace

bool BattleMain::init() {
  if (!ScreenLayer::init()) return false;
  ModleFactory* modles = ModleFactory::shardModleFactory();
  const UserModle* user = modles->modle<UserModle>();
  PveModle* tower = modles->modle<PveModle>();
  if (user && tower) {
    // A floor counts as a first clear when it is the highest one unlocked: with unlockedFloor 12,
    // playing floor 12 sets the flag and replaying floor 5 clears it. The answer is stored here,
    // so it keeps its value even if unlockedFloor moves on later.
    tower->firstClear = user->unlockedFloor == user->currentFloor;
    if (tower->firstClear) engine::log("unlock first");
  }
  engine::log("BattleMain begin");
  return true;
}

// Undoes the wiring made by loadUI and its helpers. Each test covers a part that was never built,
// for instance when its container was absent from the layout.
BattleMain::~BattleMain() {
  engine::log("BattleMain destroy");
  // The player's board may outlive the screen (a completion or a delayed message still holds it): it must
  // not ask a freed screen nor report through a freed link.
  if (handedBoard_) {
    handedBoard_->setScreen(nullptr);
    handedBoard_->setBattleLink(nullptr);
  }
  if (mirror_) mirror_->cleanupMessages();
  if (effects_) effects_->clear();
}

void BattleMain::bind(ScreenBindings& bindings) {
  bindings.button("buttonPauseGame", &BattleMain::buttonPauseGame);
}

// Gives both sides matching random streams. Against the computer, two seeds are drawn here and the
// rival's goes both to the main system's rival stream and to the computer system's board stream,
// so the two produce the same sequence. In other modes nothing is drawn: the seeds already in the
// main system are used, and they must be there before a robot battle gets this far.
void BattleMain::seedRandoms() {
  BattleModle& battle = battleModle();
  RandomSystem& main = *RandomSystem::sharedRandomSystem();
  RandomSystem& computer = *RandomSystem::sharedAIRandomSystem();
  if (battle.gameMode == kGameModePve || battle.gameMode == kGameModeLocal) {
    battle.networked = false;
    // Comes before the computer's board stream is seeded below, so that the rival's seed is the
    // last one that stream receives.
    RandomSystem::setupAIRandomSystemSeed();
    // The order of the two draws matters: own first, rival second, both from the same stream.
    // Swapping them would swap the boards' sequences.
    const uint32_t own = drawSeed(*main.randoms[kStreamOneOff]);
    const uint32_t rival = drawSeed(*main.randoms[kStreamOneOff]);
    main.randoms[kStreamPlayerBoard]->initSeed(own);
    main.randoms[kStreamRivalBoard]->initSeed(rival);
    main.seeds[kSeedOwnBoard] = own;
    main.seeds[kSeedRivalBoard] = rival;
    computer.randoms[kStreamPlayerBoard]->initSeed(rival);
    computer.seeds[kSeedOwnBoard] = rival;
    battle.setFruitgrounp(true);
    return;
  }
  if (battle.robotBattle) {
    RandomSystem::setupAIRandomSystemSeed();
    computer.randoms[kStreamPlayerBoard]->initSeed(main.seeds[kSeedRivalBoard]);
    computer.seeds[kSeedOwnBoard] = main.seeds[kSeedRivalBoard];
  }
  // Reached by every mode but tower and local, so a robot battle counts as networked too.
  battle.networked = true;
}

void BattleMain::loadUI() {
  seedRandoms();
  // Chosen after seedRandoms, which has just settled the networked flag in the model passed here,
  // and before the player's board, which is handed the result.
  link_ = &chooseBattleLink(battleModle(), serverLink_, robotLink_, relayLink_);
  playerBarContainer_ = getChildByTag(kPlayerBarTag);
  rivalBarContainer_ = getChildByTag(kRivalBarTag);
  playerBoardContainer_ = getChildByTag(kPlayerBoardTag);
  mirrorContainer_ = getChildByTag(kMirrorTag);
  popupContainer_ = getChildByTag(kPopupContainerTag);
  for (int slot = 0; slot < kSkillSlots; ++slot) {
    // Slots and their sprites carry consecutive tags, so slot 2 is the first tag plus 2. The
    // sprites stay hidden until changeSkillSprite gives them a skill.
    skillSlots_[slot] = getChildByTag(kFirstSkillSlotTag + slot);
    skillSprites_[slot] = childByTag<engine::Sprite>(this, kFirstSkillSpriteTag + slot);
    if (skillSprites_[slot]) skillSprites_[slot]->setVisible(false);
  }
  pauseButton_ = childByTag<engine::ControlButton>(this, kPauseButtonTag);
  background_ = childByTag<engine::Sprite>(this, kBackgroundTag);
  // The pool must exist before any board is made, since the mirror and the player's board are both
  // handed its pointer.
  effects_ = EffectPool::create();
  for (const ShownAtOnce& shown : kShownAtOnce) effects_->fill(shown.file, shown.count);
  createSmallGameWorld();
  raiseControls({pauseButton_});
  if (playsLesson()) {
    createGuidePlayerGameWorld();
  } else {
    createPlayerGameWorld();
  }
  setBlackWindow();
  const BattleModle& battle = battleModle();
  if (battle.gameMode == kGameModePve || battle.gameMode == kGameModeLocal) createAIGameWorld();
  if (battle.robotBattle) createPvpRobotGameWorld();
}

void BattleMain::createSmallGameWorld() {
  if (!mirrorContainer_) return;
  mirror_ = SmallGameWorldLayer::create();
  if (!mirror_) return;
  mirror_->setEffectPool(effects_.get());
  mirror_->setPosition({0, 0});
  mirror_->setAnchorPoint({0, 0});
  mirrorContainer_->addChild(mirror_, 0, kMirrorChildTag);
}

// Makes a full bar that shrinks horizontally towards its left end: the midpoint fixes the left
// edge and the change rate lets only the width vary. At 25 percent the left quarter of the picture
// shows.
engine::ProgressTimer* BattleMain::makeBar(const char* picture, engine::Node* container) {
  auto* bar = engine::ProgressTimer::create(engine::Sprite::create(picture));
  if (!bar) return nullptr;
  bar->setType(engine::ProgressTimer::Type::kBar);
  bar->setMidpoint({0, 0});
  bar->setBarChangeRate({1, 0});
  bar->setPosition({0, 0});
  bar->setPercentage(kFullBar);
  bar->setAnchorPoint({0.5f, 0.5f});
  if (container) container->addChild(bar);
  return bar;
}

// A tower battle on the floor of the current board lesson, while the base lessons are unfinished.
bool BattleMain::playsLesson() const {
  // A missing guide or user model counts as no lesson, and loadUI then makes the ordinary board.
  const auto* guides = ModleFactory::shardModleFactory()->modle<GuideModle>();
  const auto* user = ModleFactory::shardModleFactory()->modle<UserModle>();
  return battleModle().gameMode == kGameModePve && guides && user && !guides->isBaseGuideFinish() &&
         guides->isCurrentGuideMatchFloor(user->currentFloor);
}

void BattleMain::createPlayerGameWorld() { setUpPlayerBoard(GameWorldLayer::create()); }

void BattleMain::createGuidePlayerGameWorld() {
  if (pauseButton_) {
    pauseButton_->setVisible(false);
    pauseButton_->setEnabled(false);
  }
  if (engine::Node* hidden = getChildByTag(kLessonHiddenTag)) hidden->setVisible(false);
  setUpPlayerBoard(GuideGameWorldLayer::create());
}

// Shared by the ordinary and the lesson board. Without a board or a container it returns before
// storing anything, so playerBoard_ stays as it was and the bars are not made.
void BattleMain::setUpPlayerBoard(GameWorldLayer* board) {
  if (!playerBoardContainer_ || !board) return;
  playerBoard_ = board;
  playerBoard_->setPosition({0, 0});
  playerBoard_->setAnchorPoint({0.5f, 0.5f});
  playerBoard_->setScreen(this);
  playerBoard_->setBattleLink(link_);
  playerBoard_->setEffectPool(effects_.get());
  handedBoard_ = playerBoard_;
  // Reads a marker node's position inside the board's container; an absent marker gives the
  // origin.
  auto place = [this](int tag) {
    engine::Node* node = playerBoardContainer_->getChildByTag(tag);
    return node ? node->getPosition() : engine::Point{};
  };
  playerBoard_->setCurrentTilePlace(place(kCurrentPlaceTag));
  playerBoard_->setNextTilePlace(place(kNextPlaceTag));
  playerBoard_->setOwnPetPlace(place(kOwnPetPlaceTag));
  playerBoard_->setOppPetPlace(place(kRivalPetPlaceTag));
  playerBoard_->setSkillSlotTest([this](const engine::Point& point) { return isInskillSlot(point); });
  playerBoardContainer_->addChild(playerBoard_, 0, kPlayerBoardChildTag);
  myProgress_ = makeBar(kBarPlayer, playerBarContainer_);
  rivalProgress_ = makeBar(kBarRival, rivalBarContainer_);
  // The bar is a child of this screen, so it lives as long as the board that it shows.
  engine::ProgressTimer* bar = myProgress_;
  playerBoard_->setProgress([bar](float percent) {
    if (bar) bar->setPercentage(percent);
  });
  // Runs last, once the screen, link, effect pool, places and callbacks are all set, so that setup
  // can use any of them.
  playerBoard_->setup();
}

void BattleMain::placeHiddenBoard(AIGameWorldLayer* board) {
  board->setup();
  board->setScale(kHiddenBoardScale);
  const float height = engine::Director::getInstance()->getWinSize().height;
  // Measured down from the top edge, so the board keeps its distance on taller screens: a window
  // 960 high puts it at y = 560.
  board->setPosition({0, height - kHiddenBoardBelowTop});
  addChild(board);
  board->setVisible(false);
}

void BattleMain::createAIGameWorld() {
  aiBoard_ = AIGameWorldLayer::create();
  if (!aiBoard_) return;
  placeHiddenBoard(aiBoard_);
  // A lesson board set up before it may already have asked to hold it.
  if (computerHeld_) aiBoard_->pause();
}

engine::Node* BattleMain::battlePart(int tag) { return getChildByTag(tag); }

engine::Node* BattleMain::mirrorBoard() { return mirror_; }

// Null unless createAIGameWorld has made a board, so callers must be ready for that.
GameWorld* BattleMain::computerBoard() { return aiBoard_; }

// The wish is recorded even when there is no board yet. A lesson that asks for false during its
// own setup only sets computerHeld_, and createAIGameWorld then pauses the new board; a later call
// with true starts it.
void BattleMain::runComputerBoard(bool running) {
  computerHeld_ = !running;
  if (!aiBoard_) return;
  if (running) {
    aiBoard_->start();
  } else {
    aiBoard_->pause();
  }
}

void BattleMain::createPvpRobotGameWorld() {
  // The robot's board is not the computer's board of the accessor: only the screen's tree holds it.
  if (PvpRobotGameWorldLayer* robot = PvpRobotGameWorldLayer::create()) placeHiddenBoard(robot);
}

void BattleMain::setBlackWindow() {
  if (!background_) return;
  const char* picture = battleModle().gameMode == kGameModeLadderBattle ? kBackgroundLadder : kBackground;
  // The new picture is cut to the size the background already has, so swapping it does not change
  // the layout.
  const engine::Size size = background_->getContentSize();
  if (auto* frame = engine::SpriteFrame::create(picture, {0, 0, size.width, size.height})) {
    background_->setDisplayFrame(frame);
  }
}

void BattleMain::buttonPauseGame(engine::Object* /*sender*/) {
  if (!playerBoard_ || !pauseButton_) return;
  const int state = playerBoard_->getState();
  // A battle that has ended or stopped can no longer be paused.
  if (state == kGameWorldStateEnded || state == kGameWorldStateStopped) return;
  // Switched off before the window is built, so a second tap cannot open another one on top.
  pauseButton_->setEnabled(false);
  playSound();
  auto* loader = newAutoreleasedLoader<PopWindowsLoader>();
  if (engine::Node* popup =
          AnimationHelper::getCCBINode(PopWindows::kLoaderName, PopWindows::kLayout, loader, this)) {
    addChild(popup, kPauseZOrder);
  }
}

void BattleMain::stopGame() {
  // Modes other than these three are reported with an empty model name.
  const int mode = battleModle().gameMode;
  const char* model = mode == kGameModePve            ? "pve"
                      : mode == kGameModePvpBattle    ? "pvp"
                      : mode == kGameModeLadderBattle ? "pvg"
                                                      : "";
  auto* data = engine::Dictionary::create();
  if (auto* user = ModleFactory::shardModleFactory()->modle<UserModle>()) {
    data->setObject(engine::String::createWithFormat("%d", user->level), "lv");
    data->setObject(engine::String::create(std::to_string(user->userId)), "uid");
  }
  data->setObject(engine::String::create(model), "model");
  SDKMessage::getInstance()->StatisticsMessage("quitGame", data);
  if (pauseButton_) pauseButton_->setEnabled(false);
  // Comes after the report, so the statistics are sent before the end of the battle is set going.
  if (playerBoard_) playerBoard_->doGameEnd();
}

// An index outside the slots gives null, so the -1 that isInskillSlot returns for a miss can be
// passed on and changeSkillSprite simply does nothing.
engine::Sprite* BattleMain::getSkillSprite(int slot) const {
  return slot >= 0 && slot < kSkillSlots ? skillSprites_[slot] : nullptr;
}

void BattleMain::changeSkillSprite(int slot, int skillId) {
  engine::Sprite* sprite = getSkillSprite(slot);
  if (!sprite) return;
  // Skill 0 means an empty slot: the sprite is hidden and keeps its old frame, which is replaced
  // when the next skill arrives.
  sprite->setVisible(skillId != 0);
  if (skillId == 0) return;
  auto* skills = ModleFactory::shardModleFactory()->modle<SkillModle>();
  if (!skills) return;
  const std::string file = kEntityFolder + skills->getFrame(skillId);
  if (auto* frame = engine::SpriteFrame::create(file, {0, 0, kSkillFrameSide, kSkillFrameSide})) {
    sprite->setDisplayFrame(frame);
  }
}

void BattleMain::setskillSprite() {
  const int z = popupContainer_ ? popupContainer_->getZOrder() : 0;
  for (engine::Sprite* sprite : skillSprites_) {
    // Puts the skill pictures 100 below the popup container, so popups cover them: a container at
    // z 5 puts them at -95. Without a container, 0 is used as the base.
    if (sprite) sprite->setZOrder(z - 100);
  }
}

engine::Node* BattleMain::getTheSkillSlot(int slot) const {
  return slot >= 0 && slot < kSkillSlots ? skillSlots_[slot] : nullptr;
}

// Tests a square centred on the slot. The bounds are strict, so a point exactly on an edge is
// outside, and the point must be in this screen's coordinates, as the slots are its direct
// children.
bool BattleMain::inskillslot(int slot, const engine::Point& point) const {
  engine::Node* node = getTheSkillSlot(slot);
  if (!node) return false;
  const engine::Point at = node->getPosition();
  return at.x - kSlotHalf < point.x && point.x < at.x + kSlotHalf && at.y - kSlotHalf < point.y &&
         point.y < at.y + kSlotHalf;
}

// Returns the lowest matching slot, should two squares overlap, or -1 when the point is in none.
// The player's board calls this through the test set in setUpPlayerBoard.
int BattleMain::isInskillSlot(const engine::Point& point) const {
  for (int slot = 0; slot < kSkillSlots; ++slot) {
    if (inskillslot(slot, point)) return slot;
  }
  return -1;
}

}  // namespace kz
