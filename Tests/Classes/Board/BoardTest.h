#pragma once
// The fixture of the board tests: the models made from a few table rows, the stand-ins of the components of
// other sources, a board layer in the running scene with a board of the kind asked for, and every report the
// board sends to the server or the local relay written down as a line of text: the player's board through
// the layer's link, the computer's board from what the relay posts.

#include <array>
#include <string>
#include <vector>

#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Tests/Classes/Board/RecordingBattleLink.h"
#include "Tests/Classes/Modles/ModleTest.h"
#include "Tests/Support/Classes/BoardText.h"

namespace kz::test {

// A board layer as the rules see it: fever by hand, four skill-slot nodes, the slot pictures and the soil
// countdown's moves written down.
class TestWorld : public GameWorld {
 public:
  bool init() override;
  bool isInFever() const override { return fever; }
  GameEntity* getNextTile() const override { return nextTile.get(); }
  void addSkillTileAt(GameEntity* tile, int slot) override;
  engine::Node* getTheSkillSlot(int slot) const override;
  void changeSkillSprite(int slot, int skillId) override;
  // The soil countdown's moves, in order.
  void updateSoilUpTime(float delta) override { soil.push_back(delta); }

  bool fever = false;
  std::vector<float> soil;
  engine::Ref<GameEntity> nextTile;
  std::array<engine::Ref<engine::Node>, 4> slotNodes;
  std::array<int, 4> slotSkills{};
  std::array<GameEntity*, 4> slotTiles{};
};

class BoardTest : public ModleTest {
 protected:
  // The fuse rows of 4 to 7 fruits: functionals 1, 2, 4 and 5 with effects 1, 2, 4 and 5.
  static constexpr int kFusedFunctional[] = {1, 2, 4, 5};

  void SetUp() override;
  void TearDown() override;

  // Writes the tables, makes the models and a board of the kind (the player's unless said) in its layer.
  void makeBoard(BoardKind kind = BoardKind::kPlayer);
  void draw(const std::string& drawing) { fill(board, drawing, kind); }
  // Runs the frames of the time (the last frame included).
  void wait(float seconds) { runFor(seconds); }
  // Lets every group on the board shake out and clear, and what falls settle.
  void settle();
  // A battle against another player through the server.
  void goOnline();
  // The attack strength of n fruits becomes n - trunc(n / divisor).
  static void attackDivisor(float divisor);

  // Extra rows written before the models are made.
  virtual void writeTables() {}

  // The fuse rows' "Become": the fruit a fused group turns into (0: its own).
  int fuseBecome = 0;

  BoardKind kind = BoardKind::kPlayer;
  engine::Ref<TestWorld> world;
  engine::Ref<GameWorldContentComponent> board;
  // "server.sendRemoveEntities 1: (0,0) (1,0)" and the like, in order; the computer's board's as
  // "local.sendRemoveEntities (0,0) (1,0)", "local.sendAIBattleAttack 1,4,0" and the like.
  std::vector<std::string> reports;
  RecordingBattleLink serverEnd{RecordingBattleLink::End::kServer, reports};
  RecordingBattleLink relayEnd{RecordingBattleLink::End::kRelay, reports};
  FollowingBattleLink link{serverEnd, relayEnd};
  engine::Ref<engine::Object> relayLines;
};

}  // namespace kz::test
