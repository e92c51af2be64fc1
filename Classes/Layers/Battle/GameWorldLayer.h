#pragma once
// The player's own battle board: taps on a column drop the waiting fruit, the soil rises from the bottom on a
// timer, the items lie in row 0, the skill tiles wait in four slots above the board, the two pets stand
// above it, and the layer warns when the board is nearly full. It ends its side of the battle when its board
// is full, when the result arrives or when the connection is lost, and then shows the end dialog.
//
// Ownership: made by the battle screen (construct, `init`, autorelease), which holds it as a child and tells
// it its places, its progress bar and itself before `setup`. The layer owns its board components (the
// frame's board and tile factory, and here the board-wide effects, the battle exchange, the combo and the
// fever), holds the waiting fruits, the pets and the warnings that still play; the skill tiles, the battle
// screen and the end dialog (a child of the screen's popup container) are only pointed at.

#include <array>
#include <deque>
#include <functional>

#include "Classes/Components/GameWorld/GameWorld.h"
#include "Engine/Core/Dictionary.h"

class CCMessage;

namespace engine {
class Sprite;
}

namespace kz {

class ComboComponent;
class FeverComponent;
class GlobalEffectComponent;
class TileFactoryComponent;
class WorldBattleComponent;

class GameWorldLayer : public GameWorld {
 public:
  static constexpr int kSkillSlotCount = 4;
  // Touches above this height belong to the screen's top bar.
  static constexpr float kTouchTop = 850;
  static constexpr float kReadyGoAt = 2.0f;
  static constexpr float kTickInterval = 1.0f;
  static constexpr int kItemZ = 100;
  static constexpr int kSelectLineZ = 9999;
  static constexpr float kOwnPetScale = 0.7f;
  static constexpr float kOppPetScale = 0.3f;
  // The end dialog in the battle screen's popup container, the black cover under it and the pet over it.
  static constexpr int kEndCoverZ = 1000;
  static constexpr int kEndDialogZ = 10000;
  static constexpr int kEndDialogTag = 301;
  static constexpr int kEndPetZ = 10001;
  static constexpr float kEndPetMoveTime = 0.4f;

  static GameWorldLayer* create();
  GameWorldLayer();
  ~GameWorldLayer() override;
  bool init() override;
  void onEnter() override;
  void onExit() override;

  // Set by the battle screen before `setup`.
  void setCurrentTilePlace(const engine::Point& place) { currentPlace_ = place; }
  void setNextTilePlace(const engine::Point& place) { nextPlace_ = place; }
  void setOwnPetPlace(const engine::Point& place) { ownPetPlace_ = place; }
  void setOppPetPlace(const engine::Point& place) { oppPetPlace_ = place; }
  // The battle screen's node (the screen is handed down with `setScreen`), or null.
  engine::Node* getBattleScreen() const { return battleNode(); }
  // The screen's soil bar: its percentage is shown through this setter.
  void setProgress(std::function<void(float percent)> bar) { progress_ = std::move(bar); }
  // The battle screen's skill-slot test for a touch on the screen: a slot 0 to 3, or -1.
  void setSkillSlotTest(std::function<int(const engine::Point&)> test) { skillSlotAt_ = std::move(test); }

  void setup() override;
  // The tutorial board replaces these two with its lesson's components and starting board.
  void setupComponents() override;
  void setupTiles() override;
  void setupPets() override;
  void setupItems() override;

  bool registerMessages() override;
  void cleanupMessages() override;

  bool isInFever() const override;
  int getFruitKinds() const { return fruitKinds_; }
  bool isWinner() const { return winner_; }
  ComboComponent* getComboComponent() const { return combo_.get(); }
  ComboComponent* comboComponent() const override { return combo_.get(); }
  GlobalEffectComponent* getEffectComponent() const { return effects_.get(); }
  void setEffectComponent(GlobalEffectComponent* component);
  // The end dialog once the battle's result has been shown, else null.
  engine::Node* getEndDialog() const { return endDialog_; }

  // The combo count flying up the screen.
  void ShowCombo(int count);
  void showCombo(int count) override { ShowCombo(count); }
  // Skill slots.
  void addSkillTileAt(GameEntity* tile, int slot) override;
  // The battle screen's slot node and its picture of the skill.
  engine::Node* getTheSkillSlot(int slot) const override;
  void changeSkillSprite(int slot, int skillId) override;
  void setSkillTile(int slot, GameEntity* tile) override;
  GameEntity* getSkillTile(int slot) const;
  void showSkillCD(int slot) override;

