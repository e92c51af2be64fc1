#pragma once
// The fixture of the skill tests: a skill row for every skill functional (the skill's id is the functional's,
// its wrap the frost, chain or vine wrap, its time three seconds), the wrap rows, and the wrap and skill
// reports of the board's link and the functionals' delegate written down as lines of text.

#include <string>
#include <vector>

#include "Classes/Components/Functionals/FunctionalSkill.h"
#include "Classes/Components/GameWorld/TileFactoryComponent.h"
#include "Tests/Classes/Board/BoardTest.h"

namespace kz::test {

class SkillTest : public BoardTest, public FunctionalSkillDelegate {
 public:
  static constexpr int kFrostWrap = 102;
  static constexpr int kChainWrap = 103;
  static constexpr int kVineWrap = 105;
  static constexpr float kTime = 3.0f;

 protected:
  void SetUp() override;
  void TearDown() override;
  void writeTables() override;
  // The fixture's board, whose layer's tile factory draws only attack fruit 9 (a barrier's answer).
  void makeBoard(BoardKind boardKind = BoardKind::kPlayer);

  // A skill functional of the skill of its id, on this board, with the parameters and this fixture as
  // its delegate and owner component.
  engine::Ref<FunctionalSkill> make(int functionalId, float p1 = 0, float p2 = 0);
  // An execution from the cell, used by the board's owner (self) or by the opponent.
  void exec(FunctionalSkill* functional, int column, int row, bool self = false);

  void notifyRemoveResult(int wrapId, engine::Array* innerData) override;
  void notifyRemvoeEffect(engine::Array* innerData) override;

  // "pack 102: 3" (the number of inner entries), "unpack: 2", and the link's "link.sendPackEntities 102: 3"
  // and "link.sendSkillAttack 100 -1,-1".
  std::vector<std::string> told;
  // The skill's start and finish notices reach the owner component, which this object stands for.
  engine::Ref<engine::Object> ownerComponent;
  engine::Ref<TileFactoryComponent> factory;
};

}  // namespace kz::test
