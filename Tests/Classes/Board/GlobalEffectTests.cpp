// The board-wide effect dispatcher's protocol: special effects are counted, each answers its functional with
// bus 37, and the last one to end posts bus 35 from the bus object, which a board waiting to raise its soil
// hears once. Unknown ids are not counted.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/Effects/GlobalEffectComponent.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/DispatcherTest.h"
#include "Tests/Support/Classes/BusRecorder.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

constexpr const char* kStar = R"(<layout><timeline name="Default Timeline" length="0.3"/><Node/></layout>)";

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

class GlobalEffect : public test::DispatcherTest {
 protected:
  // The fixture packages just the star that effect 1 plays. A test that needs another effect to be
  // drawn writes its files itself before the first request, and effect 4 relies on its beams being
  // absent.
  void writeTables() override { files.writePackaged("ccb/Effects/pkz_star_twinkle_effect.ccbi", kStar); }

  // The functional goes in twice, as the message's sender and under "functionalComponent" in the
  // payload, while the receiver is the bus object. The default cell suits tests that don't look at
  // positions.
  void request(int effectId, int column = 1, int row = 2) {
    auto* payload = engine::Dictionary::create();
    payload->setObject(engine::Integer::create(effectId), "effectId");
    payload->setObject(engine::Integer::create(column), "column");
    payload->setObject(engine::Integer::create(row), "row");
    payload->setObject(functional.get(), "functionalComponent");
    bus()->dispatchMessageWithType(kMsgPlaySpecialEffect, functional.get(), bus()->getBusObject(), payload);
  }
};

TEST_F(GlobalEffect, TheLastSpecialEffectToEndLetsTheWaitingSoilRise) {
  // Answers are addressed to the functional, so this recorder is bound to it. The soil message has
  // no receiver, as checked below, so its recorder is bound to none.
  auto answers = test::BusRecorder::listen({kMsgPlaySpecialEffectComplete}, functional.get());
  auto soil = test::BusRecorder::listen({kMsgGlobalEffectEmpty});

  request(1);
  // The second star starts at 0.1 and so ends at 0.4. The next wait stops at 0.35, between the two
  // ends, where one answer is due but the count has not reached zero; the last wait stops at 0.55,
  // past both.
  wait(0.1f);
  request(1);
  EXPECT_EQ(dispatcher->getSpecialEffectCount(), 2);
  EXPECT_EQ(answers->count(kMsgPlaySpecialEffectComplete), 0);
  wait(0.25f);  // the first ends
  EXPECT_EQ(answers->count(kMsgPlaySpecialEffectComplete), 1);
  EXPECT_EQ(soil->count(kMsgGlobalEffectEmpty), 0);
  wait(0.2f);
  EXPECT_EQ(answers->count(kMsgPlaySpecialEffectComplete), 2);
  // An assertion rather than an expectation, because the lines after it index the first recorded
  // message.
  ASSERT_EQ(soil->count(kMsgGlobalEffectEmpty), 1);
  EXPECT_EQ(soil->messages[0]->getSender(), bus()->getBusObject());
  EXPECT_EQ(soil->messages[0]->getReceiver(), nullptr);
  EXPECT_EQ(dispatcher->getSpecialEffectCount(), 0);
  answers->stop();
  soil->stop();
}

TEST_F(GlobalEffect, UnknownIdsAreNotCountedAndAPieceThatAsksForTheOlderTilesLookIsAnswered) {
  auto answers = test::BusRecorder::listen({kMsgPlaySpecialEffectComplete}, functional.get());
  auto soil = test::BusRecorder::listen({kMsgGlobalEffectEmpty});
  request(7);
  EXPECT_EQ(dispatcher->getSpecialEffectCount(), 0);
  EXPECT_EQ(soil->count(kMsgGlobalEffectEmpty), 0);
  request(3);  // effect 3 from a live piece's functional: nothing drawn, answered at once
  EXPECT_EQ(answers->count(kMsgPlaySpecialEffectComplete), 1);
  // Even an effect that draws nothing goes through the count and brings it back to zero, so the
  // waiting soil is released; the unknown id above released nothing.
  EXPECT_EQ(soil->count(kMsgGlobalEffectEmpty), 1);
  EXPECT_EQ(dispatcher->getSpecialEffectCount(), 0);
  answers->stop();
  soil->stop();
}

