#pragma once
// The common base of the battle board layers (the player's board, the tutorial board, the computer's hidden
// board and the opponent's mirror): what the board rules, the functionals and the effects read of the layer
// that owns their board, and what every board that drops fruit keeps: its state, the two fruits waiting to
// drop and the steps that deal and drop them, the start countdown, the soil timer and the battle items. The
// layers fill it in during their set-up and override what differs.
//
// Ownership: the layer owns its board and its tile factory, and holds its two pets, the waiting fruits, its
// items and its effect pool. Its destruction cleans the board and the factory up before it lets go of its
// children, since the board only points at the pieces.

#include <functional>

#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Scene/Layer.h"

namespace kz {

class BattleLink;
class BattleScreen;
class ComboComponent;
class EffectPool;
class GameEntity;
class GameWorldContentComponent;
class Pet;
class RandomSystem;
class TileFactoryComponent;

enum GameWorldState : int {
  kGameWorldStateNew = 0,
  kGameWorldStateRunning = 1,
  kGameWorldStateStopped = 2,
  kGameWorldStatePaused = 3,
  kGameWorldStateEnded = 4,
};

class GameWorld : public engine::Layer {
 public:
  static constexpr float kStartCountdown = 3.0f;
  // The fruit waiting to drop and the one shown after it, as they stand beside the board.
  static constexpr int kCurrentTileZ = 10;
  static constexpr float kCurrentTileScale = 0.75f;
  static constexpr float kNextTileScale = 0.5f;

  GameWorld();
  ~GameWorld() override;
  // The empty items and a content size of the whole board (7 x 8 cells of 75).
  bool init() override;

  GameWorldContentComponent* getGameWorldContent() const { return board_.get(); }
  void setGameWorldContent(GameWorldContentComponent* board);
  TileFactoryComponent* getTileFactory() const { return tileFactory_.get(); }
  void setTileFactory(TileFactoryComponent* factory);
  // The layer's position in world space, taken once at set-up: turns board points into world points.
  const engine::Point& getWorldOrigin() const { return worldOrigin_; }
  void setWorldOrigin(const engine::Point& origin) { worldOrigin_ = origin; }
  Pet* getSelfPet() const { return selfPet_.get(); }
  void setSelfPet(Pet* pet);
  Pet* getOppPet() const { return oppPet_.get(); }
  void setOppPet(Pet* pet);
  // The battle screen around the board and where the board reports, both handed down by the battle screen
  // that builds the board (and taken back when it goes). Outside a battle screen there is no screen and the
  // link reports nothing.
  BattleScreen* getScreen() const { return screen_; }
  void setScreen(BattleScreen* screen) { screen_ = screen; }
  BattleLink& getBattleLink() const;
  void setBattleLink(BattleLink* link) { link_ = link; }
  // The link of the layer, or the one that reports nothing when there is no layer.
  static BattleLink& battleLinkOf(const GameWorld* layer);
  // The finished effect roots that the board's effects are shown from and go back to: the layer's own, or
  // the one the battle screen hands down to the boards it builds, read ahead for the battle (a null pool
  // leaves the one there is). Emptied when the layer goes.
  EffectPool* getEffectPool() const;
  void setEffectPool(EffectPool* pool);
  // The pool of a board layer, or null for anything else.
  static EffectPool* effectPoolOf(const engine::Object* layer);
  static EffectPool* effectPoolOf(const GameWorld* layer) { return layer ? layer->getEffectPool() : nullptr; }
  // The object as a board layer, or null for anything else: the board's rules ask it of owners and layers
  // they only know as objects, many times in a frame, and this is told by the kind below without a cast.
  // Like a cast, a layer still being built or torn down below this class is none.
  static GameWorld* boardLayerOf(engine::Object* object);
  static const GameWorld* boardLayerOf(const engine::Object* object);
  // Every board layer's kind, the same for all of them.
  long getClassTypeInfo() const final;
  // The screen's node on which projectiles fly, its part of the tag (BattleScreen::kSoilBarTag, kFeverTag)
  // and the opponent's mirror board, asked of the screen handed down; null without one.
  engine::Node* battleNode() const;
  engine::Node* battlePart(int tag) const;
  engine::Node* mirrorBoard() const;
  // What the battle rules ask of the layer that owns the board: moving its soil countdown by delta (negative:
  // the soil comes sooner), showing the combo number, and its combo component. Boards that have none of
  // these do nothing and have none.
  virtual void updateSoilUpTime(float /*delta*/) {}
  virtual void showCombo(int /*combo*/) {}
  virtual ComboComponent* comboComponent() const { return nullptr; }
  // The curse skill is on: new fused and dropped tiles get the curse look.
  bool isCurse() const { return curse_; }
  void setCurse(bool curse) { curse_ = curse; }
  // The curse skill's look on every tile of the board (and inside every wrap when it lifts).
  virtual void Crushchange();
  virtual void FinishCruse();

  // The frame's own steps, which each board overrides as it needs: its bus rows, its set-up in order, its
  // start (the frame's: running) and its end (the frame's: the clean-up, which has nothing to clean here).
  virtual bool registerMessages() { return true; }
  virtual void cleanupMessages() {}
  virtual void setup() {}
  virtual void setupComponents() {}
  virtual void setupPets() {}
  virtual void setupTiles() {}
  // The fruits waiting to drop: the current tile of the first draw at the current-tile place (state
  // entering, scale 0.75, z 10) and the next tile of the second at the next-tile place (scale 0.5).
  virtual void setupTips();
  virtual void setupItems() {}
  virtual void doGameStart() { state_ = kGameWorldStateRunning; }
  virtual void doGameEnd() { cleanupGameWorld(); }
  // Every board has its own of these two; the frame's end a full board and clean nothing.
  void timeUpdate(float);
  void cleanupGameWorld() {}

