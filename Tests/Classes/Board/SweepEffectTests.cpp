// The row and column sweeps: where their beams run, and that the functional hears bus 37 once, when the
// beam that ends the sweep arrives; the row sweep keeps to the bottom row whatever row is asked for.

#include <gtest/gtest.h>

#include "Classes/Components/Effects/ColumnEffect.h"
#include "Classes/Components/Effects/GlobalEffectComponent.h"
#include "Classes/Components/Effects/RowEffect.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Node.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/DispatcherTest.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

// Asks for row and column sweeps over the message bus, with a 0.6 s animation as the beam's
// layout, and watches the two beams that join the world. The fixture's request builds the payload,
// and the tests let time pass with wait and read the beams from the end of the world's child list.
// Because beams are found by their place there, a sweep has to finish before the next one is asked
// for. A recorder tied to the functional counts the completion messages.
constexpr const char* kBeam = R"(<layout><timeline name="mainAnimate" length="0.6"/><Node/></layout>)";

// Points a beam may still be short of its end one frame before the sweep ends.
constexpr float kNearEnd = 15;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

class SweepEffect : public test::DispatcherTest {
 protected:
  void writeTables() override { files.writePackaged("ccb/Effects/pkz_effect_161.ccbi", kBeam); }

  // Only type, position and row vary: the column is 2 in every request, whatever x the position
  // holds. The functional goes in twice, as the sender and under "functionalComponent".
  void request(int type, engine::Point position, int row) {
    auto* payload = engine::Dictionary::create();
    payload->setObject(engine::Integer::create(type), "type");
    payload->setObject(CCPointValue::create(position), "position");
    payload->setObject(engine::Integer::create(2), "column");
    payload->setObject(engine::Integer::create(row), "row");
    payload->setObject(functional.get(), "functionalComponent");
    bus()->dispatchMessageWithType(kMsgPlayGlobalEffect, functional.get(), bus()->getBusObject(), payload);
  }
};

struct Sweep {
  int type;
  engine::Point from;
  int row;
  // In the order the beams join the world: ends[0] belongs to the child added first.
  engine::Point ends[2];
};

TEST_F(SweepEffect, BeamsRunToTheirEndsAndTheFunctionalHearsOnceWithRelationOne) {
  // Both cases start from row 5 (412.5 = 5.5 × 75), yet the row sweep must end at y 37, while the
  // column sweep keeps the x it was given.
  const Sweep sweeps[] = {
      {kGlobalEffectRow, {187.5f, 412.5f}, 5, {{37, 37}, {525, 37}}},
      {kGlobalEffectColumn, {187.5f, 412.5f}, 5, {{187.5f, 600}, {187.5f, 37}}},
  };
  for (const Sweep& sweep : sweeps) {
    SCOPED_TRACE(sweep.type);
    auto answers = test::BusRecorder::listen({kMsgPlaySpecialEffectComplete}, functional.get());
    // Taken before the request, so that the two beams sit at indices before and before + 1.
    const size_t before = world->getChildren().size();
    request(sweep.type, sweep.from, sweep.row);
    ASSERT_EQ(world->getChildren().size(), before + 2);
    engine::Node* first = world->getChildren()[before];
    engine::Node* second = world->getChildren()[before + 1];
    // The world drops the beams when the sweep ends; these references keep them alive for the
    // getParent checks.
    engine::Ref<engine::Node> keepFirst(first), keepSecond(second);
    const engine::Point start = sweep.type == kGlobalEffectRow ? engine::Point{259, 37} : sweep.from;
    EXPECT_FLOAT_EQ(first->getPosition().x, start.x);
    EXPECT_FLOAT_EQ(first->getPosition().y, start.y);
    wait(0.59f);
    EXPECT_EQ(answers->count(kMsgPlaySpecialEffectComplete), 0);
    EXPECT_LT(first->getPosition().distance(sweep.ends[0]), kNearEnd);
    EXPECT_LT(second->getPosition().distance(sweep.ends[1]), kNearEnd);
    wait(0.1f);
    ASSERT_EQ(answers->count(kMsgPlaySpecialEffectComplete), 1);
    auto* payload = dynamic_cast<engine::Dictionary*>(answers->messages[0]->getData());
    ASSERT_NE(payload, nullptr);
    auto* relation = dynamic_cast<engine::Integer*>(payload->objectForKey("relationId"));
    ASSERT_NE(relation, nullptr);
    EXPECT_EQ(relation->getValue(), 1);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(world->getChildren().size(), before);
    // Two beams arrive but one message is due, so a further second is allowed for a late
    // duplicate.
    wait(1.0f);
    EXPECT_EQ(answers->count(kMsgPlaySpecialEffectComplete), 1);
  }
}

TEST_F(SweepEffect, TheRowSweepsSecondBeamIsMirroredAndTheColumnsBeamsTurn) {
  request(kGlobalEffectRow, {0, 0}, 3);
  const auto& row = world->getChildren();
  ASSERT_GE(row.size(), 2u);
  EXPECT_FLOAT_EQ(row[row.size() - 1]->getScaleX(), -1);
  EXPECT_FLOAT_EQ(row[row.size() - 2]->getScaleX(), 1);
  // Lets the row's beams leave the world, so that the last two children below are the column's.
  wait(0.7f);
  request(kGlobalEffectColumn, {112.5f, 262.5f}, 3);
  const auto& column = world->getChildren();
  ASSERT_GE(column.size(), 2u);
  EXPECT_FLOAT_EQ(column[column.size() - 2]->getRotation(), 90);
  EXPECT_FLOAT_EQ(column[column.size() - 1]->getRotation(), 270);
  wait(0.7f);
}

}  // namespace
}  // namespace kz