  // The column a tap on column `touched` drops into under the drop shift, or -1.
  int dropColumnFor(int touched) const;
  // A screen point as a board cell, clamped onto the board.
  engine::Point getTouchCell(const engine::Point& location) const;

  bool canTriggerItemUse(int column, int row) const;
  bool triggerItemUse(int column, int row);

  // Soil.
  void updateSoilUpTime(float delta) override;
  void soilUpTimeUpdate(float dt) { updateSoilUpTime(-dt); }
  void upSoil();

  // End of battle.
  void doGameStart() override;
  void doGameEnd() override;
  void cleanupGameWorld();
  // Leaves a finished battle for the screen its game mode returns to, after dropping every registration of
  // `object` on the bus. No control of the screen leads here; the end dialog does the same itself.
  void ensureGameOver(engine::Object* object);
  // Three fireworks over the screen of a won battle, at the configured places and delays.
  void gamewinoverAnimationInfo();
  void showWinAnimation() { gamewinoverAnimationInfo(); }
  void gameoverAnimationInfo() {}
  // One use taken from the battle's count of every item still lying on the board.
  void decreaseItemUseTimes();

  // Developer shortcuts for trying a battle out: the opponent's skills on this board, the computer's
  // defeat, a soil rise and a full board.
  void skillOneCallback(engine::Object* sender);
  void skillTwoCallback(engine::Object* sender);
  void skillThreeCallback(engine::Object* sender);
  void skillFourCallback(engine::Object* sender);
  void addCallback(engine::Object* sender);
  void delCallback(engine::Object*) { upSoil(); }
  void randomCallback(engine::Object*) { doGameEnd(); }
  void useLeftItemCallback(engine::Object*) {}
  void useRightItemCallback(engine::Object*) {}
  void searchCallback(engine::Object*) {}

  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

 protected:
  // The tile factory that `setupComponents` gives the board, not yet initialised.
  virtual engine::Ref<TileFactoryComponent> newTileFactory();
  void hideColumnMarker();
  // A fruit of a factory draw (id x 10 + kinds), or a soil wrap, with its inner fruit's draw, set up for
  // this board.
  GameEntity* makeFruit(int draw) override;
  GameEntity* makeSoil(bool withFruit, int innerDraw);
  // The next fruits are drawn as fruit id x 10 + kinds; a new next tile catches the opponent's ignition
  // while it burns; a dropped one takes its first fall step at once and the crush look while it is on.
  int drawNextFruit() override;
  int fruitIdOfDraw(int draw) const override;
  void onNextTileAdded(GameEntity* tile) override;
  void onCurrentTileDropped(GameEntity* tile, int column, int row) override;

 private:
  bool needWaitForUpSoil();
  void changeSoilUpDuration();
  void gameStartTimeCutDown(float dt);
  void gamefruitNumchange(float dt);
  void timeUpdate(float dt);
  void warnToDie(float dt);
  void cleanupComponents();
  void sendGameEndMessage();
  void GameOver(bool win, engine::Array* rewards);
  void showGameEndPopup(bool win, engine::Array* rewards);
  void onWarningEnded();
  // The skill slot under a touch that holds a skill, or -1.
  int isSkill(const engine::Point& location) const;
  // The talent of the player's pet that lengthens or shortens the soil's period.
  float withSoilTalent(float duration) const;

  void doGameStop(CCMessage* message);
  void onNetworkBreak(CCMessage* message);
  void onInChooseModle(CCMessage* message);
  void onUseItemComplete(CCMessage* message);
  void onAddedTileMoveComplete(CCMessage* message);
  void onUpSoilComplete(CCMessage* message);
  void onWaitedForUpSoil(CCMessage* message);

  int fruitKinds_ = 0;
  int fruitKindsMax_ = 0;
  bool winner_ = false;
  bool readyShown_ = false;
  bool chooseTarget_ = false;
  bool waitingForSoil_ = false;
  float warnInterval_ = 0;
  engine::Sprite* selectLine_ = nullptr;
  std::array<GameEntity*, kSkillSlotCount> skillTiles_{};
  engine::Ref<GlobalEffectComponent> effects_;
  engine::Ref<WorldBattleComponent> battle_;
  engine::Ref<ComboComponent> combo_;
  engine::Ref<FeverComponent> fever_;
  engine::Point ownPetPlace_;
  engine::Point oppPetPlace_;
  // The warning pictures still playing, oldest first.
  std::deque<engine::Ref<engine::Node>> warnings_;
  engine::Node* endDialog_ = nullptr;
  GameEntity* itemInUse_ = nullptr;
  std::function<void(float)> progress_;
  std::function<int(const engine::Point&)> skillSlotAt_;
};

}  // namespace kz