  // Only the player's board is ever in fever.
  virtual bool isInFever() const { return false; }
  // A paused board (a lesson holds it) forms no groups; its board is searched again when it starts.
  virtual bool isPaused() const { return false; }
  int getState() const { return state_; }
  // The fruit waiting to be dropped and the one shown after it; none on boards that do not drop fruit.
  GameEntity* getCurrentTile() const { return currentTile_.get(); }
  void setCurrentTile(GameEntity* tile);
  virtual GameEntity* getNextTile() const { return nextTile_.get(); }
  void setNextTile(GameEntity* tile);
  float getSoilCountdown() const { return soilCountdown_; }
  float getSoilDuration() const { return soilDuration_; }
  // The battle items on this board by item id.
  engine::Dictionary* getItems() const { return items_.get(); }
  // The lower-left corner of a battle item slot's cell in row 0 (slots 0, 1, 2 in columns 0, 6, 3).
  static engine::Point getItemSlotPosition(int slot);

  // A new skill tile of a cleared group. The player's layer records it in the slot and the battle screen
  // shows it there (the screen's slot node and picture); the computer's layer keeps it in its skill list.
  // Boards without skill slots keep nothing.
  virtual void addSkillTileAt(GameEntity* tile, int slot);
  virtual engine::Node* getTheSkillSlot(int slot) const;
  virtual void changeSkillSprite(int slot, int skillId);
  // A used skill tile leaves its slot (null); the player's layer forgets it there.
  virtual void setSkillTile(int slot, GameEntity* tile);
  // After a skill was used: the other skill tiles show their cool-down clocks.
  virtual void showSkillCD(int slot);
  // The computer's skill tiles, in the order they were made (fired tiles are taken out).
  engine::Array* getSkillTiles() const { return skillTiles_.get(); }

  // Every cell filled, every visible piece settled and still, and no group shaking: the board is full. A
  // board that has already ended (state 4) is not full again, so that its end runs once.
  bool isGameEnd() const;
  // The board on the standard output, top row first: "(row,column,entity id)" per cell, 0 for an empty one.
  // A debugging aid; nothing in the game calls it.
  void showInfo() const;
  // The current fruit sent to the lowest empty cell of the column; nothing when the column is full. Nothing
  // in the game calls this form.
  void downCurrentTileTo(int column);
  // The current fruit dropped into the cell: it flies there at full size, the board does what follows its
  // drop, and the next fruit moves up to wait. Out-of-range cells only log the assertion texts; without a
  // current fruit nothing happens.
  virtual void downCurrentTileTo(int column, int row);

 protected:
  void setState(int state) { state_ = state; }
  // The boards' set-up step for fruits that appear before the start: none do.
  void setupAppearFruits() {}
  // The next fruit made of the next fruit draw (the draw then holds its fruit id) and shown at the next-tile
  // place.
  void addNextTile();
  // After a drop: the next tile moves to the current-tile place and becomes the current one, and a new next
  // fruit is drawn and shown.
  void prepareNextStep();
  // What differs between the boards that drop fruit. The tile factory's draw of a next fruit (a fruit id
  // here), the fruit id of such a draw, and a new fruit of a draw with the board's components (none here).
  virtual int drawNextFruit();
  virtual int fruitIdOfDraw(int draw) const { return draw; }
  virtual GameEntity* makeFruit(int /*draw*/) { return nullptr; }
  // A new next tile has been added to the layer.
  virtual void onNextTileAdded(GameEntity* /*tile*/) {}
  // The current tile has been handed to the board, flying into its cell.
  virtual void onCurrentTileDropped(GameEntity* /*tile*/, int /*column*/, int /*row*/) {}
  // The board is initialised, owned by this layer, drawn on it and registered, then kept.
  void installBoard(GameWorldContentComponent* board);
  // A tile factory over the random system's seeds of a board side (main, wrap-holds-a-fruit, inner fruit,
  // starting board, attack), owned by this layer and registered, then kept.
  void installTileFactory(const RandomSystem& random);
  // The starting board: soil in the first rows, fruit above up to the starting height, each piece made by
  // `make` (told whether its row is soil), put into its cell and flying in from `from`.
  void layStartingBoard(const engine::Point& from, const std::function<GameEntity*(bool soilRow)>& make);

  int state_ = kGameWorldStateNew;
  engine::Point currentPlace_;
  engine::Point nextPlace_;
  int currentFruitId_ = 0;
  // The tile factory's draw for the next fruit until the next tile is made of it, then its fruit id.
  int nextFruitDraw_ = 0;
  engine::Ref<GameEntity> currentTile_;
  engine::Ref<GameEntity> nextTile_;
  // The tiles whose move after a soil rise the board still waits for.
  int pendingSoilMoves_ = 0;
  // The soil countdown has run out: it is at or below zero, or within a rounding slack of it. Its steps are
  // floats; a hundred steps of 1 % of the duration leave it a hair above zero, which would lift the soil a
  // tick late.
  bool soilCountdownOver() const;
  float startCountdown_ = kStartCountdown;
  float soilDuration_ = 10.0f;
  float soilCountdown_ = 0;
  engine::Ref<engine::Dictionary> items_;

 private:
  BattleScreen* screen_ = nullptr;
  BattleLink* link_ = nullptr;
  engine::Ref<EffectPool> effectPool_;
  engine::Ref<GameWorldContentComponent> board_;
  engine::Ref<TileFactoryComponent> tileFactory_;
  engine::Point worldOrigin_;
  engine::Ref<Pet> selfPet_;
  engine::Ref<Pet> oppPet_;
  bool curse_ = false;
  engine::Ref<engine::Array> skillTiles_;
};

}  // namespace kz