TEST_F(GlobalEffect, AnEffectThatCannotBeReadIsAnsweredAtOnce) {
  auto answers = test::BusRecorder::listen({kMsgPlaySpecialEffectComplete}, functional.get());
  auto soil = test::BusRecorder::listen({kMsgGlobalEffectEmpty});
  {
    // The inner block limits the guard to the request, so the log line has to come from that call.
    // No wait follows: the answer and the release are expected before the request returns.
    engine::test::ExpectLogged missing("pkz_laser_cross_effect_hard");
    request(4);  // the cross's beams are not in this fixture's files
  }
  EXPECT_EQ(answers->count(kMsgPlaySpecialEffectComplete), 1);
  EXPECT_EQ(soil->count(kMsgGlobalEffectEmpty), 1);
  EXPECT_EQ(dispatcher->getSpecialEffectCount(), 0);
  answers->stop();
  soil->stop();
}

// The three-wide cross keeps its bands on the board: rows and columns next to the cell, cut at the edges.
TEST_F(GlobalEffect, TheThreeWideCrossDrawsOnlyTheLinesOnTheBoard) {
  constexpr const char* kBeam = R"(<layout><timeline name="mainAnimate" length="0.3"/><Node/></layout>)";
  files.writePackaged("ccb/Effects/pkz_laser_cross_effect.ccbi", kBeam);
  files.writePackaged("ccb/Effects/pkz_eddy_3cross_effect.ccbi", kStar);
  struct Case {
    int column, row;
    std::vector<float> rowBeamsY, columnBeamsX;
  };
  // Cells are 75 wide with centres at 37.5 + 75 * index. For column 0, row 7, the rows are 6 and 7
  // (487.5 and 562.5), as row 8 is off the board, and the columns are 0 and 1 (37.5 and 112.5).
  const Case cases[] = {
      {0, 7, {487.5f, 562.5f}, {37.5f, 112.5f}},
      {6, 0, {37.5f, 112.5f}, {412.5f, 487.5f}},
      {3, 3, {187.5f, 262.5f, 337.5f}, {187.5f, 262.5f, 337.5f}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::to_string(each.column) + "," + std::to_string(each.row));
    // Children from this index on are taken to be the request's own, which leaves out whatever the
    // world held before.
    const size_t before = world->getChildrenCount();
    request(5, each.column, each.row);
    std::vector<float> rowBeams, columnBeams;
    const auto& children = world->getChildren();
    for (size_t i = before; i < children.size(); ++i) {
      engine::Node* beam = children[i];
      if (beam->getScale() == 2.0f) continue;  // the eddy
      // A beam turned by 90 degrees lies along a row, so its y tells which row; an unturned one
      // stands in a column and is told by its x. The vectors are compared in order, so beams must
      // be added from the lowest line up.
      if (beam->getRotation() == 90) {
        rowBeams.push_back(beam->getPosition().y);
      } else {
        columnBeams.push_back(beam->getPosition().x);
      }
    }
    EXPECT_EQ(rowBeams, each.rowBeamsY);
    EXPECT_EQ(columnBeams, each.columnBeamsX);
    // Outlasts the 0.3 second beams and eddy, so the next case starts from the same number of
    // children.
    wait(0.35f);
    EXPECT_EQ(world->getChildrenCount(), before);
  }
}

TEST_F(GlobalEffect, ItsSpareSendRunsTheRequestsFunctionalAtItsCell) {
  auto runs = test::BusRecorder::listen({kMsgExecFunction}, functional.get());
  auto* payload = engine::Dictionary::create();
  payload->setObject(engine::Integer::create(3), "column");
  payload->setObject(engine::Integer::create(5), "row");
  payload->setObject(engine::Integer::create(77), "relationId");
  payload->setObject(engine::Integer::create(4), "type");
  payload->setObject(functional.get(), "functionalComponent");
  auto* message = CCMessage::create();
  message->initWithType(kMsgPlayGlobalEffect, nullptr, bus()->getBusObject(), payload);
  // The message is handed straight to the dispatcher, not sent over the bus; what the bus carries
  // is the resulting run request, with the dispatcher as its sender.
  dispatcher->sendMessage(message);
  ASSERT_EQ(runs->count(kMsgExecFunction), 1);
  auto* sent = dynamic_cast<engine::Dictionary*>(runs->messages[0]->getData());
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(runs->messages[0]->getSender(), dispatcher.get());
  // Five entries go in and three come out, so the payload is built anew and not passed on whole.
  EXPECT_EQ(sent->count(), 3u);
  EXPECT_EQ(dynamic_cast<engine::Integer*>(sent->objectForKey("relationId"))->getValue(), 77);
  EXPECT_EQ(dynamic_cast<engine::Integer*>(sent->objectForKey("row"))->getValue(), 5);
  runs->stop();
}

}  // namespace
}  // namespace kz
