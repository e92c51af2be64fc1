#pragma once
// The small copy of the opponent's board beside the player's: it builds the opponent's starting board from
// the shared seed and afterwards only repeats what the opponent's board reports on the bus (fruits added,
// pieces removed, moved, wrapped and unwrapped, soil risen), whether the reports come from the game server
// or from the computer's hidden board. It warns the player when the opponent's board is nearly full.
//
// Reports come from another device or a computed board and are checked before they touch the grid: a cell
// outside the 7 x 8 board or an id without a table row is skipped, and a piece reported onto an occupied
// cell replaces the old one. Owned by the battle screen's mirror container; the screen removes its bus
// registrations when it goes.

#include <vector>

#include "Classes/Components/GameWorld/GameWorld.h"

class CCMessage;

namespace engine {
class Dictionary;
}

namespace kz {

class SmallGameWorldLayer : public GameWorld {
 public:
  static constexpr float kScale = 0.32f;
  static constexpr float kWarnCheckInterval = 1.0f;
  static constexpr int kSoundWarning = 21;
  static constexpr int kWarningZ = 10000;

  static SmallGameWorldLayer* create();
  ~SmallGameWorldLayer() override;
  bool init() override;

  bool registerMessages() override;
  void cleanupMessages() override;
  void setupComponents() override;
  void setGameTiles();

  // The bus handlers (81 to 91) and the end of the battle (73).
  void onOppAddEntity(CCMessage* message);
  void onOppAddEntities(CCMessage* message);
  void onOppRemoveEntities(CCMessage* message);
  void onOppUpdateEntities(CCMessage* message);
  void onOppPackEntities(CCMessage* message);
  void onOppPackEntities2(CCMessage* message);
  void onOppUnPackEntities(CCMessage* message);
  void onOppUnPackEntities2(CCMessage* message);
  void onOppCreareSpecialEntities(CCMessage* message);
  void onOppUpSoil(CCMessage* message);
  void onOppUpSoil2(CCMessage* message);
  void cleanwarn(CCMessage* message);

  // An older form of adding a fruit, from a dictionary whose "entityId", "column", "row" and "functionalId"
  // are texts; the fruit is drawn at the centre of its cell. No report reaches it.
  void addFruitWithData(engine::Dictionary* data);
  // Its skill and network-data counterparts add nothing; no report reaches them either.
  void addSkillWithData(engine::Dictionary*) {}
  void onNetworkData(CCMessage*) {}

  void moveTile(int fromColumn, int fromRow, int toColumn, int toRow);
  void wrapEntity(int wrapId, int innerId, int column, int row, int category, int functionalId);
  void unwrapEntity(int wrapId, int innerId, int column, int row, int category, int functionalId);
  void WarnTimeUpdate(float dt);
  bool isWarning() const { return warning_; }

 private:
  // One soil entry: 0 soil id for a column that did not rise; 0 inner id for a wrap without fruit.
  struct SoilEntry {
    int soilId = 0;
    int innerId = 0;
    int functionalId = 0;
  };

  void addEntity(engine::Object* entry);
  // A new fruit with the display components, or null when the id has no Fruit row.
  GameEntity* makeFruit(int fruitId, int functionalId);
  // Puts the piece into the cell, dropping a piece already there.
  void place(GameEntity* piece, int column, int row);
  // How far a rising column is lifted: the local reports' rule (the whole column) or the server's (only the
  // pieces under the column's first hole, as the player's board does).
  enum class SoilLift { kWholeColumn, kUnderFirstHole };
  void upSoil(const std::vector<SoilEntry>& entries, SoilLift lift);
  void applyInners(engine::Object* payload, bool wrap);
  void stopWarning();

  bool warning_ = false;
  engine::Ref<engine::Node> warningNode_;
  unsigned warningSound_ = 0;
  std::vector<int> fruitIds_;
};

}  // namespace kz
