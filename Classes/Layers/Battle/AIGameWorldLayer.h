#pragma once
// The computer's hidden board in tower and offline battles: a whole board of its own, with the computer's
// board content, tile factory and battle exchange, played by the computer opponent (kz::AILogic), which
// drops each fruit where its search chooses and fires skills and items. Everything that changes on it is
// told to the mirror board through the local relay (kz::LocalBattleRequest), so that the player sees it as
// an opponent's board. When it is full it ends the battle as the player's win.
//
// Ownership: made by the battle screen (construct, `init`, `setup`), which holds it as a hidden child at
// scale 0.3. The layer owns its components and the board view it lends the computer opponent, and holds
// the opponent, the waiting fruits and its items; the opponent only points back at the layer.

#include <memory>
#include <vector>

#include "Classes/AI/AIGameWorld.h"
#include "Classes/AI/ContentAIBoard.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Engine/Core/Dictionary.h"

class CCMessage;

namespace kz {

class AILogic;
class AIWorldBattleComponent;
class GameEntity;

class AIGameWorldLayer : public GameWorld, public AIGameWorld {
 public:
  static constexpr float kTickInterval = 1.0f;
  static constexpr float kDefaultSoilFactor = 25.0f;
  static constexpr int kItemZ = 100;
  static constexpr int kItemSlots = 3;

  static AIGameWorldLayer* create();
  AIGameWorldLayer();
  ~AIGameWorldLayer() override;
  bool init() override;
  void onExit() override;

  void setup() override;
  void setupComponents() override;
  void setupTiles() override;
  void setupItems() override;
  virtual void setupAI();
  // The computer opponent of the AI row: its pace, skill threshold, skills and items, and the soil period.
  void createAI(int aiId);

  bool registerMessages() override;
  void cleanupMessages() override;

  // The board's life: started by its own countdown; paused by the lessons.
  void start();
  void stop();
  void pause();
  void restore();
  // This board is full: the battle is the player's.
  void doGameEnd() override;
  void cleanupGameWorld();

  // Soil: the step is scaled by the shared soil speed and the soil factor; an attack moves it on.
  void updateSoilUpTime(float delta) override;
  void soilUpTimeUpdate(float dt) { updateSoilUpTime(-dt); }
  void upSoil();

  bool isInFever() const override { return false; }

  bool isPaused() const override;
  AILogic* getAILogic() const { return logic_.get(); }
  void setAILogic(AILogic* logic);
  const std::vector<int>& getItemIds() const { return itemIds_; }
  int getFruitKinds() const { return fruitKinds_; }
  float getSoilFactor() const { return soilFactor_; }

  // What the computer opponent asks of its board.
  const AIBoard* getAIBoard() const override { return &boardView_; }
  int getCurrentTileFruitId() const override { return currentFruitId_; }
  // The frame's drop, logged.
  void downCurrentTileTo(int column, int row) override;
  engine::Array* getAISkillTiles() override { return getSkillTiles(); }
  engine::Dictionary* getAIItems() override { return items_.get(); }
  void triggerItemUse(engine::Object* item, engine::Dictionary* data) override;
  int getTileEntityId(engine::Object* tile) const override;

 protected:
  void doGameStart() override;
  // The board stops with the opponent: the end message, the end on the player's board, a lost connection.
  void stopOnEnd();
  // The computer's fruits, drawn as fruit ids. A dropped one is searched for groups at once and told to the
  // mirror board.
  GameEntity* makeFruit(int fruitId) override;
  void onCurrentTileDropped(GameEntity* tile, int column, int row) override;

 private:
  GameEntity* makeSoil(bool withFruit, int innerFruitId);
  void changeSoilUpDuration();
  void gameStartTimeCutDown(float dt);
  void gamefruitNumchange(float dt);
  void timeUpdate(float dt);
  void doGameStop(CCMessage* message);
  void onNetworkBreak(CCMessage* message);
  std::vector<engine::Ref<GameEntity>> itemsSnapshot() const;
  // Every item lets go of the tile it covers, or takes the one now in its cell.
  void releaseItems();
  void retainItems();

  float soilFactor_ = kDefaultSoilFactor;
  int fruitKinds_ = 0;
  int fruitKindsMax_ = 0;
  engine::Ref<AIWorldBattleComponent> battle_;
  engine::Ref<AILogic> logic_;
  std::vector<int> itemIds_;
  ContentAIBoard boardView_{nullptr};
};

}  // namespace kz
